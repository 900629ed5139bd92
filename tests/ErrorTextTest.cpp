/*
 * Provokes real errors on a demo install and checks each in three ways: the English message, the
 * templates it was built from, and that filling those templates again gives the same English. Each
 * case has a function that damages the install or passes a bad value and returns the resulting
 * Error. The loop then runs all cases through the same checks, with the install's root replaced by
 * ROOT so that the expected texts can be constants. The helpers for the second and third check
 * both walk a template's arguments recursively.
 */
#include "artifact/ArtifactSave.h"
#include "artifact/DiskConflict.h"
#include "artifact/NewArtifact.h"
#include "platform/WriteFailure.h"
#include "support/DemoRows.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::FormFixture;
using test::kEmberLantern;
using test::kLanternFile;
using test::kLanternOfHours;

// A template as "TEXT{ARGUMENT, ...}": a plain argument quoted, a nested one with its context in brackets
// when it names one.
std::string chainOf(const TextTemplate& filledFrom) {
    // The null test comes first because a std::string cannot be built from a null pointer. A
    // template with a context and no arguments comes out as "[ae::TagKind]artifact{}".
    std::string chain = filledFrom.context != nullptr ? "[" + std::string(filledFrom.context) + "]" : "";
    chain += std::string(filledFrom.text) + "{";
    for (std::size_t i = 0; i < filledFrom.arguments.size(); ++i) {
        const TemplateArgument& argument = filledFrom.arguments[i];
        // Quotes mark what a translation leaves alone, and their absence marks a nested template:
        // %2 of a failed write shows as cannot keep the old file's bytes past %1{'232'}, with only
        // the number quoted.
        chain += (i == 0 ? "" : ", ") + (argument.nested() != nullptr ? chainOf(*argument.nested())
                                                                      : "'" + argument.english() + "'");
    }
    return chain + "}";
}

// The English again, filled from the templates alone, as a window fills its translations.
std::string refilled(const TextTemplate& filledFrom) {
    // A nested template is filled completely before its text goes into the outer one. The
    // recursion ends at templates whose arguments are all plain.
    return filledTemplate(filledFrom.text, filledFrom.arguments, [](const TemplateArgument& argument) {
        return argument.nested() != nullptr ? refilled(*argument.nested()) : argument.english();
    });
}

// The search starts from the beginning after each replacement, so it ends only if `root` is not
// empty and does not occur within "ROOT" itself. The root of an install, a full path, meets both.
std::string withoutRoot(std::string text, const std::string& root) {
    for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root)) {
        text.replace(at, root.size(), "ROOT");
    }
    return text;
}

