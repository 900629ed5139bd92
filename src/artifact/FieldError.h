#pragma once

#include "codec/Result.h"

#include <string>
#include <vector>

namespace ae {

// A value that a form refuses: the control's name and what is wrong with it.
struct FieldError {
    std::string field;
    std::string problem;

    std::string describe() const { return field + ": " + problem; }
};

// One Error that lists every refused value, one per line.
inline Error combinedError(const std::vector<FieldError>& errors) {
    std::string message;
    for (const FieldError& error : errors) {
        message += (message.empty() ? "" : "\n") + error.describe();
    }
    return Error{message};
}

} // namespace ae
