/*
 * Keeps three versions of each modifier: the bytes it came from, the text first shown for them and
 * the text as edited now. Comparing the last two decides whether the old bytes are given back or
 * the text is converted, so an untouched field never goes through a lossy conversion.
 */
#include "ModifierPanelForm.h"

#include "artifact/EffectModifierValue.h"
#include "artifact/FieldText.h"
#include "codec/Translatable.h"

#include <algorithm>
#include <cassert>

namespace ae {

ModifierPanelForm::ModifierPanelForm(ByteView block) : original_(block.begin(), block.end()) {
    assert(block.size() == kModifierBlockSize);
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        // Field i owns bytes 2i and 2i + 1 of the block: field 3 has bytes 6 and 7.
        shown_[i] = EM_dataToString(block.subspan(2 * i, 2));
        texts_[i] = shown_[i];
    }
}

std::vector<FieldError> ModifierPanelForm::validate() const {
    std::vector<FieldError> errors;
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        if (trimBlanks(texts_[i]) == shown_[i]) {
            continue; // the shown text gives back its own two bytes
        }
        if (std::optional<FieldError> refusal =
                modifierRefusal(std::string(field(kModifierFields[i]).name), texts_[i])) {
            errors.push_back(std::move(*refusal));
        }
    }
    return errors;
}

std::optional<Bytes> ModifierPanelForm::storedPair(std::size_t index) const {
    const std::string_view text = trimBlanks(texts_[index]);
    if (text == shown_[index]) {
        return Bytes(original_.begin() + static_cast<std::ptrdiff_t>(2 * index),
                     original_.begin() + static_cast<std::ptrdiff_t>(2 * index + 2));
    }
    if (!parseModifierText(texts_[index])) {
        return std::nullopt;
    }
    if (isExactly256(text)) {
        return Bytes{0xFF, 0xFF};
    }
    return EM_stringToData(text);
}

std::optional<std::string> ModifierPanelForm::storedText(std::size_t index) const {
    const std::optional<Bytes> pair = storedPair(index);
    if (!pair) {
        return std::nullopt;
    }
    // Converting to bytes and back shows the rounding that the two stored bytes force on a typed
    // number.
    return EM_dataToString(*pair);
}

Result<Bytes> ModifierPanelForm::toBlock() const {
    if (const std::vector<FieldError> errors = validate(); !errors.empty()) {
        return combinedError(errors);
    }
    Bytes block;
    block.reserve(kModifierBlockSize);
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        // The dereference counts on validate() having refused each text for which storedPair gives
        // none, so modifierRefusal and parseModifierText must agree on what is a number.
        const Bytes pair = *storedPair(i);
        block.insert(block.end(), pair.begin(), pair.end());
    }
    return block;
}

} // namespace ae
