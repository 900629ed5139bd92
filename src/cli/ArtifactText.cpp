#include "ArtifactText.h"

#include "codec/Text.h"

#include <sstream>

namespace ae {

namespace {

std::string shown(const std::string& latin1) {
    return escapeControls(latin1ToUtf8(latin1));
}

void line(std::ostringstream& out, std::string_view label, const std::string& value) {
    out << "  " << label << std::string(label.size() < 33 ? 33 - label.size() : 1, ' ') << value << "\n";
}

} // namespace

OrderedJson artifactJson(const HeaderArray& headerArray, const ShownArtifact& shownArtifact,
                         const Globals& globals) {
    OrderedJson object = entryJson(headerArray.entry, static_cast<std::size_t>(headerArray.row), globals);
    OrderedJson flags = OrderedJson::object();
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        flags[std::string(kFlagNames[bit])] = shownArtifact.flags[bit];
    }
    object["flags"] = flags;
    OrderedJson references = OrderedJson::object();
    for (std::size_t i = 0; i < kReferenceFields.size(); ++i) {
        references[std::string(kReferenceFields[i].name)] = latin1ToUtf8(shownArtifact.references[i]);
    }
    object["references"] = references;
    object["initialCharges"] = shownArtifact.initialCharges;
    object["initialCharges_To"] = shownArtifact.initialCharges_To;
    object["vanishesAfterTimePeriod_Seconds"] = shownArtifact.vanishesAfterTimePeriod_Seconds;
    object["specializationRestriction"] = shownArtifact.specializationRestriction;
    object["inventory"] = shownArtifact.inventory;
    OrderedJson modifiers = OrderedJson::object();
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        modifiers[std::string(kModifierNames[i])] = shownArtifact.effectModifiers[i];
    }
    object["effectModifiers"] = modifiers;
    return object;
}

std::string artifactText(const HeaderArray& headerArray, const ShownArtifact& shownArtifact,
                         const Globals& globals) {
    const TagEntry& entry = headerArray.entry;
    std::ostringstream out;
    out << escapeControls(shownName(entry)) << " (" << escapeControls(tagIdText(entry)) << ")\n";
    out << "Row " << headerArray.row << ", "
        << (entry.isLocal() ? "from the loose file " + escapeControls(shownPath(entry, globals))
                            : std::string("from the archive \"small install\""))
        << "\n";
    out << "\nFlags\n";
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        line(out, kFlagNames[bit], shownArtifact.flags[bit] ? "on" : "off");
    }
    out << "\nReferences\n";
    for (std::size_t i = 0; i < kReferenceFields.size(); ++i) {
        const std::string& id = shownArtifact.references[i];
        const std::string& item = shownArtifact.referenceItems[i];
        line(out, kReferenceFields[i].name, id == "No Tag" ? shown(id) : shown(id) + "  " + shown(item));
    }
    out << "\nCharges and timer\n";
    line(out, "initialCharges", std::to_string(shownArtifact.initialCharges));
    line(out, "initialCharges_To", std::to_string(shownArtifact.initialCharges_To));
    line(out, "vanishesAfterTimePeriod_Seconds",
         std::to_string(shownArtifact.vanishesAfterTimePeriod_Seconds));
    out << "\nNot editable\n";
    line(out, "specializationRestriction", std::to_string(shownArtifact.specializationRestriction));
    line(out, "inventory", std::to_string(shownArtifact.inventory));
    out << "\nEffect modifiers\n";
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        line(out, kModifierNames[i], shownArtifact.effectModifiers[i]);
    }
    return out.str();
}

} // namespace ae
