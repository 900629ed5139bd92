#pragma once

#include <QtGlobal>

namespace ae {

// Qt's messages while the application starts. Qt ends a start that finds no display to show windows on with
// several lines of its own and abort() (status 134); while a StartMessages lives, they are held back, and
// such a start ends with one line that says what is missing, and status 1. Messages of a start that goes
// well are passed on when it is released.
class StartMessages {
public:
    StartMessages();
    ~StartMessages();
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

    // Passes on the messages held so far and stops holding them.
    void release();
};

} // namespace ae
