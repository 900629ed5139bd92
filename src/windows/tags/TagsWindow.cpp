/*
 * Shows the tags of one kind above the artifacts that use the selected tag. The kind box leads to
 * showKind, which refills tagList_; shownTags_ filters that list for the view, and a change of the
 * current row leads to showUsers. Rows are therefore numbered in two ways, as shown and as in the
 * catalogue, and must be mapped between the two before an entry is read. The use tables may be
 * null, which leaves the lower list empty until tablesChanged is called. The window opens nothing
 * itself: it emits the tag or the artifact's catalogue row.
 */
#include "windows/tags/TagsWindow.h"

#include "windows/common/ClearButton.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ProblemText.h"
#include "windows/common/ScreenFit.h"
#include "windows/editor/NamedComboBoxAccessible.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

namespace {

// The kinds in the selector's order: those that references name first.
constexpr TagKind kShownKinds[] = {TagKind::Coll, TagKind::Mons, TagKind::Proj, TagKind::Stli, TagKind::Arti};

constexpr int kRowRole = Qt::UserRole + 1; // a user's catalogue row

// Used for both tables. One whole row can be selected at a time, which suits selectedTag and
// openSelectedUser, as they read the current row.
void setUpTable(QAbstractItemView& view) {
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setAlternatingRowColors(true);
}

} // namespace

TagsWindow::TagsWindow(const Tags& tags, LiveArtifactTables& tables, QWidget* parent)
    : QMainWindow(parent, Qt::Window), tags_(tags), tables_(tables), tagList_(tags),
      kindBox_(new QComboBox(this)), filterField_(new QLineEdit(this)), count_(new QLabel(this)),
      tagTable_(new QTableView(this)), usersTable_(new QTableWidget(this)),
      showUsing_(new QAction(tr("Show Artifacts Using T&his"), this)) {
    setObjectName(QStringLiteral("tagsWindow"));
    setWindowTitle(tr("Tags"));
    auto* contents = new QWidget(this);
    setCentralWidget(contents);
    auto* layout = new QVBoxLayout(contents);
    auto* kindLabel = new QLabel(tr("&Kind:"), this);
    kindLabel->setBuddy(kindBox_);
    kindBox_->setObjectName(QStringLiteral("kindBox"));
    kindBox_->setAccessibleName(tr("Kind"));
    NamedComboBoxAccessible::nameBox(*kindBox_); // read by its name, not by the kind it shows
    for (TagKind kind : kShownKinds) {
        // Item i stands for kShownKinds[i], which the slot of currentIndexChanged relies on; the
        // item's data is what showKind searches for.
        kindBox_->addItem(ProblemText::kindTitle(kind), static_cast<int>(kindIndex(kind)));
    }
    auto* choices = new QFormLayout;
    choices->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    choices->addRow(kindLabel, kindBox_);
    layout->addLayout(choices);

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(filterField_);
    filterField_->setObjectName(QStringLiteral("tagFilterField"));
    filterField_->setAccessibleName(tr("Filter tags"));
    filterField_->setPlaceholderText(tr("A part of a name or a TagId"));
    filterField_->setToolTip(tr("Filter by name or TagId (Ctrl+F; Escape clears it)"));
    filterField_->setClearButtonEnabled(true);
    nameClearButton(*filterField_);
    filterField_->installEventFilter(this); // Escape clears, Down goes to the tags
    choices->addRow(filterLabel, filterField_);

    auto* tagsLabel = new QLabel(tr("Ta&gs:"), this);
    tagsLabel->setBuddy(tagTable_);
    layout->addWidget(tagsLabel);
    tagTable_->setObjectName(QStringLiteral("tagTable"));
    tagTable_->setAccessibleName(tr("Tags"));
    setUpTable(*tagTable_);
    // The view sees the filter and not the list itself, so an index from the view needs
    // mapToSource before its row means a catalogue entry.
    shownTags_.setSourceModel(&tagList_);
    tagTable_->setModel(&shownTags_);
    tagTable_->verticalHeader()->setVisible(false);
    tagTable_->horizontalHeader()->setSectionResizeMode(TagListModel::NameColumn, QHeaderView::Stretch);
    tagTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tagTable_, 2);

    auto* usersLabel = new QLabel(tr("&Used by:"), this);
    usersLabel->setBuddy(usersTable_);
    layout->addWidget(usersLabel);
    usersTable_->setObjectName(QStringLiteral("usersTable"));
    usersTable_->setAccessibleName(tr("Artifacts using the tag"));
    setUpTable(*usersTable_);
    usersTable_->setColumnCount(3);
    usersTable_->setHorizontalHeaderLabels({tr("Name"), tr("TagId"), tr("Field")});
    usersTable_->verticalHeader()->setVisible(false);
    usersTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    usersTable_->installEventFilter(this); // Enter opens
    // Spare height is shared two to one between the tags and their users.
    layout->addWidget(usersTable_, 1);
    count_->setObjectName(QStringLiteral("tagCount"));
    statusBar()->addWidget(count_, 1);

    showUsing_->setObjectName(QStringLiteral("actionShowArtifactsUsing"));
    showUsing_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    showUsing_->setShortcutContext(Qt::WindowShortcut);
    // Added to the window itself, since a shortcut works through a widget that holds the action;
    // the context menu exists just while it is open.
    addAction(showUsing_);
    connect(showUsing_, &QAction::triggered, this, [this] {
        if (const std::optional<TagId> tag = selectedTag()) {
            emit showArtifactsUsing(tagList_.kind(), *tag);
        }
    });
    auto* find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        filterField_->setFocus(Qt::ShortcutFocusReason);
        filterField_->selectAll();
    });
    connect(filterField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Filtered before counting, because showCount reads how many rows are left.
        shownTags_.setFilterText(text);
        showCount();
    });
    auto* close = new QAction(this);
    close->setShortcuts(QKeySequence::Close);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    // Connected after the box was filled: adding the first item to an empty box already changes
    // its index, and showKind would have run before the tables were set up.
    connect(kindBox_, &QComboBox::currentIndexChanged, this,
            [this](int item) { showKind(kShownKinds[static_cast<std::size_t>(item)]); });
    // The menu is a temporary that lives until exec() returns, so it is deleted once the user has
    // chosen. The position comes in the viewport's coordinates, hence the mapping from there.
    connect(tagTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { tagMenu()->exec(tagTable_->viewport()->mapToGlobal(at)); });
    connect(usersTable_, &QTableWidget::cellDoubleClicked, this, &TagsWindow::openSelectedUser);
    // The box already stands at item 0, so this call fills the list directly instead of going
    // round through the box.
    showKind(kShownKinds[0]);
    resize(560, 520);
    ScreenFit::fitEachShowing(*this); // on a small screen, or at a large scale, Used By stays in sight
}

