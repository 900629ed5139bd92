#pragma once

#include "codec/Translatable.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ae {

// What went wrong, in words that name the file or field and the cause; each front end shows it its own way.
// `message` is the English that the tool, the log and the JSON say; a window says it in the user's language
// from `textTemplate`, marked with AE_TRANSLATE_NOOP("ae::Error", ...), whose arguments may be inner errors
// with templates of their own. An Error without a template is said as its message stands.
// What kind of failure an Error is, for the code that acts on one kind otherwise than on the rest; the words
// are for people and never tell it.
enum class ErrorKind : std::uint8_t {
    Other,
    InstallBusy, // another program held the install's lock for the whole wait
};

struct Error {
    std::string message;
    TextTemplate textTemplate{};
    ErrorKind kind = ErrorKind::Other;

    // The Error whose message is `text` filled with `arguments`: paths, numbers and the system's words as
    // they are, inner errors as Errors.
    static Error of(const char* text, std::vector<TemplateArgument> arguments = {}) {
        TextTemplate filledFrom{text, std::move(arguments)};
        std::string english = filledFrom.filled();
        return {std::move(english), std::move(filledFrom)};
    }
    // The same Error, of `errorKind`.
    Error ofKind(ErrorKind errorKind) && {
        kind = errorKind;
        return std::move(*this);
    }
    // The template with its context named, for a text kept beside those of other contexts.
    TextTemplate translatable() const {
        TextTemplate named = textTemplate;
        if (named.text != nullptr && named.context == nullptr) {
            named.context = "ae::Error";
        }
        return named;
    }
    // The template says nothing that the message does not.
    friend bool operator==(const Error& a, const Error& b) { return a.message == b.message; }
    // "PATH: " and the inner error: what went wrong with the file at `path`.
    static Error about(const std::string& path, const Error& inner) {
        return of(AE_TRANSLATE_NOOP("ae::Error", "%1: %2"), {path, inner});
    }
};

// An Error's template keeps its own context wherever it is an argument.
inline TemplateArgument::TemplateArgument(const Error& inner)
    : english_(inner.message), nested_(inner.textTemplate.text == nullptr
                                           ? nullptr
                                           : std::make_shared<const TextTemplate>(inner.translatable())) {}

// A value or the Error that prevented it. Failed reads and writes come back as one of these.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<T>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<T>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<T>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const {
        assert(!ok());
        return std::get<Error>(state_);
    }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        assert(!ok());
        return *error_;
    }

private:
    std::optional<Error> error_;
};

using Status = Result<void>;

} // namespace ae
