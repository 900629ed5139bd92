#include "artifact/ArtifactForm.h"
#include "artifact/SafeFileName.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::FormFixture;

std::vector<std::string> hiddenFiles(const fs::path& folder) {
    std::vector<std::string> hidden;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with('.')) {
            hidden.push_back(entry.path().filename().string());
        }
    }
    return hidden;
}

TEST(ArtifactSave, AnArchiveArtifactBecomesALooseFileThatTheCatalogueLists) {
    FormFixture fixture;
    const ArtifactForm form = fixture.load(0);
    test::LogCapture log;
    const Result<std::string> saved = form.saveChanges(fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(*saved, fixture.globals().LOCAL() + "/artifacts/Ember Lantern");
    EXPECT_EQ(test::readFile(*saved), *form.assembleFile());
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Successfuly wrote to file"});
    EXPECT_TRUE(hiddenFiles(fixture.install() / "local/artifacts").empty());

    fixture.rereadCatalogue();
    const TagEntry& entry = fixture.catalogue()->entry(TagKind::Arti, 0);
    EXPECT_TRUE(entry.isLocal());
    EXPECT_EQ(entry.path(), *saved);
    // Its header is the archive's block, unchanged, so the catalogue reads the same name and TagId.
    EXPECT_EQ(fixture.load(0).ArtiHeadData(), form.ArtiHeadData());
    // The form loaded before that save expected no loose file: saving it again would write over one that it
    // never saw, so it is refused, and the file keeps what the first save wrote.
    const Result<std::string> again = form.saveChanges(fixture.globals());
    ASSERT_FALSE(again);
    EXPECT_NE(again.error().message.find("local/artifacts/Ember Lantern was changed by another program"),
              std::string::npos)
        << again.error().message;
    EXPECT_EQ(test::readFile(*saved), *form.assembleFile());
}

TEST(ArtifactSave, ALongerFileKeepsItsTailAndPermissions) {
    const FormFixture fixture;
    const fs::path file = fixture.install() / "local/artifacts/Lantern of Small Hours";
    Bytes contents = test::readFile(file);
    const Bytes tail{9, 8, 7, 6, 5};
    contents.insert(contents.end(), tail.begin(), tail.end());
    test::writeFile(file, contents);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ArtifactForm form = fixture.load(31);
    form.setText(Number::VanishSeconds, "77");
    ASSERT_TRUE(form.saveChanges(fixture.globals()));
    const Bytes written = test::readFile(file);
    ASSERT_EQ(written.size(), 237u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 232), *form.assembleFile());
    EXPECT_EQ(Bytes(written.begin() + 232, written.end()), tail);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ArtifactSave, MissingFoldersAreMade) {
    demo::InstallModel model = test::archivesOnlyModel();
    const FormFixture fixture(model);
    const Result<std::string> saved = fixture.load(4).saveChanges(fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(fs::file_size(*saved), 232u);
}

TEST(ArtifactSave, SafeFileNames) {
    struct Case {
        std::string name;
        std::string file;
    };
    const Case cases[] = {
        {"Ember Lantern", "Ember Lantern"},
        {std::string("Lamp\0junk", 9), "Lamp"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there\x7F", "tab_here_"},
        {".hidden", "_hidden"},
        {"..", "__"},
        {".", "_"},
        {" padded ", "_padded_"},
        {"trailing.", "trailing_"},
        {"CON", "_CON"},
        {"con.txt", "_con.txt"},
        {"Lpt9", "_Lpt9"},
        {"COM0", "COM0"},
        {"CONSOLE", "CONSOLE"},
        {"No Tag", "No Tag"},
        {"", "artifact-61616161"},
        {std::string(32, '\0'), "artifact-61616161"},
        {std::string(32, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safeFileName(c.name, TagId::fromText("aaaa")), c.file) << c.name;
    }
    for (unsigned byte = 1; byte < 256; ++byte) {
        const std::string name =
            safeFileName(std::string(1, static_cast<char>(byte)), TagId::fromText("aaaa"));
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_FALSE(name.empty());
    }
    EXPECT_EQ(safeTagIdText(TagId::fromText("a/b\x01")), "a_b_");
}

TEST(ArtifactSave, NeverWritesOverAFileThatHoldsAnotherArtifact) {
    const FormFixture fixture;
    const fs::path folder = fixture.install() / "local/artifacts";
    const Bytes other = test::looseFile(TagKind::Arti, "Someone Else", TagId::fromText("else"));
    test::writeFile(folder / "Ember Lantern", other);
    const ArtifactForm form = fixture.load(0);

    const Result<std::string> first = form.saveChanges(fixture.globals());
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(fs::path(*first).filename(), "Ember Lantern (aaaa)");
    EXPECT_EQ(test::readFile(folder / "Ember Lantern"), other);

    fs::remove(*first);
    fs::create_directory(folder / "Ember Lantern (aaaa)");
    test::writeFile(folder / "Ember Lantern (aaaa) 2", Bytes(43, 'a')); // too short to be this artifact
    const Result<std::string> next = form.saveChanges(fixture.globals());
    ASSERT_TRUE(next);
    EXPECT_EQ(fs::path(*next).filename(), "Ember Lantern (aaaa) 3");
}

TEST(ArtifactSave, ALinkedLooseFileIsReplacedThroughTheLink) {
    FormFixture fixture;
    const fs::path folder = fixture.install() / "local/artifacts";
    const fs::path real = fixture.install() / "elsewhere/real file";
    fs::create_directories(real.parent_path());
    fs::rename(folder / "Lantern of Small Hours", real);
    fs::create_symlink(real, folder / "Lantern of Small Hours");
    fixture.rereadCatalogue();

    ArtifactForm form = fixture.load(31);
    form.setText(Number::VanishSeconds, "4321");
    const Result<std::string> saved = form.saveChanges(fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_TRUE(fs::is_symlink(folder / "Lantern of Small Hours"));
    EXPECT_EQ(readBig16(test::readFile(real), 114), 4321);
}

} // namespace
} // namespace ae
