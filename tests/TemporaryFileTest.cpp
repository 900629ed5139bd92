// The save's temporary file: made beside its target under a hidden name of the save's pattern, and removed
// when it goes unless it was put in place, by whichever object holds it after a move.

#include "platform/TemporaryFile.h"

#include "platform/SaveTemporaryName.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace ae {
namespace {

TEST(TemporaryFile, IsMadeOpenInItsFolderUnderAHiddenSaveName) {
    const test::TempDir dir;
    const Result<TemporaryFile> temporary = TemporaryFile::makeIn(dir.str(), "target");
    ASSERT_TRUE(temporary) << temporary.error().message;
    EXPECT_TRUE(temporary->file().isOpen());
    const fs::path path = temporary->path();
    EXPECT_TRUE(isSaveTemporaryName(path.filename().string())) << path;
    EXPECT_TRUE(fs::equivalent(path.parent_path(), dir.path())) << path;
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(TemporaryFile, IsRemovedWhenItGoesUnlessKeptAndOnlyByItsLastHolder) {
    const test::TempDir dir;
    std::string removed;
    std::string kept;
    {
        Result<TemporaryFile> first = TemporaryFile::makeIn(dir.str(), "target");
        Result<TemporaryFile> second = TemporaryFile::makeIn(dir.str(), "target");
        ASSERT_TRUE(first && second);
        removed = first->path();
        kept = second->path();
        EXPECT_TRUE(second->close());
        second->keep();
        { const TemporaryFile holder(std::move(*first)); }
        EXPECT_FALSE(fs::exists(removed));  // by the holder it was moved to
        test::writeFile(removed, Bytes{1}); // the moved-from object must leave a file of that name alone
    }
    EXPECT_TRUE(fs::exists(removed));
    EXPECT_TRUE(fs::exists(kept));
}

TEST(TemporaryFile, AFolderThatCannotHoldOneNamesTheTargetTheFolderAndTheReason) {
    const test::TempDir dir;
    const std::string missing = (dir.path() / "missing").string();
    const Result<TemporaryFile> temporary = TemporaryFile::makeIn(missing, "the target");
    ASSERT_FALSE(temporary);
    const std::string prefix =
        "Could not write the target: cannot make a temporary file in " + missing + ": ";
    EXPECT_TRUE(temporary.error().message.starts_with(prefix)) << temporary.error().message;
    EXPECT_GT(temporary.error().message.size(), prefix.size()); // the system's words follow
#ifndef _WIN32
    EXPECT_EQ(temporary.error().message, prefix + "No such file or directory");
#endif
}

} // namespace
} // namespace ae
