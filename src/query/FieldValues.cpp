/*
 * Turns one field of a definitions row into a number to sort by or a text to show, and resolves
 * the field names that a user types for columns. Both value functions choose by the field's kind,
 * and the text of a plain number is made from fieldNumber, so that what is shown and what is
 * sorted agree. When valueFieldNamed gives none, unknownValueFieldMessage explains why to the
 * user. Nothing is kept between calls.
 */
#include "FieldValues.h"

#include "artifact/ArtifactForm.h"
#include "artifact/EffectModifierValue.h"
#include "artifact/NameMatch.h"
#include "artifact/ReferenceBox.h"
#include "codec/Text.h"

#include <array>

namespace ae {

std::int64_t fieldNumber(const DefinitionTable& table, std::size_t row, FieldId id) {
    switch (field(id).kind) {
    case FieldKind::Flag:
        return table.flag(row, id) ? 1 : 0;
    case FieldKind::Number:
        // What is shown can depend on another word of the same row, such as the start of a range,
        // so shownNumber gets a reader for the row rather than one word.
        return shownNumber(id, [&](FieldId number) { return table.word(row, number); });
    default:
        return table.word(row, id);
    }
}

std::string referenceTagText(const DefinitionTable& table, std::size_t row, FieldId id) {
    return Tags::NoTagCheck(table.reference(row, id).bytes);
}

std::string shownFieldText(const Tags& tags, const DefinitionTable& table, std::size_t row, FieldId id) {
    const Field& named = field(id);
    switch (named.kind) {
    case FieldKind::Flag:
        return table.flag(row, id) ? "on" : "off";
    case FieldKind::Reference: {
        // As the editor's box names the tag: the first entry of the kind with the TagId, or the TagId alone
        // as an item of its own when no entry has it.
        const TagId tagId = table.reference(row, id);
        const std::string tagText = Tags::NoTagCheck(tagId.bytes);
        // No Tag stands alone: it refers to nothing, so it is not looked up and gets no second
        // part.
        if (tagText == "No Tag") {
            return tagText;
        }
        const std::optional<std::size_t> entry = tags.firstEntryWithTagId(named.refersTo, tagId);
        const std::string item =
            entry ? std::string(untilFirstNul(Tags::NoTagCheck(tags.entry(named.refersTo, *entry).name)))
                  : ReferenceBox::unknownItemText(tagId);
        return tagText + "  " + item;
    }
    case FieldKind::Modifier: {
        const std::uint16_t word = table.word(row, id);
        // The high byte is the whole part and the low byte the 255ths: 0x017F gives {1, 127},
        // shown as 1.498039.
        const std::array<std::uint8_t, 2> pair = {static_cast<std::uint8_t>(word >> 8),
                                                  static_cast<std::uint8_t>(word & 0xFF)};
        return EM_dataToString(pair);
    }
    default:
        return std::to_string(fieldNumber(table, row, id));
    }
}

std::optional<FieldId> valueFieldNamed(std::string_view name) {
    const std::optional<FieldId> named = fieldNamed(name);
    if (!named || field(*named).kind == FieldKind::ModifierBlock) {
        return std::nullopt;
    }
    return named;
}

std::string unknownValueFieldMessage(std::string_view name) {
    // The block's name is a known one, so it is answered before the search for near names, which
    // would call it unknown.
    if (const std::optional<FieldId> named = fieldNamed(name);
        named && field(*named).kind == FieldKind::ModifierBlock) {
        return escapeControls(name) + " holds the nine effect modifiers; name each by its own name, as stone";
    }
    std::vector<NameCandidate> candidates;
    for (FieldId id : kFormFields) {
        candidates.push_back({{}, std::string(field(id).name)});
    }
    const NameMatcher names(std::move(candidates));
    // Candidates are short names, so a group in front is cut off at the first point: "group.stne"
    // is compared as "stne".
    const std::string_view shortName =
        name.substr(name.find('.') == std::string_view::npos ? 0 : name.find('.') + 1);
    std::string message = "no field is called \"" + escapeControls(name) + "\"";
    if (const std::vector<std::size_t> near = names.closest(shortName, 1); !near.empty()) {
        return message + " (did you mean " + names.candidates()[near.front()].name + "?)";
    }
    return message + "; the fields are the names of show --json (cannotBeHolstered, collection, "
                     "initialCharges, stone, ...), alone or with their group in front";
}

} // namespace ae
