/*
 * Keeps one kind's entries in step with its archive and loose files. A full read appends the
 * archive's entries, calls beginLooseFiles, then lays the files over in name order. Later,
 * applyInPlace handles a change to one file, or answers NeedsRebuild, and the caller then runs
 * rebuildOverlay. `entries_`, `shownFile_` and `shadowsAFile_` run in parallel by entry index,
 * while `addedBy_` covers just the entries past `archiveCount_`; an insert or removal must move
 * all four, the TagId index and each file's `shownAt` together.
 */
#include "KindCatalogue.h"

#include <algorithm>
#include <utility>

namespace ae {

void KindCatalogue::clear() {
    entries_.clear();
    firstIndexOf_.clear();
    firstNoTagIndex_ = -1;
    archiveCount_ = 0;
    replacedArchiveEntries_.clear();
    files_.clear();
    shownFile_.clear();
    shadowsAFile_.clear();
    addedBy_.clear();
    linked_.clear();
}

void KindCatalogue::noteLinks(LooseFileCache::Id id) {
    const LooseFileRecord& file = files_[id];
    if (file.link || file.header.linkCount > 1) {
        linked_.insert(id);
    } else {
        // A file read again may have lost its other names, so an earlier note is taken back.
        linked_.erase(id);
    }
}

void KindCatalogue::reserveArchiveEntries(std::size_t count) {
    entries_.reserve(count);
    firstIndexOf_.reserve(count);
}

void KindCatalogue::appendArchiveEntry(TagEntry&& entry) {
    appendEntry(std::move(entry));
    // Counts whatever is in `entries_`, so every archive entry must be appended before the first
    // loose file adds one.
    archiveCount_ = entries_.size();
}

void KindCatalogue::beginLooseFiles(std::size_t count) {
    // Room for every file to add an entry, so that neither the entries nor the index grow step by step.
    const std::size_t mostEntries = entries_.size() + count;
    entries_.reserve(mostEntries);
    firstIndexOf_.reserve(mostEntries);
    shownFile_.reserve(mostEntries);
    // Gives each archive entry its place in `shownFile_`, which appendArchiveEntry does not fill.
    // Without it, the places that layOver pushes for added entries would not line up with
    // `entries_`.
    shownFile_.assign(entries_.size(), kNoFile);
    shadowsAFile_.reserve(mostEntries);
    addedBy_.reserve(count);
    files_.reserve(count);
}

void KindCatalogue::appendEntry(TagEntry&& entry) {
    entries_.push_back(std::move(entry));
    shadowsAFile_.push_back(false);
    indexEntry(static_cast<std::uint32_t>(entries_.size() - 1));
}

void KindCatalogue::indexEntry(std::uint32_t index) {
    const TagId& tagId = entries_[index].tagId;
    firstIndexOf_.insertFirst(tagId, index);
    // Entries are indexed in rising order on a full read, so the first hit is the lowest index and
    // later ones leave it alone.
    if (firstNoTagIndex_ < 0 && tagId.isNoTag()) {
        firstNoTagIndex_ = static_cast<std::int32_t>(index);
    }
}

// Leaves the entry's TagId untouched, so the caller must pass an entry that already holds the
// file's TagId.
void KindCatalogue::showAt(std::size_t index, LooseFileCache::Id id, std::string path) {
    LooseFileRecord& file = files_[id];
    TagEntry& entry = entries_[index];
    entry.name = file.header.name;
    entry.position = TagEntry::kLocalPosition;
    entry.lengthOrPath = std::move(path);
    shownFile_[index] = id;
    file.shownAt = static_cast<std::uint32_t>(index);
}

void KindCatalogue::layOver(LooseFileCache::Id id, std::string path,
                            std::vector<ShadowedLooseFile>& shadowed) {
    const TagId& tagId = files_[id].header.tagId;
    const std::optional<std::uint32_t> found = firstIndexOf_.find(tagId);
    if (!found) {
        TagEntry added;
        added.tagId = tagId;
        appendEntry(std::move(added));
        shownFile_.push_back(kNoFile);
        showAt(entries_.size() - 1, id, std::move(path));
        addedBy_.push_back(id);
        return;
    }
    // The loose file takes the place of the entry with its TagId: same index, same TagId.
    const TagEntry& replaced = entries_[*found];
    // `replaced` refers into `entries_`, so its path or a copy is taken before showAt overwrites
    // it. Say archive entry 5 and the files "a" and "b" share a TagId: "a" saves the archive entry
    // under 5, then "b" finds a local entry, reports "a" as shadowed and sets the mark at 5.
    if (replaced.isLocal()) {
        shadowed.push_back({kind_, *found, replaced.path()});
        files_[shownFile_[*found]].shownAt = LooseFileRecord::kShadowed;
        shadowsAFile_[*found] = true;
    } else {
        replacedArchiveEntries_.try_emplace(*found, replaced);
    }
    showAt(*found, id, std::move(path));
}

void KindCatalogue::rebuildOverlay(std::vector<ShadowedLooseFile>& shadowed) {
    // Saved entries all lie below `archiveCount_`, so they go back to their own indexes before the
    // added ones are cut off.
    for (auto& [index, archived] : replacedArchiveEntries_) {
        entries_[index] = std::move(archived);
    }
    replacedArchiveEntries_.clear();
    entries_.resize(archiveCount_);
    shadowsAFile_.assign(archiveCount_, false);
    addedBy_.clear();
    // The index cannot forget an id, so it is made again from the archive's entries.
    firstIndexOf_.clear();
    firstIndexOf_.reserve(archiveCount_ + files_.size());
    firstNoTagIndex_ = -1;
    for (std::size_t i = 0; i < archiveCount_; ++i) {
        indexEntry(static_cast<std::uint32_t>(i));
    }
    shownFile_.assign(archiveCount_, kNoFile);
    for (const LooseFileCache::Id id : files_.inNameOrder()) {
        // A file whose header could not be read has no TagId to lay over, so it shows nowhere.
        if (files_[id].header.wasRead()) {
            layOver(id, folder_ + files_[id].name, shadowed);
        }
    }
}

KindCatalogue::InPlace KindCatalogue::applyInPlace(LooseFileCache::Id id, const LooseHeader* before,
                                                   bool gone) {
    using Outcome = InPlace::Outcome;
    LooseFileRecord& file = files_[id];
    const bool wasLaidOver = before != nullptr && before->wasRead();
    const bool isLaidOver = !gone && file.header.wasRead();
    if (!wasLaidOver && !isLaidOver) {
        return {Outcome::Unchanged};
    }
    if (wasLaidOver) {
        if (!isLaidOver) {
            return takeAway(id);
        }
        // The old TagId may have to show another file or its archive entry, and the new one may be
        // taken, so more than one entry can change.
        if (before->tagId != file.header.tagId) {
            return {Outcome::NeedsRebuild};
        }
        // The same TagId: the file shows where it showed, with its new name, or stays shadowed.
        if (file.shownAt == LooseFileRecord::kShadowed) {
            return {Outcome::Unchanged};
        }
        TagEntry& entry = entries_[file.shownAt];
        // The TagId and path are the same as before, which leaves the name as the one thing to
        // compare.
        if (entry.name == file.header.name) {
            return {Outcome::Unchanged};
        }
        entry.name = file.header.name;
        return {Outcome::Changed, file.shownAt};
    }
    // A file laid over for the first time.
    if (const std::optional<std::uint32_t> found = firstIndexOf_.find(file.header.tagId)) {
        if (entries_[*found].isLocal()) {
            return {Outcome::NeedsRebuild}; // which of the files with this TagId shows depends on their names
        }
        // The archive entry is saved before showAt overwrites it, so that takeAway can put it
        // back.
        replacedArchiveEntries_.try_emplace(*found, entries_[*found]);
        showAt(*found, id, folder_ + file.name);
        return {Outcome::Changed, *found};
    }
    return addInNameOrder(id);
}

KindCatalogue::InPlace KindCatalogue::takeAway(LooseFileCache::Id id) {
    using Outcome = InPlace::Outcome;
    LooseFileRecord& file = files_[id];
    // A shadowed file, or one that shadows another: which file shows, and where an added entry stands,
    // depends on the names of all that hold the TagId.
    if (file.shownAt == LooseFileRecord::kShadowed || shadowsAFile_[file.shownAt]) {
        return {Outcome::NeedsRebuild};
    }
    const std::size_t index = std::exchange(file.shownAt, LooseFileRecord::kShadowed);
    if (index < archiveCount_) {
        const auto archived = replacedArchiveEntries_.find(static_cast<std::uint32_t>(index));
        // The saved entry has the same TagId at the same index, so the TagId index needs no
        // change.
        entries_[index] = std::move(archived->second);
        replacedArchiveEntries_.erase(archived);
        shownFile_[index] = kNoFile;
        return {Outcome::Changed, index};
    }
    const TagId tagId = entries_[index].tagId;
    if (tagId.isNoTag()) {
        return {Outcome::NeedsRebuild}; // the first entry with no tag may be another now
    }
    const auto at = static_cast<std::ptrdiff_t>(index);
    entries_.erase(entries_.begin() + at);
    shownFile_.erase(shownFile_.begin() + at);
    shadowsAFile_.erase(shadowsAFile_.begin() + at);
    // `addedBy_` counts from the first added entry: with 10 archive entries, entry 12 is its
    // element 2.
    addedBy_.erase(addedBy_.begin() + (at - static_cast<std::ptrdiff_t>(archiveCount_)));
    firstIndexOf_.erase(tagId);
    // Once entry 12 is gone, the former 13 stands at 12, so indexes from 13 on drop by one.
    firstIndexOf_.shiftFrom(static_cast<std::uint32_t>(index + 1), false);
    if (firstNoTagIndex_ > static_cast<std::int32_t>(index)) {
        --firstNoTagIndex_;
    }
    renumberShownFrom(index);
    return {Outcome::Removed, index};
}

KindCatalogue::InPlace KindCatalogue::addInNameOrder(LooseFileCache::Id id) {
    const LooseFileRecord& file = files_[id];
    const auto place = std::lower_bound(
        addedBy_.begin(), addedBy_.end(), file.name,
        [this](LooseFileCache::Id adder, const std::string& name) { return files_[adder].name < name; });
    // With 10 archive entries and added files "b" and "d", a new "c" finds place 1 and so index
    // 11.
    const std::size_t index = archiveCount_ + static_cast<std::size_t>(place - addedBy_.begin());
    // At the end nothing has to move, and layOver appends to every list itself, `addedBy_`
    // included.
    if (index == entries_.size()) {
        std::vector<ShadowedLooseFile> none; // a new TagId shadows nothing
        layOver(id, folder_ + file.name, none);
        return {InPlace::Outcome::Inserted, index};
    }
    const TagId tagId = file.header.tagId;
    const auto at = static_cast<std::ptrdiff_t>(index);
    addedBy_.insert(place, id);
    TagEntry added;
    added.tagId = tagId;
    entries_.insert(entries_.begin() + at, std::move(added));
    shownFile_.insert(shownFile_.begin() + at, kNoFile);
    shadowsAFile_.insert(shadowsAFile_.begin() + at, false);
    // Shifted before the new TagId is entered, or the new index would be moved along with the
    // later ones.
    firstIndexOf_.shiftFrom(static_cast<std::uint32_t>(index), true);
    firstIndexOf_.insertFirst(tagId, static_cast<std::uint32_t>(index));
    // An entry that stood exactly at `index` has moved too, hence >= here, where takeAway has >.
    if (firstNoTagIndex_ >= static_cast<std::int32_t>(index)) {
        ++firstNoTagIndex_;
    }
    if (tagId.isNoTag() && (firstNoTagIndex_ < 0 || firstNoTagIndex_ > static_cast<std::int32_t>(index))) {
        firstNoTagIndex_ = static_cast<std::int32_t>(index);
    }
    showAt(index, id, folder_ + file.name);
    renumberShownFrom(index + 1);
    return {InPlace::Outcome::Inserted, index};
}

// `index` must not be below `archiveCount_`: an archive entry may hold kNoFile, which is no index
// into `files_`.
void KindCatalogue::renumberShownFrom(std::size_t index) {
    for (std::size_t i = index; i < entries_.size(); ++i) {
        files_[shownFile_[i]].shownAt = static_cast<std::uint32_t>(i); // every added entry shows a file
    }
}

// Null when no loose file has taken the entry's place. The pointer leads into the map, so it holds
// only until that entry is put back or the map is cleared.
const TagEntry* KindCatalogue::replacedArchiveEntry(std::size_t index) const {
    const auto found = replacedArchiveEntries_.find(static_cast<std::uint32_t>(index));
    return found == replacedArchiveEntries_.end() ? nullptr : &found->second;
}

} // namespace ae
