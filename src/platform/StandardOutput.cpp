/*
 * Collects stream output in a fixed buffer and passes it on through drain, which runs when more
 * room is needed, on sync, on close and on destruction. The first failure is kept: later drains
 * discard what is buffered, and close reports it.
 */
#include "StandardOutput.h"

#include <algorithm>
#include <cstring>

namespace ae {

namespace {

// Large enough that a long listing takes few write calls.
constexpr std::size_t kBufferSize = 64 * 1024;

// Only the command line writes to standard output, so its words are never translated.
Error outputFailure(const std::string& systemWords) {
    return Error{"standard output: " + systemWords};
}

} // namespace

StandardOutput::StandardOutput() : buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
    (void)drain();
}

bool StandardOutput::drain() {
    if (failure_ || closed_) {
        setp(buffer_.data(), buffer_.data() + buffer_.size()); // what is buffered can go nowhere
        return false;
    }
    // Measured before setp, which moves pptr back to the start; the bytes themselves stay in the
    // buffer for the write.
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (size == 0) {
        return true;
    }
    // Set before the attempt, so a failed write counts too, while draining an empty buffer does
    // not.
    wroteAny_ = true;
    if (const std::optional<std::string> failed = standardOutput::write(buffer_.data(), size)) {
        failure_ = outputFailure(*failed);
        return false;
    }
    return true;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    // An eof argument asks only for the drain; not_eof then returns another value, since eof would
    // mean failure.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize size) {
    std::streamsize done = 0;
    while (done < size) {
        // A full buffer waits until another byte needs room: 100000 bytes put into an empty one
        // copy 65536, drain, then leave 34464 buffered.
        if (pptr() == epptr() && !drain()) {
            return done;
        }
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), size - done);
        std::memcpy(pptr(), data + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int StandardOutput::sync() {
    return drain() ? 0 : -1;
}

Status StandardOutput::close() {
    (void)drain();
    // A second call skips the system close and returns the same result as the first.
    if (!closed_) {
        closed_ = true;
        if (const std::optional<std::string> failed = standardOutput::close(wroteAny_); failed && !failure_) {
            failure_ = outputFailure(*failed);
        }
    }
    if (failure_) {
        return *failure_;
    }
    return {};
}

} // namespace ae