// Errors made as the save, the load and the new artifact make them, and the catalogue's reason for an archive
// cut short, keep their English as it always was, and what it was filled from, layer by layer: a window
// translates each layer and leaves the paths, numbers and the system's own words as they are.
TEST(ErrorText, LayeredErrorsKeepTheirEnglishAndTheTemplatesOfEachLayer) {
    struct Case {
        const char* what;
        // Gets the fixture to change as it likes before it makes the error.
        std::function<Error(FormFixture&)> make;
        // Expected with the install's root already replaced by ROOT, as is the chain below.
        const char* message;
        const char* chain;
    };
    const Case cases[] = {
        {"a save where local/artifacts is a file",
         [](FormFixture& fixture) {
             // Loaded while the folder is still intact, so that the save is the step that meets
             // the file in its place.
             const ArtifactForm form = fixture.load(kEmberLantern);
             fs::remove_all(fixture.install() / "local/artifacts");
             test::writeFile(fixture.install() / "local/artifacts", Bytes{1, 2, 3});
             return test::saveAsLoaded(form, fixture.globals()).error();
         },
         "Could not write to ROOT/local/artifacts: it is a file, not a folder",
         "Could not write to %1: %2{'ROOT/local/artifacts', [ae::Error]it is a file, not a folder{}}"},
        {"a load of a loose file cut short",
         [](FormFixture& fixture) {
             const fs::path file = fixture.install() / kLanternFile;
             Bytes cut = test::readFile(file);
             // 100 bytes hold the 64 of the tag header and 36 of the definition's 168, which are
             // the numbers in the message.
             cut.resize(100);
             test::writeFile(file, cut);
             return fixture.tryLoad(kLanternOfHours).error();
         },
         "ROOT/local/artifacts/Lantern of Small Hours: the artifact definition at offset 64 needs 168 bytes, "
         "but the file holds only 36 there",
         "%1: the artifact definition at offset %2 needs %3 bytes, but the file holds only %4 "
         "there{'ROOT/local/"
         "artifacts/Lantern of Small Hours', '64', '168', '36'}"},
        {"a step of a write, with the system's words",
         [](FormFixture& fixture) {
             return writeFailure(fixture.install().root() + "/x", writeStep::keepTail(232), "Disk full");
         },
         "Could not write ROOT/x: cannot keep the old file's bytes past 232: Disk full",
         "Could not write %1: %2: %3{'ROOT/x', cannot keep the old file's bytes past %1{'232'}, 'Disk "
         "full'}"},
        {"a folder where the loaded file was",
         [](FormFixture& fixture) {
             const fs::path file = fixture.install() / kLanternFile;
             // The form must be loaded before its file gives way to a folder: it keeps the file's
             // state at loading, which is then compared with what stands at the path now.
             const ArtifactForm form = fixture.load(kLanternOfHours);
             fs::remove(file);
             fs::create_directory(file);
             Result<LooseFileNow> now = readLooseFileNow(file.string());
             return DiskConflict::between(form.loaded().file(), file.string(), std::move(*now))->reason;
         },
         "a folder, not a file, stands there now", "%1, stands there now{[ae::Error]a folder, not a file{}}"},
        {"an archive cut short, as the catalogue says it",
         [](FormFixture& fixture) {
             const Globals globals = fixture.globals();
             // Cuts exactly after the third block, so 3 of the 31 blocks are whole and none is
             // partly there.
             fs::resize_file(globals.archivePath(TagKind::Arti),
                             globals.headerStart(TagKind::Arti) + 3 * Globals::kHeaderBlockSize);
             const CatalogueProblem problem = fixture.install().readCatalogue().problems().front();
             // Uses the reason alone, as describe() would put the archive's path in front of it.
             return Error{problem.reason, problem.reasonTemplate};
         },
         "ends inside the artifact header table: it holds 3 of its 31 blocks",
         "ends inside the %1 header table: it holds %2 of its %3 blocks{[ae::TagKind]artifact{}, '3', '31'}"},
        {"a new artifact's TagId that another holds",
         [](FormFixture& fixture) {
             // "aaaa" already belongs to Ember Lantern at row 0. The description of that holder is
             // a nested template with the kind's noun nested in it again, so this case has three
             // layers.
             return planNewArtifact(*fixture.catalogue(), kLanternOfHours, "Copy", "aaaa").error();
         },
         "the TagId \"aaaa\" is taken by the artifact #0 aaaa Ember Lantern",
         "the TagId \"%1\" is taken by %2{'aaaa', the %1 #%2 %3 %4{[ae::TagKind]artifact{}, '0', 'aaaa', "
         "'Ember "
         "Lantern'}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new install for each case, since the cases damage theirs.
        FormFixture fixture;
        const Error error = c.make(fixture);
        const std::string root = fixture.install().root();
        EXPECT_EQ(withoutRoot(error.message, root), c.message);
        // Has to stop the test here: chainOf and refilled both read the text and could not work
        // with null.
        ASSERT_NE(error.textTemplate.text, nullptr);
        EXPECT_EQ(withoutRoot(chainOf(error.textTemplate), root), c.chain);
        // Compared with the message as it came, since the refilled text also holds the real root
        // and not ROOT.
        EXPECT_EQ(refilled(error.textTemplate), error.message);
    }
}

} // namespace
} // namespace ae
