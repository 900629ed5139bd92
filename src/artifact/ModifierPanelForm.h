#pragma once

#include "artifact/DefinitionLayout.h"
#include "artifact/FieldError.h"
#include "codec/Bytes.h"
#include "codec/Result.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// The effect modifiers panel without its widgets: the nine texts in block order, made from a modifier block
// when the panel opens and turned back into a block on OK.
class ModifierPanelForm {
public:
    // `block` is an 18-byte modifier block.
    explicit ModifierPanelForm(ByteView block);

    const std::string& text(std::size_t index) const { return texts_[index]; }
    void setText(std::size_t index, std::string text) { texts_[index] = std::move(text); }

    // Every text that OK would refuse.
    std::vector<FieldError> validate() const;

    // The block that OK hands back. A text that equals (blanks aside) the one shown when the panel opened
    // gives back the two bytes it was made from, so that OK without an edit changes nothing. Any other text
    // must be a number from 0 to 256 (digits, at most one point): 256 gives FF FF, the largest value; others
    // convert as EM_stringToData does.
    Result<Bytes> toBlock() const;

    // The value that OK would store for field `index`, as the panel would show it after ("1.5" is stored as
    // "1.498039", the step below it); none for a text that OK refuses.
    std::optional<std::string> storedText(std::size_t index) const;

private:
    std::optional<Bytes> storedPair(std::size_t index) const;

    Bytes original_;
    std::array<std::string, kModifierCount> shown_;
    std::array<std::string, kModifierCount> texts_;
};

} // namespace ae
