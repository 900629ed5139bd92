#include "DefinitionLayout.h"

namespace ae {

namespace {

std::array<NamedField, kNamedFieldCount> makeNamedFields() {
    std::array<NamedField, kNamedFieldCount> fields{};
    std::size_t i = 0;
    for (const FlagBit& flag : kFlagBits) {
        fields[i++] = {FieldKind::FlagWord, flag.bit, flag.name, kFlagWordField.editable};
    }
    for (const ReferenceField& reference : kReferenceFields) {
        const FieldRow& row = referenceRow(reference.reference);
        fields[i++] = {FieldKind::Reference, row.slot, row.name, row.editable};
    }
    for (const NumberField& number : kNumberFields) {
        const FieldRow& row = numberRow(number.number);
        fields[i++] = {FieldKind::Number, row.slot, row.name, row.editable};
    }
    for (std::size_t modifier = 0; modifier < kModifierCount; ++modifier) {
        fields[i++] = {FieldKind::ModifierBlock, modifier, kModifierNames[modifier],
                       kModifierBlockField.editable};
    }
    return fields;
}

} // namespace

std::string NamedField::dottedKey() const {
    const std::string_view group = jsonGroup(kind);
    return group.empty() ? std::string(name) : std::string(group) + "." + std::string(name);
}

const std::array<NamedField, kNamedFieldCount>& allNamedFields() {
    static const std::array<NamedField, kNamedFieldCount> fields = makeNamedFields();
    return fields;
}

std::optional<NamedField> fieldNamed(std::string_view key) {
    const std::size_t dot = key.find('.');
    const std::string_view group = dot == std::string_view::npos ? std::string_view() : key.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? key : key.substr(dot + 1);
    for (const NamedField& field : allNamedFields()) {
        if (field.name == name &&
            (dot == std::string_view::npos || (!group.empty() && jsonGroup(field.kind) == group))) {
            return field;
        }
    }
    return std::nullopt;
}

std::optional<FileRange> looseFileRangeOf(std::string_view name) {
    if (const std::optional<NamedField> field = fieldNamed(name)) {
        switch (field->kind) {
        case FieldKind::FlagWord:
            return FileRange{kTagHeaderSize + kFlagWordField.offset, kFlagWordField.width,
                             static_cast<std::uint16_t>(1U << field->index)};
        case FieldKind::ModifierBlock:
            return FileRange{kTagHeaderSize + kModifierBlockField.offset + kModifierWidth * field->index,
                             kModifierWidth};
        case FieldKind::Reference: {
            const FieldRow& row = referenceRow(field->reference());
            return FileRange{kTagHeaderSize + row.offset, row.width};
        }
        default: {
            const FieldRow& row = numberRow(field->number());
            return FileRange{kTagHeaderSize + row.offset, row.width};
        }
        }
    }
    for (const LooseFileField& field : kLooseFileFields) {
        if (!field.row->name.empty() && field.row->name == name) {
            return FileRange{field.fileOffset, field.width()};
        }
    }
    return std::nullopt;
}

} // namespace ae
