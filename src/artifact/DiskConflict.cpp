/*
 * Turns a difference between the loaded file and a fresh reading of its path into a value that can
 * be shown. `between` goes from coarse to fine, first what stands at the path, then the TagId,
 * then the bytes, and builds its result through `gone` or `foundInstead`. `found` is therefore
 * filled only where there is a file and `reason` only for Gone, and `describe` reads just the one
 * that belongs to its kind.
 */
#include "DiskConflict.h"

#include "catalogue/Tags.h"
#include "codec/Text.h"

namespace ae {

DiskConflict DiskConflict::foundInstead(Kind kind, std::string path, LoadedFile found) {
    DiskConflict conflict;
    conflict.kind = kind;
    conflict.path = std::move(path);
    conflict.found = std::move(found);
    return conflict;
}

DiskConflict DiskConflict::gone(std::string path, Error reason) {
    DiskConflict conflict;
    conflict.kind = Kind::Gone;
    conflict.path = std::move(path);
    conflict.reason = std::move(reason);
    return conflict;
}

std::optional<DiskConflict> DiskConflict::between(const LoadedFile& expected, const std::string& path,
                                                  LooseFileNow now) {
    now.file.path = path;
    switch (now.state) {
    case LooseFileNow::State::Missing:
        return gone(path);
    case LooseFileNow::State::NotAFile:
        return gone(path, Error::of(AE_TRANSLATE_NOOP("ae::Error", "%1, stands there now"), {now.reason}));
    // A file too short for a tag header cannot show that it holds this artifact, so it counts as
    // another one and its TagId is not compared.
    case LooseFileNow::State::ShortFile:
        return foundInstead(Kind::OtherTagId, path, std::move(now.file));
    case LooseFileNow::State::Readable:
        break;
    }
    if (!(now.file.tagId == expected.tagId)) {
        return foundInstead(Kind::OtherTagId, path, std::move(now.file));
    }
    // The digest counts only when `expected` has one; otherwise a reading that carries a digest
    // would conflict although the bytes agree.
    if (now.file.bytes != expected.bytes ||
        (expected.wholeFile && now.file.wholeFile != expected.wholeFile)) {
        return foundInstead(Kind::Changed, path, std::move(now.file));
    }
    return std::nullopt;
}

std::string DiskConflict::describe(const Globals& globals) const {
    const std::string file = escapeControls(utf8WithReplacement(globals.relativeToRoot(path)));
    switch (kind) {
    case Kind::Changed:
        return file + " was changed by another program since the artifact was loaded";
    case Kind::OtherTagId:
        return file + " holds another artifact now (TagId " +
               shownLatin1(Tags::NoTagCheck(found.tagId.bytes)) + ")";
    case Kind::Gone:
        break;
    }
    return file + " is gone since the artifact was loaded" +
           (reason.message.empty() ? "" : ": " + reason.message);
}

} // namespace ae
