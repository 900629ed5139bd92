/*
 * Decodes an artifact definition into a record by walking the field table, and tests text against
 * the digit sets of four weights. The table decides where each value lies and which setter stores
 * it, so the decoder holds no offsets of its own. Name and TagId come from the catalogue entry
 * instead of the definition.
 */
#include "Arti.h"

#include "catalogue/Tags.h"

namespace ae {

namespace {

bool inDigitSet(std::string_view digitSet, std::string_view text) {
    return digitSet.find(text) != std::string_view::npos;
}

} // namespace

Result<Arti> Arti::initWithData(ByteView definition, const TagEntry& tagHeader) {
    if (definition.size() < kDecodedDefinitionSize) {
        return Error::of(
            AE_TRANSLATE_NOOP("ae::Error",
                              "the artifact data holds %1 bytes, fewer than the %2 that it must hold"),
            {std::to_string(definition.size()), std::to_string(kDecodedDefinitionSize)});
    }
    Arti record;
    record.stringName_ = Tags::NoTagCheck(tagHeader.name);
    record.tagName_ = Tags::NoTagCheck(tagHeader.tagId.bytes);
    for (const FieldRow& row : kDefinitionFields) {
        if (row.kind == FieldKind::Undecoded) {
            continue; // carried unchanged by the save, never decoded; it may lie past a short definition
        }
        // The size check at the top keeps this subspan in bounds for the decoded rows.
        const ByteView bytes = definition.subspan(row.offset, row.width);
        switch (row.kind) {
        case FieldKind::Reference:
            record.setReference(fieldOfRow(row), Tags::NoTagCheck(bytes));
            break;
        case FieldKind::Number:
            record.setNumber(fieldOfRow(row), static_cast<std::int32_t>(readBig16(bytes, 0)));
            break;
        case FieldKind::FlagWord: {
            const std::uint16_t word = readBig16(bytes, 0);
            // One word holds all the flags: a word of 0x0005 turns on a flag with mask 0x0004 and
            // turns off one with mask 0x0002.
            for (FieldId flag : kFlagFields) {
                record.setFlag(flag, (word & field(flag).mask) != 0);
            }
            break;
        }
        case FieldKind::ModifierBlock:
            record.modifierData_.assign(bytes.begin(), bytes.end());
            break;
        default:
            break;
        }
    }
    return record;
}

// This is a substring search, so "3" and "35" match but "37" does not, and an empty text matches.
// Letters have to be lower case.
bool Arti::checkASCII_1(std::string_view text) {
    return inDigitSet("13579bdf", text);
}

bool Arti::checkASCII_2(std::string_view text) {
    return inDigitSet("2367abef", text);
}

bool Arti::checkASCII_4(std::string_view text) {
    return inDigitSet("4567cdef", text);
}

bool Arti::checkASCII_8(std::string_view text) {
    return inDigitSet("89abcdef", text);
}

} // namespace ae
