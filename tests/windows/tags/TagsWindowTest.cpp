// The tags window and "Show Artifacts Using This", from the tags window and from the editor's reference
// boxes, as the keyboard and a screen reader meet them; a reference box that names a missing tag says so.

#include "windows/tags/TagsWindow.h"

#include "demo/DemoInstall.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/editor/FieldBindings.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace ae {
namespace {

using test::EditorSession;
using test::kEmberLantern;
using test::kMossboundTome;

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// How many tags of the shown kind there are, filtered or not.
int tagCount(const TagsWindow& tags) {
    return static_cast<const QSortFilterProxyModel*>(tags.tagTable()->model())->sourceModel()->rowCount();
}

QString filterText(EditorSession& session) {
    return session.app().window()->findChild<QLineEdit*>("filterField")->text();
}

TEST(TagsWindow, ListsAKindsTagsWithTheirUsersAndOpensOrShowsThem) {
    EditorSession session;
    QAction* showTags = session.app().window()->findChild<QAction*>("actionShowTags");
    ASSERT_NE(showTags, nullptr);
    EXPECT_EQ(showTags->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    showTags->trigger();
    TagsWindow& tags = *session.app().tagsWindow();
    EXPECT_EQ(accessibleName(tags.kindBox()), "Kind");
    EXPECT_EQ(accessibleName(tags.tagTable()), "Tags");
    EXPECT_EQ(accessibleName(tags.usersTable()), "Artifacts using the tag");
    QStringList kinds;
    for (int i = 0; i < tags.kindBox()->count(); ++i) {
        kinds << tags.kindBox()->itemText(i);
    }
    EXPECT_EQ(kinds, (QStringList{"Collections", "Monsters", "Projectiles", "String Lists", "Artifacts"}));

    // The monsters: Tusked Crawler has one user, through the override.
    tags.kindBox()->setCurrentIndex(1);
    QAbstractItemModel& list = *tags.tagTable()->model();
    EXPECT_EQ(list.headerData(3, Qt::Horizontal).toString(), "Used By");
    int crawler = -1;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.index(row, 0).data().toString() == "Tusked Crawler") {
            crawler = row;
        }
    }
    ASSERT_GE(crawler, 0);
    EXPECT_EQ(list.index(crawler, 3).data().toInt(), 1);
    tags.tagTable()->selectRow(crawler);
    ASSERT_EQ(tags.usersTable()->rowCount(), 1);
    EXPECT_EQ(tags.usersTable()->item(0, 0)->text(), "Mossbound Tome (revised)");

    tags.usersTable()->setCurrentCell(0, 0);
    QTest::keyClick(tags.usersTable(), Qt::Key_Return);
    ASSERT_EQ(session.opened.size(), 1u);
    EXPECT_EQ(session.opened.back().row, kMossboundTome);

    std::unique_ptr<QMenu> menu = tags.tagMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    menu->actions().front()->trigger();
    EXPECT_EQ(filterText(session),
              QStringLiteral("uses=monster:\"%1\"").arg(list.index(crawler, 1).data().toString()));
    EXPECT_EQ(session.table().model()->rowCount(), 1);

    // A tag that nothing uses shows 0 and has no users.
    tags.kindBox()->setCurrentIndex(2);
    int unused = -1;
    for (int row = 0; row < tags.tagTable()->model()->rowCount() && unused < 0; ++row) {
        if (tags.tagTable()->model()->index(row, 3).data().toInt() == 0) {
            unused = row;
        }
    }
    ASSERT_GE(unused, 0);
    tags.tagTable()->selectRow(unused);
    EXPECT_EQ(tags.usersTable()->rowCount(), 0);
}

