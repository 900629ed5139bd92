// The document's save, through a resolver that answers as told: what each answer writes, what the window is
// given to show, and what the document says afterwards; and the write coming back from the live catalogue as
// the document's own.

#include "windows/editor/DocumentSave.h"

#include "artifact/ArtifactMerge.h"
#include "support/EditorSession.h"
#include "support/SaveProtocolCases.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ae {
namespace {

// Answers every conflict as told; Apply My Changes merges the edits onto the file found, as the window does.
class ToldResolver final : public ConflictResolver {
public:
    explicit ToldResolver(ConflictAnswer answer) : answer_(answer) {}
    bool asksAPerson() const override { return true; }
    ConflictAnswer answer(const DiskConflict&, const PendingSave&, const ArtifactForm*) override {
        ++asked;
        return answer_;
    }
    Result<std::optional<PendingSave>> applyMyChanges(const DiskConflict&, const PendingSave& pending,
                                                      const ArtifactForm* theirs) override {
        ArtifactForm merged = withEditsOnto(pending.base, pending.edited, *theirs);
        SaveExpectation expected = SaveExpectation::asLoaded(merged);
        return std::optional<PendingSave>(PendingSave{std::move(merged), *theirs, std::move(expected)});
    }
    int asked = 0;

private:
    ConflictAnswer answer_;
};

// The install's lock, taken for the whole save, as artifact-tool holds it.
class WholeSaveLock final : public SaveLock {
public:
    explicit WholeSaveLock(const Globals& globals)
        : lock_(InstallLock::acquire(globals, InstallLock::kToolPatience)) {}
    Result<const InstallLock*> hold() override {
        if (!lock_) {
            return lock_.error();
        }
        return &*lock_;
    }
    void release() override {}

private:
    Result<InstallLock> lock_;
};

// The demo's added artifact, its timer retyped to 7, and its file changed by another program to a timer of
// 99 before the save: each answer of the resolver, what is written and what the document says after.
TEST(DocumentSave, EachAnswerWritesWhatItSaysAndTheDocumentSaysWhereItStands) {
    using Kind = DocumentSave::End::Kind;
    struct Case {
        const char* what;
        ConflictAnswer answer;
        Kind end;
        const char* timerOnDisk; // the file's timer after the save
        bool shownWritten;       // the window was given the file as written, in place of the document
        bool stillModified;      // the document open then holds unsaved edits
    };
    const Case cases[] = {
        {"save over", ConflictAnswer::Overwrite, Kind::Saved, "7", true, false},
        {"apply my changes", ConflictAnswer::ApplyMyChanges, Kind::Saved, "7", true, false},
        {"reload", ConflictAnswer::Reload, Kind::Reload, "99", false, true},
        {"cancel", ConflictAnswer::GiveUp, Kind::Kept, "99", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FormFixture fixture;
        LiveCatalogue catalogue(fixture.globals());
        const Result<ArtifactForm> loaded =
            ArtifactForm::load({catalogue.tags()->artiDataAtIndex(test::kProtocolRow), test::kProtocolRow},
                               catalogue.tags(), catalogue.globals());
        ASSERT_TRUE(loaded) << loaded.error().message;
        auto document = std::make_unique<ArtifactDocument>(*loaded);
        document->setText(FieldId::vanishesAfterTimePeriod_Seconds, "7");
        test::actAsTheOtherProgram(fixture, test::SaveProtocolCase::Other::ChangesTheTimer);

        DocumentSave save(catalogue);
        WholeSaveLock lock(fixture.globals());
        ToldResolver resolver(c.answer);
        bool shownWritten = false;
        // As the window does: the file as written becomes a new document, and the saved one goes.
        const DocumentSave::End end = save.save(*document, lock, resolver, [&](ArtifactForm written) {
            document = std::make_unique<ArtifactDocument>(std::move(written));
            shownWritten = true;
        });

        EXPECT_EQ(end.kind, c.end);
        EXPECT_EQ(resolver.asked, 1);
        EXPECT_EQ(shownWritten, c.shownWritten);
        EXPECT_EQ(document->isModified(), c.stillModified);
        // The edits, saved or still in the document.
        EXPECT_EQ(document->edited().text(FieldId::vanishesAfterTimePeriod_Seconds), "7");
        fixture.rereadCatalogue();
        EXPECT_EQ(fixture.load(test::kProtocolRow).text(FieldId::vanishesAfterTimePeriod_Seconds),
                  c.timerOnDisk);
        if (c.end == Kind::Reload) {
            ASSERT_TRUE(end.theirs.has_value());
            EXPECT_EQ(end.theirs->text(FieldId::vanishesAfterTimePeriod_Seconds), "99");
        }
    }
}

// Values that the artifact cannot hold write nothing and ask nothing; a typed text that names one item is
// that item's choice before the check.
TEST(DocumentSave, RefusedValuesWriteNothingAndATypedNameIsPickedFirst) {
    test::FormFixture fixture;
    LiveCatalogue catalogue(fixture.globals());
    const Result<ArtifactForm> loaded =
        ArtifactForm::load({catalogue.tags()->artiDataAtIndex(test::kProtocolRow), test::kProtocolRow},
                           catalogue.tags(), catalogue.globals());
    ASSERT_TRUE(loaded) << loaded.error().message;
    ArtifactDocument document(*loaded);
    const TagEntry& projectile = catalogue.tags()->entry(field(FieldId::projectile).refersTo, 0);
    document.setReference(FieldId::projectile, {std::nullopt, projectile.tagId.chars()}); // typed, not picked
    document.setText(FieldId::vanishesAfterTimePeriod_Seconds, "70000");
    DocumentSave save(catalogue);
    WholeSaveLock lock(fixture.globals());
    const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local");
    ToldResolver resolver(ConflictAnswer::Overwrite);
    const DocumentSave::End end = save.save(
        document, lock, resolver, [](ArtifactForm) { ADD_FAILURE() << "nothing was written to show"; });

    EXPECT_EQ(end.kind, DocumentSave::End::Kind::Refused);
    ASSERT_EQ(end.errors.size(), 1u);
    EXPECT_EQ(end.errors[0].field, "vanishesAfterTimePeriod_Seconds");
    EXPECT_EQ(resolver.asked, 0);
    EXPECT_EQ(test::snapshotTree(fixture.install() / "local"), before);
    EXPECT_EQ(document.edited().referenceBox(FieldId::projectile).choice().picked, projectile.tagId);
    EXPECT_TRUE(document.isModified());
}

// The document's own write comes back from the live catalogue as its own: the catalogue reads the file
// written once, at the save, and the watch's report of that write is not read again as another program's
// change, nor does it touch the document shown.
TEST(DocumentSave, ItsOwnWriteComesBackFromTheCatalogueAsItsOwn) {
    test::FormFixture fixture;
    LiveCatalogue catalogue(fixture.globals());
    const Result<ArtifactForm> loaded =
        ArtifactForm::load({catalogue.tags()->artiDataAtIndex(test::kProtocolRow), test::kProtocolRow},
                           catalogue.tags(), catalogue.globals());
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto document = std::make_unique<ArtifactDocument>(*loaded);
    document->setText(FieldId::vanishesAfterTimePeriod_Seconds, "7");
    QSignalSpy reads(&catalogue, &LiveCatalogue::aboutToChange);

    DocumentSave save(catalogue);
    WholeSaveLock lock(fixture.globals());
    ToldResolver resolver(ConflictAnswer::GiveUp);
    const DocumentSave::End end = save.save(*document, lock, resolver, [&](ArtifactForm written) {
        document = std::make_unique<ArtifactDocument>(std::move(written));
    });
    ASSERT_EQ(end.kind, DocumentSave::End::Kind::Saved);
    const qsizetype readsAtTheSave = reads.size();
    QSignalSpy fieldChanges(document.get(), &ArtifactDocument::fieldChanged);
    test::waitForTheDisk();

    EXPECT_GE(readsAtTheSave, 1) << "the file written is read at the save";
    EXPECT_EQ(reads.size(), readsAtTheSave) << "the watch's report of the save was read again";
    EXPECT_EQ(fieldChanges.size(), 0);
    EXPECT_EQ(resolver.asked, 0);
}

// In the window, the save shows the file as written, and the catalogue's report of that write changes
// nothing that the window shows: the same document, no field shown anew, nothing told or asked.
TEST(DocumentSave, TheWindowsOwnWriteRebindsNothing) {
    test::EditorSession session;
    session.open(test::kProtocolRow);
    test::EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "7");
    const ArtifactDocument* edited = session.editor().document();

    session.answers = {QMessageBox::Save};
    ASSERT_TRUE(session.editor().settleUnsavedEdits());
    const ArtifactDocument* shown = session.editor().document();
    EXPECT_NE(shown, edited) << "the window shows the file as written";
    QSignalSpy fieldChanges(shown, &ArtifactDocument::fieldChanged);
    test::waitForTheDisk();

    EXPECT_EQ(session.editor().document(), shown);
    EXPECT_EQ(fieldChanges.size(), 0);
    EXPECT_FALSE(session.editor().hasUnsavedEdits());
    EXPECT_TRUE(session.notices.empty());
    EXPECT_TRUE(session.answers.empty());
}

} // namespace
} // namespace ae
