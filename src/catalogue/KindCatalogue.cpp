#include "KindCatalogue.h"

namespace ae {

void KindCatalogue::clear() {
    entries_.clear();
    firstIndexOf_.clear();
    firstNoTagIndex_ = -1;
    archiveCount_ = 0;
    replacedArchiveEntries_.clear();
    files_.clear();
    shownFile_.clear();
    lastAdder_ = kNoFile;
}

void KindCatalogue::reserveArchiveEntries(std::size_t count) {
    entries_.reserve(count);
    firstIndexOf_.reserve(count);
}

void KindCatalogue::appendArchiveEntry(TagEntry&& entry) {
    appendEntry(std::move(entry));
    archiveCount_ = entries_.size();
}

void KindCatalogue::beginLooseFiles(std::size_t count) {
    // Room for every file to add an entry, so that neither the entries nor the index grow step by step.
    const std::size_t mostEntries = entries_.size() + count;
    entries_.reserve(mostEntries);
    firstIndexOf_.reserve(mostEntries);
    shownFile_.reserve(mostEntries);
    shownFile_.assign(entries_.size(), kNoFile);
    files_.reserve(count);
}

void KindCatalogue::appendEntry(TagEntry&& entry) {
    entries_.push_back(std::move(entry));
    indexEntry(static_cast<std::uint32_t>(entries_.size() - 1));
}

void KindCatalogue::indexEntry(std::uint32_t index) {
    const TagId& tagId = entries_[index].tagId;
    firstIndexOf_.insertFirst(tagId, index);
    if (firstNoTagIndex_ < 0 && tagId.isNoTag()) {
        firstNoTagIndex_ = static_cast<std::int32_t>(index);
    }
}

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
        lastAdder_ = id;
        return;
    }
    // The loose file takes the place of the entry with its TagId: same index, same TagId.
    const TagEntry& replaced = entries_[*found];
    if (replaced.isLocal()) {
        shadowed.push_back({kind_, *found, replaced.path()});
        files_[shownFile_[*found]].shownAt = LooseFileRecord::kShadowed;
    } else {
        replacedArchiveEntries_.try_emplace(*found, replaced);
    }
    showAt(*found, id, std::move(path));
}

void KindCatalogue::rebuildOverlay(std::vector<ShadowedLooseFile>& shadowed) {
    for (auto& [index, archived] : replacedArchiveEntries_) {
        entries_[index] = std::move(archived);
    }
    replacedArchiveEntries_.clear();
    entries_.resize(archiveCount_);
    // The index cannot forget an id, so it is made again from the archive's entries.
    firstIndexOf_.clear();
    firstIndexOf_.reserve(archiveCount_ + files_.size());
    firstNoTagIndex_ = -1;
    for (std::size_t i = 0; i < archiveCount_; ++i) {
        indexEntry(static_cast<std::uint32_t>(i));
    }
    shownFile_.assign(archiveCount_, kNoFile);
    lastAdder_ = kNoFile;
    for (const LooseFileCache::Id id : files_.inNameOrder()) {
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
        if (!isLaidOver || before->tagId != file.header.tagId) {
            return {Outcome::NeedsRebuild};
        }
        // The same TagId: the file shows where it showed, with its new name, or stays shadowed.
        if (file.shownAt == LooseFileRecord::kShadowed) {
            return {Outcome::Unchanged};
        }
        TagEntry& entry = entries_[file.shownAt];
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
        replacedArchiveEntries_.try_emplace(*found, entries_[*found]);
        showAt(*found, id, folder_ + file.name);
        return {Outcome::Changed, *found};
    }
    if (lastAdder_ != kNoFile && !(files_[lastAdder_].name < file.name)) {
        return {Outcome::NeedsRebuild}; // its entry comes before other added ones
    }
    std::vector<ShadowedLooseFile> none; // a new TagId shadows nothing
    layOver(id, folder_ + file.name, none);
    return {Outcome::Appended, entries_.size() - 1};
}

const TagEntry* KindCatalogue::replacedArchiveEntry(std::size_t index) const {
    const auto found = replacedArchiveEntries_.find(static_cast<std::uint32_t>(index));
    return found == replacedArchiveEntries_.end() ? nullptr : &found->second;
}

} // namespace ae
