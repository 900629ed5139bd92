#pragma once

#include "artifact/ArtifactSave.h"
#include "artifact/SaveProtocol.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ae::test {

// The save protocol as one table: what another program did to the file of the demo's added artifact ("anew",
// row 31) after it was loaded and its check box "cannotBeHolstered" ticked, the answer given, and what the
// disk holds afterwards. The core's tests run it through a resolver that gives the answer, the window's
// through the window's questions.
struct SaveProtocolCase {
    enum class Other { ChangesTheTimer, RemovesTheFile, PutsAnotherArtifactThere };
    const char* what;
    Other other;
    ConflictAnswer answer;
    SaveEnd::Kind end;
    const char* written; // the file written, from local/artifacts; empty when nothing was written
    bool tickKept;       // the file written holds the tick
    bool theirTimerKept; // the file written holds the other program's timer of 99
};

inline const std::vector<SaveProtocolCase>& saveProtocolCases() {
    using Other = SaveProtocolCase::Other;
    using Kind = SaveEnd::Kind;
    static const std::vector<SaveProtocolCase> cases = {
        {"changed, apply my changes", Other::ChangesTheTimer, ConflictAnswer::ApplyMyChanges, Kind::Saved,
         "Lantern of Small Hours", true, true},
        {"changed, overwrite", Other::ChangesTheTimer, ConflictAnswer::Overwrite, Kind::Saved,
         "Lantern of Small Hours", true, false},
        {"changed, reload", Other::ChangesTheTimer, ConflictAnswer::Reload, Kind::Reload, "", false, false},
        {"changed, give up", Other::ChangesTheTimer, ConflictAnswer::GiveUp, Kind::GaveUp, "", false, false},
        {"gone, save as a new file", Other::RemovesTheFile, ConflictAnswer::SaveAsNewFile, Kind::Saved,
         "Lantern of Small Hours", true, false},
        {"gone, reload", Other::RemovesTheFile, ConflictAnswer::Reload, Kind::Reload, "", false, false},
        {"another artifact's now, save as a new file", Other::PutsAnotherArtifactThere,
         ConflictAnswer::SaveAsNewFile, Kind::Saved, "Lantern of Small Hours (anew)", true, false},
        {"another artifact's now, give up", Other::PutsAnotherArtifactThere, ConflictAnswer::GiveUp,
         Kind::GaveUp, "", false, false},
    };
    return cases;
}

inline constexpr std::int32_t kProtocolRow = 31;
inline constexpr const char* kProtocolFile = "local/artifacts/Lantern of Small Hours";

// What the other program of a case does to the file.
inline void actAsTheOtherProgram(const FormFixture& fixture, SaveProtocolCase::Other other) {
    const std::filesystem::path file = fixture.install() / kProtocolFile;
    switch (other) {
    case SaveProtocolCase::Other::ChangesTheTimer: {
        ArtifactForm theirs = fixture.load(kProtocolRow);
        theirs.setText(FieldId::vanishesAfterTimePeriod_Seconds, "99");
        ASSERT_TRUE(test::saveAsLoaded(theirs, fixture.globals()));
        break;
    }
    case SaveProtocolCase::Other::RemovesTheFile:
        std::filesystem::remove(file);
        break;
    case SaveProtocolCase::Other::PutsAnotherArtifactThere:
        writeFile(file, looseFile(TagKind::Arti, "Intruder", TagId::fromText("zzzz")));
        break;
    }
}

// The resolver of a case, for the case's install.
using ResolverFor = std::function<std::unique_ptr<ConflictResolver>(FormFixture& fixture)>;

// Runs a case: the artifact loaded and edited, the other program's act, the save through the resolver;
// checks how the save ended and what the disk holds.
inline void runSaveProtocolCase(const SaveProtocolCase& c, const ResolverFor& resolverFor) {
    SCOPED_TRACE(c.what);
    FormFixture fixture;
    const std::unique_ptr<ConflictResolver> resolver = resolverFor(fixture);
    ArtifactForm mine = fixture.load(kProtocolRow);
    mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
    actAsTheOtherProgram(fixture, c.other);
    const std::filesystem::path folder = fixture.install() / "local/artifacts";
    const TreeSnapshot before = snapshotTree(folder);

    Result<InstallLock> lock = InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience);
    ASSERT_TRUE(lock) << lock.error().message;
    HeldLock held(*lock);
    const Result<SaveEnd> end =
        saveResolvingConflicts(PendingSave::of(mine), fixture.globals(), held, *resolver);
    ASSERT_TRUE(end) << end.error().message;
    EXPECT_EQ(end->kind, c.end);
    if (std::string(c.written).empty()) {
        EXPECT_EQ(snapshotTree(folder), before) << "something was written";
        return;
    }
    EXPECT_EQ(fixture.globals().relativeToRoot(end->path), std::string("local/artifacts/") + c.written);
    fixture.rereadCatalogue();
    for (std::int32_t row = 0; row < fixture.catalogue()->artiHeaderLength(); ++row) {
        const TagEntry& entry = fixture.catalogue()->entry(TagKind::Arti, static_cast<std::size_t>(row));
        if (entry.isLocal() && entry.path() == end->path) {
            const ArtifactForm saved = fixture.load(row);
            EXPECT_EQ(saved.check(FieldId::cannotBeHolstered) == CheckState::On, c.tickKept);
            EXPECT_EQ(saved.text(FieldId::vanishesAfterTimePeriod_Seconds) == "99", c.theirTimerKept);
            return;
        }
    }
    ADD_FAILURE() << "the catalogue does not list " << end->path;
}

} // namespace ae::test
