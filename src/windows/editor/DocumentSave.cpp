#include "windows/editor/DocumentSave.h"

#include "artifact/ArtifactSave.h"

#include <QScopedValueRollback>

namespace ae {

// The window's lock, with the catalogue brought up to date each time the lock has been taken: what another
// program's save did before this one took the lock has been reported by then.
class DocumentSave::CatchingUpLock final : public SaveLock {
public:
    CatchingUpLock(SaveLock& lock, DocumentSave& save) : lock_(lock), save_(save) {}

    Result<const InstallLock*> hold() override {
        Result<const InstallLock*> held = lock_.hold();
        if (held && !caughtUp_) {
            caughtUp_ = true;
            const QScopedValueRollback<bool> underLock(save_.catchingUpUnderLock_, true);
            upToDate_ = save_.catalogue_.upToDateCatalogue();
        }
        return held;
    }
    void release() override {
        lock_.release();
        caughtUp_ = false;
        upToDate_ = nullptr;
    }
    const Tags* upToDateCatalogue() const override { return upToDate_; }

private:
    SaveLock& lock_;
    DocumentSave& save_;
    bool caughtUp_ = false;
    const Tags* upToDate_ = nullptr; // while the lock is held
};

DocumentSave::End DocumentSave::save(ArtifactDocument& document, SaveLock& lock, ConflictResolver& resolver,
                                     const ShowWritten& showWritten) {
    document.resolveTypedReferences(*catalogue_.tags()); // a text that names one item picks it
    document.endTyping();
    ArtifactForm edited = document.edited();
    if (std::vector<FieldError> errors = edited.validate(); !errors.empty()) {
        return {End::Kind::Refused, std::move(errors), {}, {}};
    }
    const Globals& globals = catalogue_.globals();
    // The edits of the artifact as loaded; each question about another program's change shows that program's
    // artifact, which then becomes what the edits are edits of (saveResolvingConflicts).
    CatchingUpLock catchingUp(lock, *this);
    const Result<SaveEnd> end =
        saveResolvingConflicts(PendingSave::of(edited), globals, catchingUp, resolver);
    if (!end) {
        return {End::Kind::Failed, {}, end.error(), {}};
    }
    switch (end->kind) {
    case SaveEnd::Kind::Saved:
        break;
    case SaveEnd::Kind::Reload:
        if (end->theirs) {
            return {End::Kind::Reload, {}, {}, end->theirs};
        }
        return {End::Kind::ReloadAsListed, {}, {}, {}};
    default:
        return {};
    }
    // The window shows the file as written from now on: a later save expects those bytes on the disk, and
    // the catalogue's report of this write below is not taken for another program's. The document shown then
    // is clean; it is this one, to be marked below, only when the file written cannot be loaded.
    ArtifactDocument* shown = &document;
    if (Result<ArtifactForm> written = formLoadedFrom(document.loaded().loaded(), end->path)) {
        shown = nullptr; // the document may go as the window shows the file
        showWritten(std::move(*written));
    }
    // Only what this save changed is read again: the file written, under the name the catalogue has.
    catalogue_.noteOwnWrite(TagKind::Arti, end->path);
    if (!end->loadedFrom.empty() && end->loadedFrom != end->path) {
        catalogue_.noteOwnWrite(TagKind::Arti, end->loadedFrom);
    }
    if (shown != nullptr) {
        shown->markSaved();
    }
    return {End::Kind::Saved, {}, {}, {}};
}

} // namespace ae
