#pragma once

#include <string>
#include <vector>

// Marks a text of the core that a window shows, so that the translators see it: it stands for the text
// itself, unchanged, for the core never translates. A window translates it where it shows it, with
// QCoreApplication::translate(context, text) and the same context. The translation tools read it as they read
// Qt's QT_TRANSLATE_NOOP.
#define AE_TRANSLATE_NOOP(context, text) text

namespace ae {

// `text` with each "%1" to "%9" in it replaced by that argument, in one pass, so that an argument that holds
// a "%1" stays as it is.
inline std::string filledTemplate(const char* text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (const char* at = text; *at != '\0'; ++at) {
        const auto argument = static_cast<std::size_t>(at[1] - '1');
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && argument < arguments.size()) {
            filled += arguments[argument];
            ++at;
        } else {
            filled += *at;
        }
    }
    return filled;
}

// What an English text of the core was filled from, for a window to say it in the user's language: a template
// marked with AE_TRANSLATE_NOOP and its arguments (paths, numbers, the system's own words), which stay as
// they are. No template for a text that is the system's own words alone.
struct TextTemplate {
    const char* text = nullptr;
    std::vector<std::string> arguments{};

    std::string filled() const { return text == nullptr ? std::string() : filledTemplate(text, arguments); }
};

} // namespace ae