// Keeps box and list on the same kind, whichever of them changes first. Called with Proj while the
// box stands at item 0, it sets item 2; the box's signal calls it again with Proj, and this time
// the indexes agree and the list is filled.
void TagsWindow::showKind(TagKind kind) {
    const int item = kindBox_->findData(static_cast<int>(kindIndex(kind)));
    if (kindBox_->currentIndex() != item) {
        kindBox_->setCurrentIndex(item); // comes back here
        return;
    }
    tagList_.show(kind, tables_.tables());
    // Comes after the new rows are in, because the widths are measured from them.
    fitNarrowColumns();
    showCount();
    // The selection model is the view's; it lives as long as the view keeps this model.
    connect(tagTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TagsWindow::showUsers, Qt::UniqueConnection);
    // Called directly as well, since a model reset clears the current row without emitting
    // currentRowChanged. The unique connection above keeps repeated calls of showKind from making
    // showUsers run several times for one change.
    showUsers();
}

void TagsWindow::tablesChanged() {
    // Read before show(), whose reset clears the current row.
    const std::optional<TagId> selected = selectedTag();
    tagList_.show(tagList_.kind(), tables_.tables());
    fitNarrowColumns();
    showCount();
    if (selected) {
        // The TagId is carried over, not the row, as the catalogue's rows may have moved. Where
        // entries share a TagId, the first is selected.
        if (const std::optional<std::size_t> entry = tags_.firstEntryWithTagId(tagList_.kind(), *selected)) {
            // An entry that the filter hides has no valid index; nothing is selected then, and
            // showUsers empties the lower list.
            if (const QModelIndex shown = shownIndexOf(*entry); shown.isValid()) {
                tagTable_->selectRow(shown.row());
            }
        }
    }
    showUsers();
}

