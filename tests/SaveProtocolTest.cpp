// The save protocol: what each answer to another program's change writes, through a resolver that answers as
// told and through artifact-tool's, which reads the disk again and applies its edits anew.

#include "artifact/ArtifactMerge.h"
#include "cli/ReapplyingResolver.h"
#include "platform/SafeFileWriter.h"
#include "support/SaveProtocolCases.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

// Answers every conflict as told; Apply My Changes merges the edits onto the file found, as the window does.
class ScriptedResolver final : public ConflictResolver {
public:
    explicit ScriptedResolver(ConflictAnswer answer) : answer_(answer) {}
    bool asksAPerson() const override { return true; }
    ConflictAnswer answer(const DiskConflict&, const PendingSave&, const ArtifactForm*) override {
        return answer_;
    }
    Result<std::optional<PendingSave>> applyMyChanges(const DiskConflict&, const PendingSave& pending,
                                                      const ArtifactForm* theirs) override {
        ArtifactForm merged = withEditsOnto(pending.base, pending.edited, *theirs);
        SaveExpectation expected = SaveExpectation::asLoaded(merged);
        return std::optional<PendingSave>(PendingSave{std::move(merged), *theirs, std::move(expected)});
    }

private:
    ConflictAnswer answer_;
};

TEST(SaveProtocol, EachAnswerWritesWhatItSays) {
    for (const test::SaveProtocolCase& c : test::saveProtocolCases()) {
        test::runSaveProtocolCase(
            c, [&](test::FormFixture&) { return std::make_unique<ScriptedResolver>(c.answer); });
    }
}

// artifact-tool's resolver answers every change by applying the edits anew to the disk as it is now: the rows
// of the table whose answer is Apply My Changes.
TEST(SaveProtocol, TheToolsResolverAppliesItsEditsAnewAndGivesUpOnAFileThatKeepsChanging) {
    for (const test::SaveProtocolCase& c : test::saveProtocolCases()) {
        if (c.answer != ConflictAnswer::ApplyMyChanges) {
            continue;
        }
        test::runSaveProtocolCase(c, [](test::FormFixture& fixture) {
            return std::make_unique<ReapplyingResolver>([&fixture]() -> Result<std::optional<PendingSave>> {
                fixture.rereadCatalogue();
                ArtifactForm again = fixture.load(test::kProtocolRow);
                again.setCheck(FieldId::cannotBeHolstered, CheckState::On);
                return std::optional<PendingSave>(PendingSave::of(std::move(again)));
            });
        });
    }

    // A program that skips the lock and changes the file during every save: three saves, then none.
    const test::FormFixture fixture;
    ArtifactForm mine = fixture.load(test::kProtocolRow);
    mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
    ArtifactForm theirs = fixture.load(test::kProtocolRow);
    int saves = 0;
    setWriteStageHookForTests([&](WriteStage stage, const std::string&) {
        if (stage == WriteStage::Flushed) {
            theirs.setText(FieldId::vanishesAfterTimePeriod_Seconds, std::to_string(100 + ++saves));
            test::writeFile(fixture.install() / test::kProtocolFile, *theirs.assembleFile());
        }
    });
    ReapplyingResolver resolver([&]() -> Result<std::optional<PendingSave>> {
        ArtifactForm again = *formLoadedFrom(mine.loaded(), mine.loaded().file().path);
        again.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        return std::optional<PendingSave>(PendingSave::of(std::move(again)));
    });
    Result<InstallLock> lock = InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience);
    ASSERT_TRUE(lock);
    HeldLock held(*lock);
    const Result<SaveEnd> end =
        saveResolvingConflicts(PendingSave::of(mine), fixture.globals(), held, resolver);
    setWriteStageHookForTests({});
    ASSERT_TRUE(end) << end.error().message;
    EXPECT_EQ(end->kind, SaveEnd::Kind::GaveUp);
    EXPECT_EQ(saves, ReapplyingResolver::kAttempts);
}

} // namespace
} // namespace ae
