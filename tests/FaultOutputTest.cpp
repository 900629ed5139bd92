/*
 * Checks what an import does when its own report can no longer be written. A stream buffer that
 * refuses output from the first "Saved " line on is handed to the tool, which runs in this
 * process. The import must then stop before the next artifact, name what it saved and what it did
 * not, and exit with 1.
 */
#include "FaultHelpers.h"
#include "cli/ArtifactTool.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <streambuf>

namespace ae {
namespace {

// Output that takes everything until a line of "Saved PATH" begins, and nothing from then on: a disk that
// fills while an import saves.
class FullOnceSaving : public std::streambuf {
public:
    const std::string& taken() const { return taken_; }

protected:
    // Looks only at the start of each chunk, so "Saved " must open a write to be noticed.
    // Returning 0 for a longer chunk makes the stream set its badbit.
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        if (full_ || std::string_view(data, static_cast<std::size_t>(size)).starts_with("Saved ")) {
            full_ = true;
            return 0;
        }
        taken_.append(data, static_cast<std::size_t>(size));
        return size;
    }
    // The buffer has no put area, so single characters arrive here. They must fail too once it is
    // full.
    int_type overflow(int_type c) override {
        if (full_) {
            return traits_type::eof();
        }
        taken_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::string taken_;
    bool full_ = false;
};

TEST(FaultOutput, AnImportWhoseReportStopsSavesNothingMoreAndSaysWhatItSaved) {
    const test::LogCapture log;
    const test::InstallFixture install;
    const test::ToolResult exported = test::runToolHere({"--root", install.root(), "export"});
    nlohmann::ordered_json all = nlohmann::ordered_json::parse(exported.out);
    // Two changes are needed: the first is saved and its report fails, the second shows that
    // nothing more is saved.
    nlohmann::ordered_json changes = nlohmann::ordered_json::array({all[1], all[31]});
    changes[0]["effectModifiers"]["stone"] = "2";
    changes[1]["effectModifiers"]["stone"] = "2";
    const std::string text = changes.dump();
    test::writeFile(install / "import.json", Bytes(text.begin(), text.end()));
    const Bytes lastBefore = test::readFile(install / "local/artifacts/Lantern of Small Hours");

    FullOnceSaving full;
    std::ostream out(&full);
    std::ostringstream err;
    const std::string root = install.root();
    const std::string file = (install / "import.json").string();
    const char* argv[] = {"artifact-tool", "--root", root.c_str(), "import", file.c_str()};
    EXPECT_EQ(runArtifactTool(5, argv, out, err), 1);
    const std::vector<std::string> said = test::lines(err.str());
    ASSERT_EQ(said.size(), 2u) << err.str();
    // Glass Compass counts as saved although its "Saved" line was lost, because its file was
    // already written.
    EXPECT_EQ(said[0], "artifact-tool: import stopped: its report could not be written; saved: "
                       "local/artifacts/Glass Compass; not saved: #31 anew Lantern of Small Hours");
    EXPECT_EQ(said[1], "artifact-tool: standard output: the output could not be written");
    // The change to #31 was announced before the output filled up, so the import did reach it in
    // its report, though not in its saves.
    EXPECT_NE(full.taken().find("Changing #31 anew Lantern of Small Hours:"), std::string::npos)
        << full.taken();
    EXPECT_EQ(test::readFile(install / "local/artifacts/Lantern of Small Hours"), lastBefore);
}

} // namespace
} // namespace ae
