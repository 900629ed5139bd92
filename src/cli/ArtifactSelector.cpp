#include "ArtifactSelector.h"

#include "cli/EntryText.h"
#include "codec/Text.h"

#include <charconv>
#include <string>
#include <vector>

namespace ae {

namespace {

Result<std::int32_t> byRow(const Tags& tags, std::string_view digits, std::string_view argument) {
    std::int32_t row = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    const std::int32_t count = tags.artiHeaderLength();
    if (error != std::errc{} || end != digits.data() + digits.size() || row < 0 || row >= count) {
        return Error{std::string(argument) + ": no such row; " +
                     (count == 0 ? std::string("the install lists no artifacts")
                                 : "the rows are 0 to " + std::to_string(count - 1))};
    }
    return row;
}

std::string describeRows(const Tags& tags, const std::vector<std::int32_t>& rows) {
    std::string text;
    for (std::int32_t row : rows) {
        text += (text.empty() ? "" : ", ") + describeRow(tags, static_cast<std::size_t>(row));
    }
    return text;
}

} // namespace

Result<std::int32_t> selectArtifact(const Tags& tags, std::string_view argument) {
    if (argument.starts_with('#')) {
        return byRow(tags, argument.substr(1), argument);
    }
    const std::optional<std::string> text = utf8ToLatin1(argument);
    std::vector<std::int32_t> byTagId;
    std::vector<std::int32_t> byName;
    const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
    for (std::size_t i = 0; text && i < entries.size(); ++i) {
        if (Tags::NoTagCheck(entries[i].tagId.bytes) == *text) {
            byTagId.push_back(static_cast<std::int32_t>(i));
        }
        if (untilFirstNul(Tags::NoTagCheck(entries[i].name)) == *text) {
            byName.push_back(static_cast<std::int32_t>(i));
        }
    }
    const std::vector<std::int32_t>& rows = byTagId.empty() ? byName : byTagId;
    if (rows.empty()) {
        return Error{"no artifact has the TagId or name \"" + escapeControls(argument) + "\""};
    }
    if (rows.size() > 1) {
        return Error{"\"" + escapeControls(argument) + "\" fits " + std::to_string(rows.size()) +
                     " artifacts (" + describeRows(tags, rows) + "); name one by its row, as #ROW"};
    }
    return rows.front();
}

} // namespace ae
