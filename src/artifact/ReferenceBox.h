#pragma once

#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "install/TagKind.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

// What a reference holds: a tag chosen by its TagId, or a text typed into its box that names none of its
// items (a save refuses it). Never a position in a list, so that a list read again, whose items moved,
// cannot turn a choice or its undo into another tag.
struct ReferenceChoice {
    std::optional<TagId> picked;
    std::string typed; // ISO 8859-1; when nothing is picked

    friend bool operator==(const ReferenceChoice& a, const ReferenceChoice& b) {
        return a.picked.has_value() == b.picked.has_value() &&
               (a.picked ? *a.picked == *b.picked : a.typed == b.typed);
    }
};

// One reference box of the editor without its widget. Item 0 is "No Tag"; item k + 1 is entry k of the
// editor's catalogue for the box's kind, shown by name; when the artifact refers to a TagId that the
// catalogue lacks, one more item, after the catalogue's, stands for that TagId, so that saving without a
// change keeps it. The box that holds "No Tag" alone (inventorySequence) has no kind.
//
// The choice is held as a TagId, never as a position in the list: when the catalogue is read again and its
// entries move, the box still names the same tag, and a TagId that left the catalogue becomes the box's
// "not in the catalogue" item (see catalogueChanged).
class ReferenceBox {
public:
    static constexpr int kNoSelection = -1;

    ReferenceBox() = default; // "No Tag" only
    ReferenceBox(TagKind kind, std::shared_ptr<const Tags> catalogue);

    std::optional<TagKind> kind() const { return kind_; }
    int itemCount() const;
    // An item's text, in ISO 8859-1 like every name: "No Tag", an entry's name, or the unknown TagId's item.
    std::string itemText(int index) const;

    // The item of the chosen TagId: item 0 for no tag, else the first entry with it, else the unknown item;
    // kNoSelection while the box shows a text that names none of its items.
    int selectedIndex() const;
    // Chooses the TagId of item `index`; kNoSelection for a text that names none of the items.
    void select(int index);
    // Chooses a TagId whether or not the catalogue holds it; one that it lacks becomes the unknown item.
    void selectTagId(const TagId& id);
    bool hasValidSelection() const { return selected_.has_value(); }
    // A text typed into the box that names none of its items: no TagId is chosen.
    void typeText(std::string text);
    const std::string& typedText() const { return typed_; }
    // The choice as the box holds it, and a choice made again.
    ReferenceChoice choice() const { return {selected_, selected_ ? std::string() : typed_}; }
    void choose(const ReferenceChoice& choice);
    // After the catalogue changed: a chosen TagId that it no longer holds becomes the unknown item, and an
    // unknown item whose TagId it holds now goes.
    void catalogueChanged();

    // The item for a TagId that the catalogue lacks; index itemCount() - 1 when present.
    const std::optional<TagId>& unknownTagId() const { return unknownTagId_; }
    void setUnknownTagId(const TagId& id) { unknownTagId_ = id; }
    int unknownItemIndex() const { return unknownTagId_ ? itemCount() - 1 : kNoSelection; }

    // The TagId that a save writes for an item: FF FF FF FF for "No Tag".
    TagId itemTagId(int index) const;
    // The same for the selected item; needs a valid selection.
    TagId selectedTagId() const { return *selected_; }
    // The selected item's TagId as text ("No Tag" for item 0), as the JSON form gives a reference.
    std::string selectedTagText() const;
    // The selected item's text; for a chosen TagId that neither the catalogue nor the unknown item holds,
    // the text an unknown item of it would have. Needs a valid selection.
    std::string selectedItemText() const;

    static std::string unknownItemText(const TagId& id);

    // The item whose TagId text (as NoTagCheck gives it) is `text`: "No Tag" is item 0, otherwise the first
    // catalogue entry with that TagId, or the unknown TagId's item; kNoSelection when none has it.
    int findItemByTagText(std::string_view text) const;

private:
    std::optional<TagKind> kind_;
    std::shared_ptr<const Tags> catalogue_;
    std::optional<TagId> unknownTagId_;
    std::optional<TagId> selected_ = TagId::noTag(); // none: a text that names no item; FF FF FF FF: item 0
    std::string typed_;                              // while none is selected
    // The first catalogue entry with `id`, as an item index; kNoSelection when there is none.
    int catalogueItemOf(const TagId& id) const;
};

} // namespace ae
