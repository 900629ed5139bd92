#include "EntryText.h"

#include "catalogue/Tags.h"
#include "codec/Text.h"

namespace ae {

std::string shownName(const TagEntry& entry) {
    return latin1ToUtf8(untilFirstNul(Tags::NoTagCheck(entry.name)));
}

std::string tagIdText(const TagEntry& entry) {
    return latin1ToUtf8(Tags::NoTagCheck(entry.tagId.bytes));
}

std::string shownPath(const TagEntry& entry, const Globals& globals) {
    return utf8WithReplacement(globals.relativeToRoot(entry.path()));
}

std::string entryLine(const TagEntry& entry, std::size_t row, const Globals& globals) {
    std::string rowText = std::to_string(row);
    std::string line = std::string(rowText.size() < 4 ? 4 - rowText.size() : 0, ' ') + rowText + "  " +
                       escapeControls(tagIdText(entry)) + "  " + (entry.isLocal() ? "local  " : "archive") +
                       "  " + escapeControls(shownName(entry));
    if (entry.isLocal()) {
        line += "  " + escapeControls(shownPath(entry, globals));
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
        listed += (listed.empty() ? "" : ", ") + describeRow(tags, row);
    }
    return listed;
}

OrderedJson entryJson(const TagEntry& entry, std::size_t row, const Globals& globals) {
    // Made an object at once: nlohmann turns a null value into an object on its first key, and an allocation
    // that fails there leaves a value that cannot be destroyed.
    OrderedJson object = OrderedJson::object();
    object["row"] = row;
    object["tagId"] = tagIdText(entry);
    object["name"] = shownName(entry);
    object["source"] = entry.isLocal() ? "local" : "archive";
    object["path"] = entry.isLocal() ? OrderedJson(shownPath(entry, globals)) : OrderedJson(nullptr);
    return object;
}

} // namespace ae