TEST(TagsWindow, TheFilterNarrowsTheTagsByNameOrTagIdCountsThemAndHandsOnToTheTags) {
    EditorSession session;
    session.app().showTags();
    TagsWindow& tags = *session.app().tagsWindow();
    const QAbstractItemModel& shown = *tags.tagTable()->model();
    const auto names = [&shown] {
        QStringList shownNames;
        for (int row = 0; row < shown.rowCount(); ++row) {
            shownNames << shown.index(row, 0).data().toString();
        }
        return shownNames;
    };
    const int collections = shown.rowCount();
    EXPECT_EQ(tags.countLabel()->text(), QStringLiteral("%1 tags").arg(collections));
    EXPECT_EQ(accessibleName(tags.filterField()), "Filter tags");

    tags.filterField()->setText("CAAC"); // a TagId, in another case
    EXPECT_EQ(names(), QStringList{"Cedar Keep"});
    EXPECT_EQ(tags.countLabel()->text(), QStringLiteral("1 of %1 tags").arg(collections));
    tags.filterField()->setText("  keep "); // a part of names, the blanks around it ignored
    const QStringList keeps = names();
    EXPECT_GT(keeps.size(), 1);
    EXPECT_LT(keeps.size(), collections);
    for (const QString& name : keeps) {
        EXPECT_TRUE(name.contains("Keep")) << name.toStdString();
    }
    tags.showKind(TagKind::Mons); // another kind, the same filter
    EXPECT_EQ(tags.filterField()->text(), "  keep ");
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(tags.countLabel()->text(), QStringLiteral("0 of %1 tags").arg(tagCount(tags)));
    tags.showKind(TagKind::Coll);

    // The keyboard: Ctrl+F to the filter, Down to its first tag, whose users show; Escape clears it.
    tags.activateWindow(); // focus and shortcuts need an active window
    ASSERT_TRUE(test::waitUntil([&tags] { return QApplication::activeWindow() == &tags; }));
    tags.kindBox()->setFocus();
    QTest::keySequence(&tags, QKeySequence::Find);
    ASSERT_EQ(QApplication::focusWidget(), tags.filterField());
    QTest::keyClicks(tags.filterField(), "cedar");
    EXPECT_EQ(tags.filterField()->text(), "cedar") << "Ctrl+F selects the text, and typing replaces it";
    QTest::keyClick(tags.filterField(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), tags.tagTable());
    ASSERT_EQ(tags.usersTable()->rowCount(), 1);
    EXPECT_EQ(tags.usersTable()->item(0, 0)->text(), "Ember Lantern");
    tags.showUsingAction()->trigger();
    EXPECT_EQ(filterText(session), "uses=collection:\"caac\"");
    QTest::keyClick(tags.filterField(), Qt::Key_Escape);
    EXPECT_TRUE(tags.filterField()->text().isEmpty());
    EXPECT_EQ(names().size(), collections);
}

TEST(TagsWindow, AReferenceBoxsMenuShowsTheArtifactsUsingItsTag) {
    EditorSession session;
    session.open(kEmberLantern); // its collection is Cedar Keep
    FieldBindings& bindings = *session.editor().bindings();
    std::unique_ptr<QMenu> menu = bindings.referenceMenu(FieldId::collection);
    QAction* show = menu->findChild<QAction*>("actionShowArtifactsUsing");
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isEnabled());
    show->trigger();
    EXPECT_EQ(filterText(session), "uses=collection:\"caac\"");
    EXPECT_EQ(session.table().model()->rowCount(), 1);

    // "No Tag" is no tag to look for.
    auto* projectile = session.editorControl<QComboBox>("projectile");
    projectile->setCurrentIndex(0);
    menu = bindings.referenceMenu(FieldId::projectile);
    EXPECT_FALSE(menu->findChild<QAction*>("actionShowArtifactsUsing")->isEnabled());
}

TEST(TagsWindow, AReferenceToAMissingTagNamesTheProblemOnHover) {
    demo::InstallModel model = demo::demoModel();
    demo::ArtifactValues values;
    values.projectile = TagId::fromText("gone");
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(values);
    EditorSession session(model);
    session.open(2);
    auto* projectile = session.editorControl<QComboBox>("projectile");
    EXPECT_EQ(projectile->toolTip(), "Projectile refers to gone, which no projectile of the catalogue has");
    const QString collectionTip = session.editorControl<QComboBox>("collection")->toolTip();
    session.open(kEmberLantern);
    EXPECT_NE(projectile->toolTip(), "Projectile refers to gone, which no projectile of the catalogue has");
    EXPECT_EQ(session.editorControl<QComboBox>("collection")->toolTip(), collectionTip)
        << "a box with a tag of the catalogue keeps its own tooltip";
}

} // namespace
} // namespace ae
