// Typed modifier texts into the conversions and the panel's OK.
#include "artifact/EffectModifierValue.h"
#include "artifact/FieldText.h"
#include "artifact/ModifierPanelForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (ae::EM_stringToData(text).size() != 2) {
        __builtin_trap();
    }
    if (size >= 2) {
        // Any pair's text reads back to a pair with the same text: itself, or the next whole number for a
        // fraction of 255.
        const ae::Bytes pair{data[0], data[1]};
        const std::string shown = ae::EM_dataToString(pair);
        const ae::Bytes back = ae::EM_stringToData(shown);
        if (ae::EM_dataToString(back) != shown || (pair[1] != 0xFF && back != pair)) {
            __builtin_trap();
        }
    }
    ae::ModifierPanelForm panel(ae::Bytes(18, 0x11));
    panel.setText(4, std::string(text));
    const ae::Result<ae::Bytes> block = panel.toBlock();
    if (block.ok() != panel.validate().empty() || (block && block->size() != 18)) {
        __builtin_trap();
    }
    if (block && ae::parseModifierText(text) && !ae::isExactly256(*ae::parseModifierText(text)) &&
        ae::trimBlanks(text) != panel.text(0)) {
        const ae::Bytes expected = ae::EM_stringToData(ae::trimBlanks(text));
        if ((*block)[8] != expected[0] || (*block)[9] != expected[1]) {
            __builtin_trap(); // a valid text converts as the conversion does
        }
    }
    return 0;
}
