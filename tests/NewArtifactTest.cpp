#include "artifact/NewArtifact.h"

#include "artifact/InstallLock.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

// The demo install with extra string lists that hold the given TagIds: a TagId of any kind is taken.
demo::InstallModel withStringListTagIds(const std::vector<std::string>& ids) {
    demo::InstallModel model = demo::demoModel();
    for (const std::string& id : ids) {
        model.looseFiles.push_back(
            {"local/string lists/" + id, test::looseFile(TagKind::Stli, id, TagId::fromText(id))});
    }
    return model;
}

std::string freshFor(const test::FormFixture& fixture, std::string_view name) {
    const Result<TagId> id = freshTagId(*fixture.catalogue(), name);
    EXPECT_TRUE(id) << (id ? "" : id.error().message);
    return id ? id->chars() : std::string();
}

TEST(NewArtifact, AFreshTagIdReadsAsTheNameAndNoKindHoldsIt) {
    std::vector<std::string> taken = {"quic"};
    for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyz")) {
        taken.push_back(std::string("emb") + c); // every ending of "emb"
    }
    const test::FormFixture fixture(withStringListTagIds(taken));
    EXPECT_EQ(freshFor(fixture, "Quick Dart"), "qui0"); // "quic" is a string list's
    EXPECT_EQ(freshFor(fixture, "Ember Lantern"), "em00");
    EXPECT_EQ(freshFor(fixture, "Ox"), "ox00");           // padded
    EXPECT_EQ(freshFor(fixture, "\xC9t\xE9 #2"), "t200"); // letters and digits of ASCII only
    EXPECT_EQ(freshFor(fixture, "Quick Dart"), freshFor(fixture, "Quick Dart")); // the same every time
    EXPECT_EQ(freshFor(fixture, "Amber"), "ambe");
    EXPECT_EQ(freshFor(fixture, "caaa"), "caa0"); // the loose collection's TagId
}

TEST(NewArtifact, ThePlanIsTheSourceWithTheNewNameAndTagIdAndTheWriteNeverReplaces) {
    const test::FormFixture fixture;
    const Result<NewArtifactPlan> plan =
        planNewArtifact(*fixture.catalogue(), 3, "Ember Lantern", std::nullopt);
    ASSERT_TRUE(plan) << plan.error().message;
    const Bytes source = test::readFile(fixture.install() / "local/artifacts/Mossbound Tome (revised)");
    ASSERT_EQ(plan->contents.size(), 232u);
    for (std::size_t i = 0; i < 232; ++i) {
        if (i < 4 || (i >= 36 && i < 40) || i >= 44) {
            EXPECT_EQ(plan->contents[i], source[i]) << i;
        }
    }
    EXPECT_EQ(std::string(plan->contents.begin() + 4, plan->contents.begin() + 36),
              std::string("Ember Lantern") + std::string(19, '\0'));
    EXPECT_EQ(std::string(plan->contents.begin() + 40, plan->contents.begin() + 44), "embe");

    // Under the name of an archive artifact the file is the name's. A second time the TagId is the first
    // file's, which the plan's catalogue does not know: nothing is written, and nothing replaced.
    const Result<InstallLock> lock = InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience);
    ASSERT_TRUE(lock);
    const Result<std::string> first = writeNewArtifact(*plan, fixture.catalogue(), *lock);
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(fixture.globals().relativeToRoot(*first), "local/artifacts/Ember Lantern");
    const Result<std::string> second = writeNewArtifact(*plan, fixture.catalogue(), *lock);
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().message.find("embe is taken by " + *first), std::string::npos)
        << second.error().message;
    EXPECT_FALSE(fs::exists(fixture.install() / "local/artifacts/Ember Lantern (embe)"));
    EXPECT_EQ(test::readFile(*first), plan->contents);
}

} // namespace
} // namespace ae
