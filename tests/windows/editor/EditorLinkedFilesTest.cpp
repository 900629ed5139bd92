// Loose files that are links, as mod managers put them in place: a file in the mod's own folder, linked into
// "local/artifacts", and changed later through that other name, which the watch of the install does not
// report. A save must still know the TagId that each loose file holds, the list must follow the change, and
// a save of the link puts a file of its own in the link's place, leaving the mod's file as it is.

#include "codec/Text.h"
#include "support/CatalogueComparison.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::EditorSession;

// POSIX only: links.
#ifndef _WIN32

enum class Link { Hard, Symbolic };
enum class Saved {
    FirstSave, // Ember Lantern, an archive artifact, whose TagId the mod's file takes
    LinkItself // the mod's own artifact, loaded through the link
};
enum class Changed {
    BeforeTheOpen, // then the user comes back to the editor, which becomes the active application
    DuringTheEdit,
};

// The loose files of "local/artifacts" that hold `tagId`.
std::vector<std::string> filesHolding(EditorSession& session, const std::string& tagId) {
    std::vector<std::string> found;
    for (const fs::directory_entry& file : fs::directory_iterator(session / "local/artifacts")) {
        const Bytes bytes = test::readFile(file.path());
        if (bytes.size() >= 44 && std::string(bytes.begin() + 40, bytes.begin() + 44) == tagId) {
            found.push_back(file.path().filename().string());
        }
    }
    return found;
}

void comeBackToTheEditor() {
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

testing::AssertionResult catalogueIsTheDisks(EditorSession& session) {
    Tags fresh(session.fixture().globals());
    fresh.ReadTagHeaders();
    return test::sameContents(session.app().tagHeaders(), fresh);
}

TEST(EditorLinkedFiles, AChangeThroughTheLinksOtherNameIsSeenAndTheSaveReplacesTheLinkAlone) {
    struct Case {
        const char* what;
        Link link;
        Saved saved;
        Changed changed;
    };
    const Case cases[] = {
        {"hard link, a first save, changed during the edit", Link::Hard, Saved::FirstSave,
         Changed::DuringTheEdit},
        {"symbolic link, a first save, changed during the edit", Link::Symbolic, Saved::FirstSave,
         Changed::DuringTheEdit},
        {"hard link, a first save, changed before the open", Link::Hard, Saved::FirstSave,
         Changed::BeforeTheOpen},
        {"symbolic link, a first save, changed before the open", Link::Symbolic, Saved::FirstSave,
         Changed::BeforeTheOpen},
        {"hard link, saved itself, changed during the edit", Link::Hard, Saved::LinkItself,
         Changed::DuringTheEdit},
        {"symbolic link, saved itself, changed during the edit", Link::Symbolic, Saved::LinkItself,
         Changed::DuringTheEdit},
        {"hard link, saved itself, changed before the open", Link::Hard, Saved::LinkItself,
         Changed::BeforeTheOpen},
        {"symbolic link, saved itself, changed before the open", Link::Symbolic, Saved::LinkItself,
         Changed::BeforeTheOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        const fs::path staged = session / "mods/Mod Lantern.tag";
        const fs::path linked = session / "local/artifacts/Mod 1";
        test::writeFile(staged, test::looseFile(TagKind::Arti, "Mod Lantern", TagId::fromText("zmod")));
        if (c.link == Link::Hard) {
            fs::create_hard_link(staged, linked);
        } else {
            fs::create_symlink(staged, linked);
        }
        ASSERT_TRUE(test::waitUntil([&] {
            return session.app()
                .tagHeaders()
                .firstEntryWithTagId(TagKind::Arti, TagId::fromText("zmod"))
                .has_value();
        })) << "the link was never listed";
        const int modRow = static_cast<int>(
            *session.app().tagHeaders().firstEntryWithTagId(TagKind::Arti, TagId::fromText("zmod")));

        // What the mod's file holds after the other program's change: for a first save, Ember Lantern's
        // TagId; otherwise a name of its own.
        const std::string tagId = c.saved == Saved::FirstSave ? "aaaa" : "zmod";
        const Bytes theirs = test::looseFile(TagKind::Arti, "Mod Lantern Renamed", TagId::fromText(tagId));
        const int row = c.saved == Saved::FirstSave ? test::kEmberLantern : modRow;
        test::waitForTheFileClockToTick(staged.parent_path());
        if (c.changed == Changed::BeforeTheOpen) {
            test::writeFile(staged, theirs);
            comeBackToTheEditor();
            EXPECT_EQ(session.table().model()->index(row, 0).data().toString().toStdString(),
                      "Mod Lantern Renamed")
                << "the list did not follow the change";
            EXPECT_TRUE(catalogueIsTheDisks(session));
        }
        session.open(row);
        QCheckBox* holster = session.editorControl<QCheckBox>("cannotBeHolstered");
        const bool ticked = !holster->isChecked();
        holster->click();
        if (c.changed == Changed::DuringTheEdit) {
            test::writeFile(staged, theirs);
            session.answers = {QMessageBox::Apply}; // Apply My Changes
        }
        session.editorControl<QPushButton>("saveChangesButton")->click();

        ASSERT_EQ(session.questions.size(), c.changed == Changed::DuringTheEdit ? 1u : 0u);
        if (!session.questions.empty()) {
            EXPECT_EQ(session.questions[0].title, "Changed on Disk");
        }
        EXPECT_FALSE(session.editorWindow().isVisible()) << "not saved";
        EXPECT_EQ(filesHolding(session, tagId), std::vector<std::string>{"Mod 1"})
            << "a second file was made";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(linked))) << "the link was written through";
        EXPECT_EQ(fs::hard_link_count(linked), 1u);
        EXPECT_EQ(test::readFile(staged), theirs) << "the mod's own file changed";

        // The edit is in the file that the game uses: the one whose entry the catalogue shows.
        session.fixture().rereadCatalogue();
        const ArtifactForm now = session.fixture().load(row);
        EXPECT_EQ(now.loaded().file().path, linked.string());
        EXPECT_EQ(now.check(FieldId::cannotBeHolstered) == CheckState::On, ticked);
        EXPECT_EQ(untilFirstNul(now.loaded().record().stringName()), "Mod Lantern Renamed");
        test::waitForTheDisk();
        EXPECT_TRUE(catalogueIsTheDisks(session));
    }
}

#endif

} // namespace
} // namespace ae
