#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Marks a text of the core that a window shows, so that the translators see it: it stands for the text
// itself, unchanged, for the core never translates. A window translates it where it shows it, with
// QCoreApplication::translate(context, text) and the same context. The translation tools read it as they read
// Qt's QT_TRANSLATE_NOOP.
#define AE_TRANSLATE_NOOP(context, text) text

namespace ae {

struct Error;
struct TextTemplate;

// `text` with each "%1" to "%9" in it replaced by that argument, in one pass, so that an argument that holds
// a "%1" stays as it is.
template <typename Argument, typename EnglishOf>
std::string filledTemplate(const char* text, const std::vector<Argument>& arguments, EnglishOf englishOf) {
    std::string filled;
    for (const char* at = text; *at != '\0'; ++at) {
        const auto argument = static_cast<std::size_t>(at[1] - '1');
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && argument < arguments.size()) {
            filled += englishOf(arguments[argument]);
            ++at;
        } else {
            filled += *at;
        }
    }
    return filled;
}

inline std::string filledTemplate(const char* text, const std::vector<std::string>& arguments) {
    return filledTemplate(text, arguments,
                          [](const std::string& argument) -> const std::string& { return argument; });
}

// One argument of a template: a text that stays as it is in every language (a path, a number, the system's
// own words), or a text of the core with what it was filled from (an inner error, a kind's noun), which a
// window translates as it translates the template that holds it.
class TemplateArgument {
public:
    TemplateArgument(std::string text) : english_(std::move(text)) {}
    TemplateArgument(const char* text) : english_(text) {}
    TemplateArgument(TextTemplate nested);
    // `english` and the template that it was filled from (none: it stays as it is), which a window translates
    // under `context`.
    TemplateArgument(std::string english, const TextTemplate& filledFrom, const char* context);
    // An inner error: its template, or its English as it is when it has none. Defined in Result.h.
    TemplateArgument(const Error& inner);

    const std::string& english() const { return english_; }
    // What `english` was filled from; null for a text that stays as it is.
    const TextTemplate* nested() const { return nested_.get(); }

private:
    std::string english_;
    std::shared_ptr<const TextTemplate> nested_; // shared: an inner error is copied into each outer one
};

// What an English text of the core was filled from, for a window to say it in the user's language: a template
// marked with AE_TRANSLATE_NOOP and its arguments. No template for a text that is the system's own words
// alone.
struct TextTemplate {
    const char* text = nullptr;
    std::vector<TemplateArgument> arguments{};
    // The translation context of `text`, where it is not that of the template that holds it (a folder
    // listing's reason inside a save's error); null for the one that the window gives.
    const char* context = nullptr;

    std::string filled() const {
        return text == nullptr ? std::string()
                               : filledTemplate(text, arguments,
                                                [](const TemplateArgument& argument) -> const std::string& {
                                                    return argument.english();
                                                });
    }
};

inline TemplateArgument::TemplateArgument(TextTemplate nested)
    : english_(nested.filled()), nested_(std::make_shared<const TextTemplate>(std::move(nested))) {}

inline TemplateArgument::TemplateArgument(std::string english, const TextTemplate& filledFrom,
                                          const char* context)
    : english_(std::move(english)) {
    if (filledFrom.text != nullptr) {
        TextTemplate nested = filledFrom;
        nested.context = context;
        nested_ = std::make_shared<const TextTemplate>(std::move(nested));
    }
}

} // namespace ae
