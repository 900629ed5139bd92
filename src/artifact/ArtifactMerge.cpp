/*
 * Merges three forms field by field: what differs between `base` and `mine` is written onto
 * `theirs`, which is passed by value and returned. Flags, references and numbers are compared as
 * the form's values, the modifiers as bytes. Nothing is validated here, so a text that a save
 * would refuse is carried over too.
 */
#include "ArtifactMerge.h"

#include <algorithm>

namespace ae {

namespace {

// Compares `mine` with `base` only, never with `theirs`. Number texts are compared as typed, so
// "05" over a base of "5" counts as an edit.
template <class Value>
void takeIfEdited(FieldId id, const ArtifactForm& base, const ArtifactForm& mine, ArtifactForm& theirs) {
    if (!(mine.value<Value>(id) == base.value<Value>(id))) {
        theirs.setValue<Value>(id, mine.value<Value>(id));
    }
}

// The user's modifiers onto theirs, two bytes at a time; a block of another size (refused on save, naming
// it) is taken whole.
void takeEditedModifiers(const ArtifactForm& base, const ArtifactForm& mine, ArtifactForm& theirs) {
    const Bytes& edited = mine.modifierBlock();
    const Bytes& before = base.modifierBlock();
    Bytes block = theirs.modifierBlock();
    if (edited.size() != kModifierBlockSize || before.size() != kModifierBlockSize ||
        block.size() != kModifierBlockSize) {
        if (edited != before) {
            theirs.setModifierBlock(edited);
        }
        return;
    }
    for (FieldId modifier : kModifierFields) {
        // Both offsets count from the start of the definition; their difference is the place
        // within the block.
        const auto at =
            static_cast<std::ptrdiff_t>(field(modifier).offset - field(FieldId::effectModifiers).offset);
        const auto width = static_cast<std::ptrdiff_t>(kModifierWidth);
        // Both bytes move together, so a value is never half one side's. With base 01 00, mine 01
        // 80 and theirs 02 00, the result is 01 80.
        if (!std::equal(edited.begin() + at, edited.begin() + at + width, before.begin() + at)) {
            std::copy_n(edited.begin() + at, width, block.begin() + at);
        }
    }
    theirs.setModifierBlock(std::move(block));
}

} // namespace

ArtifactForm withEditsOnto(const ArtifactForm& base, const ArtifactForm& mine, ArtifactForm theirs) {
    for (const Field& named : kFields) {
        if (!named.editable) {
            continue;
        }
        switch (named.kind) {
        case FieldKind::Flag:
            takeIfEdited<CheckState>(named.id, base, mine, theirs);
            break;
        case FieldKind::Reference:
            takeIfEdited<ReferenceChoice>(named.id, base, mine, theirs);
            break;
        case FieldKind::Number:
            takeIfEdited<std::string>(named.id, base, mine, theirs);
            break;
        case FieldKind::ModifierBlock:
            takeEditedModifiers(base, mine, theirs);
            break;
        default:
            break; // a modifier is merged with its block
        }
    }
    return theirs;
}

} // namespace ae