// From a catalogue row to a shown one. If the filter lets just rows 3 and 8 through, entry 8 gives
// shown row 1 and entry 5 an invalid index.
QModelIndex TagsWindow::shownIndexOf(std::size_t entry) const {
    return shownTags_.mapFromSource(tagList_.index(static_cast<int>(entry), 0));
}

void TagsWindow::showCount() {
    const int total = tagList_.rowCount();
    // tr() puts the total in for %n and picks the plural form by it, while %1 is left for arg():
    // 12 rows shown out of 340 read as 12 of 340.
    count_->setText(shownTags_.filterText().isEmpty()
                        ? tr("%n tag(s)", nullptr, total)
                        : tr("%1 of %n tag(s)", nullptr, total).arg(shownTags_.rowCount()));
}

std::optional<TagId> TagsWindow::selectedTag() const {
    // An invalid current index stays invalid through the mapping, so the one test below covers
    // having no current row.
    const QModelIndex current = shownTags_.mapToSource(tagTable_->selectionModel()->currentIndex());
    if (!current.isValid()) {
        return std::nullopt;
    }
    return tags_.entry(tagList_.kind(), static_cast<std::size_t>(current.row())).tagId;
}

void TagsWindow::showUsers() {
    const std::optional<TagId> tag = selectedTag();
    const ArtifactTables* tables = tables_.tables();
    // Set before the early return: the action needs a tag but not the tables, so it stays usable
    // while they are null.
    showUsing_->setEnabled(tag.has_value());
    // Emptied first, so that returning early does not leave the users of the previous tag in
    // sight.
    usersTable_->setRowCount(0);
    if (!tag || tables == nullptr) {
        return;
    }
    // One row for each use, with its field, so an artifact that has two uses here takes two rows.
    const std::span<const TagUse> uses = tables->usedBy.uses(tagList_.kind(), *tag);
    usersTable_->setRowCount(static_cast<int>(uses.size()));
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const TagEntry& user = tags_.entry(TagKind::Arti, uses[i].row);
        auto* name = new QTableWidgetItem(displayedName(user));
        // Kept on the item of column 0, where openSelectedUser looks for it.
        name->setData(kRowRole, QVariant::fromValue(static_cast<qulonglong>(uses[i].row)));
        const auto row = static_cast<int>(i);
        usersTable_->setItem(row, 0, name);
        usersTable_->setItem(row, 1, new QTableWidgetItem(displayedTagId(user)));
        usersTable_->setItem(row, 2, new QTableWidgetItem(ProblemText::referenceName(uses[i].field)));
    }
    // The field's label may be longer than the column's first width, in German above all.
    usersTable_->resizeColumnToContents(1);
    usersTable_->resizeColumnToContents(2);
}

void TagsWindow::fitNarrowColumns() {
    // As wide as their headings (longer in other languages) and their values; the name takes the rest.
    for (int column = 0; column < TagListModel::ColumnCount; ++column) {
        // The name column is left out because it stretches over the remaining width.
        if (column != TagListModel::NameColumn) {
            tagTable_->resizeColumnToContents(column);
        }
    }
}

// The caller owns the menu but not its action: showUsing_ is a child of the window and outlives
// each menu that shows it.
std::unique_ptr<QMenu> TagsWindow::tagMenu() {
    auto menu = std::make_unique<QMenu>();
    menu->addAction(showUsing_);
    return menu;
}

void TagsWindow::openSelectedUser() {
    // With no current row, currentRow() is -1 and item() gives null, so Enter in an empty list
    // does nothing.
    const QTableWidgetItem* user = usersTable_->item(usersTable_->currentRow(), 0);
    if (user != nullptr) {
        emit openArtifact(static_cast<std::size_t>(user->data(kRowRole).toULongLong()));
    }
}

bool TagsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main Enter key and the keypad's as different keys. Returning true keeps the
    // table from handling the key as well.
    if (watched == usersTable_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        openSelectedUser();
        return true;
    }
    if (watched == filterField_) {
        // With the field already empty, Escape is not taken here and goes on to the usual
        // handling.
        if (key == Qt::Key_Escape && !filterField_->text().isEmpty()) {
            filterField_->clear();
            return true;
        }
        // With no tag shown there is no row to go to, so the focus stays in the field.
        if (key == Qt::Key_Down && shownTags_.rowCount() > 0) {
            // Into the tags, at the first one unless one is selected already.
            if (!tagTable_->selectionModel()->hasSelection()) {
                tagTable_->selectRow(0);
            }
            tagTable_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ae
