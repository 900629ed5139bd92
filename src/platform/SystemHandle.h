#pragma once

#include <cstdint>
#include <utility>

namespace ae {

// An open file descriptor (POSIX) or HANDLE (Windows), closed when it goes. The value is kept as an integer
// so that the headers of the platform's pieces, which the core includes, need no system header; the sources
// of each system see it in their own type through posix/Descriptor.h and windows/WideText.h.
class SystemHandle {
public:
    using Value = std::intptr_t;
    // Neither a descriptor nor a handle: -1, which is also Windows' INVALID_HANDLE_VALUE.
    static constexpr Value kNone = -1;

    SystemHandle() = default;
    explicit SystemHandle(Value value) : value_(value) {}
    SystemHandle(SystemHandle&& other) noexcept : value_(other.release()) {}
    SystemHandle& operator=(SystemHandle&& other) noexcept {
        if (this != &other) {
            (void)close();
            value_ = other.release();
        }
        return *this;
    }
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;
    ~SystemHandle() { (void)close(); }

    Value value() const { return value_; }
    bool isOpen() const { return value_ != kNone; }
    // Hands the value over without closing it.
    Value release() { return std::exchange(value_, kNone); }
    // Closes it now (nothing to do when it is not open); false when the close failed, and errno, or
    // GetLastError on Windows, says why.
    bool close();

private:
    Value value_ = kNone;
};

} // namespace ae
