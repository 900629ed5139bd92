/*
 * Maps each character of a name first, then mends its two ends, then checks for reserved names,
 * and falls back on the TagId when the name is empty. No step removes a character, so the fallback
 * is met only by a name that was empty from the start.
 */
#include "SafeFileName.h"

#include "catalogue/Tags.h"
#include "codec/HexDec.h"
#include "codec/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ae {

namespace {

bool isUnsafeCharacter(unsigned char c) {
    static constexpr std::string_view kUnsafe = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7F || kUnsafe.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string mapCharacters(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnsafeCharacter(byte)) {
            out.push_back('_');
        } else if (byte >= 0x80) {
            out += latin1ToUtf8(std::string_view(&c, 1));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool isReservedByWindows(std::string_view name) {
    // Without a dot, find() gives npos and the whole name is the stem. "con.txt" gives "CON" and
    // is reserved; "COM10" has five characters and is not.
    std::string stem(name.substr(0, name.find('.')));
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), stem) != kPlain.end()) {
        return true;
    }
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

} // namespace

std::string safeFileName(std::string_view nameText, const TagId& tagId) {
    std::string name = mapCharacters(untilFirstNul(nameText));
    // A name of one dot becomes "_" here and the next test leaves it alone; ".." takes both steps
    // and becomes "__".
    if (!name.empty() && (name.front() == '.' || name.front() == ' ')) {
        name.front() = '_';
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        name.back() = '_';
    }
    if (isReservedByWindows(name)) {
        name.insert(name.begin(), '_');
    }
    if (name.empty()) {
        name = "artifact-" + hexText(tagId.bytes);
    }
    return name;
}

std::string safeTagIdText(const TagId& tagId) {
    return mapCharacters(Tags::NoTagCheck(tagId.bytes));
}

} // namespace ae
