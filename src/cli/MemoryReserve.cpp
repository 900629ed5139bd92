#include "MemoryReserve.h"

#include <memory>
#include <new>

namespace ae {

namespace {

std::unique_ptr<char[]>& reserve() {
    static std::unique_ptr<char[]> held;
    return held;
}

[[noreturn]] void giveBackAndFail() {
    reserve().reset();
    throw std::bad_alloc();
}

} // namespace

void MemoryReserve::hold(std::size_t bytes) {
    reserve().reset(new (std::nothrow) char[bytes]); // none when even this is too much
    std::set_new_handler(giveBackAndFail);
}

} // namespace ae
