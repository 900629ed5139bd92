/*
 * Turns a list position into a TagId and back, so that the choice outlives a change of the
 * catalogue. Positions are worked out afresh from the catalogue at each call, while selected_,
 * typed_ and unknownTagId_ are the state kept. Choosing by TagId runs through catalogueChanged(),
 * which sorts out whether the choice needs the extra item; typing a text drops the choice. After
 * the catalogue's entries change, catalogueChanged() has to run before the positions are used
 * again.
 */
#include "ReferenceBox.h"

#include "codec/Text.h"

namespace ae {

ReferenceBox::ReferenceBox(TagKind kind, std::shared_ptr<const Tags> catalogue)
    : kind_(kind), catalogue_(std::move(catalogue)) {}

int ReferenceBox::itemCount() const {
    const int entries = kind_ ? catalogue_->headerLength(*kind_) : 0;
    // With 3 entries and an unknown TagId this gives 1 + 3 + 1 = 5, and the unknown item is the
    // last, index 4.
    return 1 + entries + (unknownTagId_ ? 1 : 0);
}

int ReferenceBox::catalogueItemOf(const TagId& id) const {
    if (!kind_) {
        return kNoSelection;
    }
    const std::optional<std::size_t> entry = catalogue_->firstEntryWithTagId(*kind_, id);
    return entry ? static_cast<int>(*entry) + 1 : kNoSelection;
}

int ReferenceBox::selectedIndex() const {
    if (!selected_) {
        return kNoSelection;
    }
    if (*selected_ == TagId::noTag()) {
        return 0;
    }
    // The catalogue is asked before the unknown item, so a TagId that both hold selects the entry.
    if (const int item = catalogueItemOf(*selected_); item != kNoSelection) {
        return item;
    }
    return unknownTagId_ && *unknownTagId_ == *selected_ ? unknownItemIndex() : kNoSelection;
}

void ReferenceBox::select(int index) {
    typed_.clear();
    // itemTagId() does not check the range, so a bad index has to stop here: with 3 items, both -1
    // and 3 clear the choice.
    if (index < 0 || index >= itemCount()) {
        selected_.reset();
        return;
    }
    selected_ = itemTagId(index);
}

void ReferenceBox::selectTagId(const TagId& id) {
    typed_.clear();
    selected_ = id;
    catalogueChanged();
}

void ReferenceBox::typeText(std::string text) {
    selected_.reset();
    typed_ = std::move(text);
}

void ReferenceBox::choose(const ReferenceChoice& choice) {
    if (choice.picked) {
        selectTagId(*choice.picked);
    } else {
        typeText(choice.typed);
    }
}

void ReferenceBox::catalogueChanged() {
    // Only the extra item goes; a choice of the same TagId stays and now resolves to the
    // catalogue's entry.
    if (unknownTagId_ && catalogueItemOf(*unknownTagId_) != kNoSelection) {
        unknownTagId_.reset();
    }
    if (!selected_ || *selected_ == TagId::noTag() || catalogueItemOf(*selected_) != kNoSelection) {
        return;
    }
    if (selected_->isNoTag()) {
        selected_ =
            TagId::noTag(); // 00 00 00 00 without an entry of its own reads, and is written, as no tag
    } else {
        // This replaces an earlier unknown TagId, as the box has room for one such item.
        unknownTagId_ = *selected_;
    }
}

std::string ReferenceBox::itemText(int index) const {
    if (index == 0) {
        return "No Tag";
    }
    if (index == unknownItemIndex()) {
        return unknownItemText(*unknownTagId_);
    }
    const TagEntry& entry = catalogue_->entry(*kind_, static_cast<std::size_t>(index - 1));
    return std::string(untilFirstNul(Tags::NoTagCheck(entry.name)));
}

TagId ReferenceBox::itemTagId(int index) const {
    if (index == 0 || !kind_) {
        return TagId::noTag();
    }
    if (index == unknownItemIndex()) {
        return *unknownTagId_;
    }
    return catalogue_->entry(*kind_, static_cast<std::size_t>(index - 1)).tagId;
}

std::string ReferenceBox::selectedItemText() const {
    const int index = selectedIndex();
    return index == kNoSelection ? unknownItemText(*selected_) : itemText(index);
}

std::string ReferenceBox::selectedTagText() const {
    return Tags::NoTagCheck(selectedTagId().bytes);
}

int ReferenceBox::findItemByTagText(std::string_view text) const {
    if (sameNameInAnyCase(text, "No Tag")) {
        return 0;
    }
    if (kind_) {
        // The result serves as an item index without the 1 that catalogueItemOf() adds; 0 or less
        // goes on to the unknown item.
        if (const std::int32_t index = catalogue_->stringForTag(*kind_, text); index > 0) {
            return index;
        }
    }
    if (unknownTagId_ && Tags::NoTagCheck(unknownTagId_->bytes) == text) {
        return unknownItemIndex();
    }
    return kNoSelection;
}

std::string ReferenceBox::unknownItemText(const TagId& id) {
    return Tags::NoTagCheck(id.bytes) + " (not in the catalogue)";
}

} // namespace ae
