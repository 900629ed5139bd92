#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

struct TextTemplate;

// Tag names and TagIds are 8-bit texts, one character a byte, in ISO 8859-1. These helpers turn them, and
// file names, into what a person or a JSON document can read.

// The text up to its first NUL byte: how a name is shown.
std::string_view untilFirstNul(std::string_view text);

// Each byte as the ISO 8859-1 character of the same number, encoded in UTF-8.
std::string latin1ToUtf8(std::string_view text);

// A UTF-8 text as ISO 8859-1, one byte a character; nothing when it is not valid UTF-8 or holds a character
// past U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view text);

// The text when it is valid UTF-8; otherwise each byte that is not part of a valid sequence becomes U+FFFD.
std::string utf8WithReplacement(std::string_view bytes);

// Bytes below 0x20 and 0x7F written as \xNN, so that a terminal shows them instead of obeying them.
std::string escapeControls(std::string_view text);

// A UTF-8 text as a message shows it: control bytes, and bytes that are no part of a valid UTF-8 sequence, as
// \xNN, so that a terminal shows what was given rather than obeying it or guessing at it.
std::string shownUtf8(std::string_view text);

// How a message quotes a value that came from the user or a file (UTF-8): in double quotes and shown as
// shownUtf8 shows it; a value of more than 40 characters by its first 40 and its size:
// "aaaa…" (a text of 20,971,520 bytes).
std::string quotedValue(std::string_view utf8);
// A value of ISO 8859-1 (a name, a field's text) quoted so; its size is that of its UTF-8.
std::string quotedLatin1(std::string_view latin1);
// Only the beginning of a value whose whole was not read: in double quotes, up to its first 40 characters
// and "…".
std::string quotedBeginning(std::string_view utf8);

// A text of the core filled as TextTemplate::filled fills it, but with each argument that it quotes ("%1", a
// value that the user typed or a file gave) quoted by quotedValue, so that a message says a value of any
// length in a line that a terminal shows. Arguments that are templates of their own are filled so too.
std::string filledQuotingValues(const TextTemplate& text);

// A count with a comma between each three digits: 20,971,520.
std::string withThousands(std::uint64_t count);

// The one rule by which the words of the project's vocabulary are matched when a person types them (the names
// of fields, kinds and sources, on and off, the keys of the JSON form): the same letters, in any case
// (ASCII).
bool sameNameInAnyCase(std::string_view a, std::string_view b);
// The text in small letters (ASCII), by the same rule: two texts match when these are equal.
std::string inSmallLetters(std::string_view text);

// An ISO 8859-1 text (a name of the catalogue, a text of a field) as a message shows it: UTF-8, with control
// characters written as \xNN.
std::string shownLatin1(std::string_view latin1);

} // namespace ae
