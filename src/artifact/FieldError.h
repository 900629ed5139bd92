#pragma once

#include "codec/Result.h"
#include "codec/Text.h"
#include "codec/Translatable.h"

#include <string>
#include <utility>
#include <vector>

namespace ae {

// A value that a form refuses: the control's name and what is wrong with it. `problem` is the English that
// the tool and the log say, with the value that it quotes cut to its first characters and its size when it
// is long; a window says it in the user's language from `problemTemplate`, the same text with "%1", "%2"...
// in place of `arguments`, marked with AE_TRANSLATE_NOOP("ae::FieldError", ...).
struct FieldError {
    std::string field;
    std::string problem;
    const char* problemTemplate = nullptr;
    std::vector<std::string> arguments;

    // A refused value whose problem is `problemTemplate` filled with `arguments`.
    static FieldError of(std::string field, const char* problemTemplate, std::vector<std::string> arguments) {
        std::string problem =
            filledQuotingValues(TextTemplate{problemTemplate, {arguments.begin(), arguments.end()}});
        return {std::move(field), std::move(problem), problemTemplate, std::move(arguments)};
    }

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
