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
        return Error{"the artifact data holds " + std::to_string(definition.size()) +
                     " bytes, fewer than the " + std::to_string(kDecodedDefinitionSize) +
                     " that it must hold"};
    }
    Arti record;
    record.stringName_ = Tags::NoTagCheck(tagHeader.name);
    record.tagName_ = Tags::NoTagCheck(tagHeader.tagId.bytes);
    for (const ReferenceField& field : kReferenceFields) {
        record.setReference(field.reference, Tags::NoTagCheck(definition.subspan(field.offset, 4)));
    }
    const auto number = [&](Number which) {
        return static_cast<std::int32_t>(readBig16(definition, numberField(which).offset));
    };
    record.specializationRestriction_ = number(Number::SpecializationRestriction);
    record.inventory_ = number(Number::Inventory);
    record.initialCharges_ = number(Number::InitialCharges);
    record.initialCharges_To_ = number(Number::InitialChargesTo);
    record.vanishesAfterTimePeriod_Seconds_ = number(Number::VanishSeconds);
    // Flag b is bit b of the big-endian word of bytes 2 and 3; bit 15 is not a flag.
    const std::uint16_t word = readBig16(definition, kFlagsOffset);
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        record.flags_[bit] = ((word >> bit) & 1U) != 0;
    }
    const ByteView block = definition.subspan(kModifierOffset, kModifierBlockSize);
    record.modifierData_.assign(block.begin(), block.end());
    return record;
}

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
