/*
 * Turns catalogue entries into text for people and for JSON. The small helpers convert bytes to
 * UTF-8 but leave control characters in; the line builders escape these afterwards, while the JSON
 * object takes the text unescaped. Rows index the artifact entries of the catalogue.
 */
#include "EntryText.h"

#include "catalogue/Tags.h"
#include "codec/Text.h"

namespace ae {

std::string shownName(const TagEntry& entry) {
    return latin1ToUtf8(untilFirstNul(Tags::NoTagCheck(entry.name)));
}

std::string tagIdText(const TagEntry& entry) {
    // Not cut at a NUL, unlike the name: import turns this text back to Latin-1 and needs the
    // whole TagId to find its row.
    return latin1ToUtf8(Tags::NoTagCheck(entry.tagId.bytes));
}

std::string shownPath(const TagEntry& entry, const Globals& globals) {
    return utf8WithReplacement(globals.relativeToRoot(entry.path()));
}

std::string entryLine(const Tags& tags, std::size_t row) {
    const TagEntry& entry = tags.entry(TagKind::Arti, row);
    const std::string rowText = std::to_string(row);
    std::string source(sourceName(tags.sourceOf(TagKind::Arti, row)));
    source.resize(8, ' '); // as wide as "override"
    // Right-aligns the row to four columns: 7 gets three spaces, 12345 gets none and shifts the
    // rest of its line.
    std::string line = std::string(rowText.size() < 4 ? 4 - rowText.size() : 0, ' ') + rowText + "  " +
                       escapeControls(tagIdText(entry)) + "  " + source + "  " +
                       escapeControls(shownName(entry));
    if (entry.isLocal()) {
        line += "  " + escapeControls(shownPath(entry, tags.globals()));
    }
    return line;
}

std::string describeRow(const Tags& tags, std::size_t row) {
    const TagEntry& entry = tags.entry(TagKind::Arti, row);
    return "#" + std::to_string(row) + " " + escapeControls(tagIdText(entry)) + " " +
           escapeControls(shownName(entry));
}

std::string describeRows(const Tags& tags, const std::vector<std::size_t>& rows) {
    std::string listed;
    for (std::size_t row : rows) {
        // A described row starts with "#", so the list is empty only before the first one.
        listed += (listed.empty() ? "" : ", ") + describeRow(tags, row);
    }
    return listed;
}

OrderedJson entryJson(const Tags& tags, std::size_t row) {
    const TagEntry& entry = tags.entry(TagKind::Arti, row);
    // Made an object at once: nlohmann turns a null value into an object on its first key, and an allocation
    // that fails there leaves a value that cannot be destroyed.
    OrderedJson object = OrderedJson::object();
    object["row"] = row;
    object["tagId"] = tagIdText(entry);
    object["name"] = shownName(entry);
    object["source"] = std::string(sourceName(tags.sourceOf(TagKind::Arti, row)));
    // The key is present even without a loose file, then holding null.
    object["path"] = entry.isLocal() ? OrderedJson(shownPath(entry, tags.globals())) : OrderedJson(nullptr);
    return object;
}

} // namespace ae
