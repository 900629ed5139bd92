#pragma once

#include "artifact/DefinitionLayout.h"
#include "artifact/FieldError.h"
#include "artifact/LoadedArtifact.h"
#include "artifact/NumberRules.h"
#include "artifact/ReferenceBox.h"
#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ae {

enum class CheckState { Off, On, Mixed };

// One artifact as the editor window holds it: the value of every editable field, by FieldId, beside the
// artifact as it was loaded (which it shares and never changes). The editor window and artifact-tool both
// edit through this class, so the same edit writes the same bytes.
class ArtifactForm {
public:
    // Every field as the artifact was loaded.
    explicit ArtifactForm(std::shared_ptr<const LoadedArtifact> loaded);
    // Loads the artifact (LoadedArtifact::load) and gives its fields as loaded.
    static Result<ArtifactForm> load(const HeaderArray& headerArray, std::shared_ptr<const Tags> catalogue,
                                     const Globals& globals);

    // The artifact as it was loaded: what a save starts from, and what the edits are edits of.
    const LoadedArtifact& loaded() const { return *loaded_; }
    const std::shared_ptr<const LoadedArtifact>& sharedLoaded() const { return loaded_; }

    // A flag's check box. Only On sets the bit on save; Mixed counts as off.
    CheckState check(FieldId flag) const { return checks_[field(flag).index]; }
    void setCheck(FieldId flag, CheckState state) { checks_[field(flag).index] = state; }

    // A reference's box: the TagId it holds, or a text typed into it.
    ReferenceBox& referenceBox(FieldId reference) { return boxes_[referenceIndex(reference)]; }
    const ReferenceBox& referenceBox(FieldId reference) const { return boxes_[referenceIndex(reference)]; }
    // The box that holds "No Tag" alone; a save never reads it.
    const ReferenceBox& inventorySequence() const { return inventorySequence_; }

    // The text of a number, as its row's rule shows it (the last charge of the initial range for
    // initialCharges_To); only the editable ones change.
    const std::string& text(FieldId number) const { return texts_[numberIndex(number)]; }
    void setText(FieldId number, std::string text) { texts_[numberIndex(number)] = std::move(text); }

    // The 18 bytes of the effect modifiers, as the panel's OK last gave them.
    const Bytes& modifierBlock() const { return modifierBlock_; }
    void setModifierBlock(Bytes block) { modifierBlock_ = std::move(block); }

    // The value of an editable field as one value of its kind: a flag's CheckState, a reference's
    // ReferenceChoice, a number's text (std::string), the modifier block's Bytes. What the editor's history
    // and the merge of another program's change swap, field by field.
    template <class Value>
    Value value(FieldId id) const;
    template <class Value>
    void setValue(FieldId id, const Value& value);

    // Everything a save would refuse, each naming its field.
    std::vector<FieldError> validate() const;

    // The 232 bytes a save writes: the header as read, then the definition built from the fields, with the
    // bytes that no field holds carried over as read. Fails as validate() does.
    Result<Bytes> assembleFile() const;

    // The 16 bits that a save writes for a number; needs a form that validates.
    std::uint16_t savedNumber(FieldId number) const;

private:
    // The texts of the numbers, as the rules of NumberRules.h read them.
    auto textOf() const {
        return [this](FieldId number) -> const std::string& {
            return text(number);
        };
    }
    static std::size_t referenceIndex(FieldId id) {
        assert(field(id).kind == FieldKind::Reference);
        return field(id).index;
    }
    static std::size_t numberIndex(FieldId id) {
        assert(field(id).kind == FieldKind::Number);
        return field(id).index;
    }

    std::shared_ptr<const LoadedArtifact> loaded_;
    std::array<ReferenceBox, kReferenceFields.size()> boxes_;
    ReferenceBox inventorySequence_;
    std::array<CheckState, kFlagCount> checks_{};
    std::array<std::string, kNumberFields.size()> texts_; // by a number's index
    Bytes modifierBlock_;
};

// The fields of the artifact loaded again from the loose file `path` as it is now, for the row and the
// catalogue of `like`, as loaded.
Result<ArtifactForm> formLoadedFrom(const LoadedArtifact& like, const std::string& path);

template <>
CheckState ArtifactForm::value<CheckState>(FieldId id) const;
template <>
ReferenceChoice ArtifactForm::value<ReferenceChoice>(FieldId id) const;
template <>
std::string ArtifactForm::value<std::string>(FieldId id) const;
template <>
Bytes ArtifactForm::value<Bytes>(FieldId id) const;
template <>
void ArtifactForm::setValue<CheckState>(FieldId id, const CheckState& value);
template <>
void ArtifactForm::setValue<ReferenceChoice>(FieldId id, const ReferenceChoice& value);
template <>
void ArtifactForm::setValue<std::string>(FieldId id, const std::string& value);
template <>
void ArtifactForm::setValue<Bytes>(FieldId id, const Bytes& value);

} // namespace ae
