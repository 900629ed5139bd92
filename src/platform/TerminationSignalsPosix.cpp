/*
 * Turns SIGTERM and SIGHUP into bytes in a non-blocking pipe: the handler writes the signal's
 * number, and takeArrived reads the pipe empty and names the first. The handler finds the pipe
 * through the file-wide signalPipe, so the constructor sets that before it installs the handler,
 * and the destructor restores the earlier handling before it clears it.
 */
#include "TerminationSignals.h"
#include "platform/posix/Descriptor.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

constexpr int kCaught[] = {SIGTERM, SIGHUP};

// The pipe's writing end, for the handler; -1 while no object catches the signals.
volatile std::sig_atomic_t signalPipe = -1;
// Filled by the constructor and read by release, index for index with kCaught.
struct sigaction earlier[std::size(kCaught)];

extern "C" void noteSignal(int signal) {
    // write may change errno, and the signal can land between a failed call and the check of its
    // errno in the interrupted code.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // Non-blocking: with the pipe full, one more byte says nothing new.
    (void)!::write(signalPipe, &byte, 1);
    errno = savedErrno;
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace

TerminationSignals::TerminationSignals() {
    if (signalPipe != -1) {
        throw std::logic_error("the termination signals are caught twice");
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // nothing caught: the signals end the program as they always did
    }
    pipeRead_ = SystemHandle(ends[0]);
    pipeWrite_ = SystemHandle(ends[1]);
    signalPipe = ends[1];
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kCaught); ++i) {
        ::sigaction(kCaught[i], &action, &earlier[i]);
    }
    caught_ = true;
}

TerminationSignals::~TerminationSignals() {
    release();
    signalPipe = -1;
}

std::string TerminationSignals::takeArrived() {
    if (!pipeRead_.isOpen()) {
        return {};
    }
    std::string first;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t count = ::read(descriptorOf(pipeRead_), bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // The reading end is non-blocking too, so an empty pipe gives -1 with EAGAIN and ends the
        // loop.
        if (count <= 0) {
            return first;
        }
        // Later bytes are read and dropped: SIGHUP followed by SIGTERM gives "SIGHUP".
        if (first.empty()) {
            first = signalName(bytes[0]);
        }
    }
}

void TerminationSignals::release() {
    // Makes a second call do nothing, such as the destructor's after an explicit release.
    if (!std::exchange(caught_, false)) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kCaught); ++i) {
        ::sigaction(kCaught[i], &earlier[i], nullptr);
    }
}

} // namespace ae
