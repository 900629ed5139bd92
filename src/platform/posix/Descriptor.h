#pragma once

#include "platform/SystemHandle.h"

namespace ae {

// The file descriptor that `handle` holds.
inline int descriptorOf(const SystemHandle& handle) {
    return static_cast<int>(handle.value());
}

// A file descriptor, closed when it goes: a SystemHandle seen as POSIX's int.
class Descriptor : public SystemHandle {
public:
    explicit Descriptor(int descriptor = -1) : SystemHandle(descriptor) {}

    int get() const { return descriptorOf(*this); }
};

} // namespace ae
