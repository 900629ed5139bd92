#include "windows/tags/TagsWindow.h"

#include "windows/common/EntryDisplay.h"
#include "windows/common/ProblemText.h"
#include "windows/editor/NamedComboBoxAccessible.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

namespace {

// The kinds in the selector's order: those that references name first.
constexpr TagKind kShownKinds[] = {TagKind::Coll, TagKind::Mons, TagKind::Proj, TagKind::Stli, TagKind::Arti};

constexpr int kRowRole = Qt::UserRole + 1; // a user's catalogue row

void setUpTable(QAbstractItemView& view) {
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setAlternatingRowColors(true);
}

} // namespace

TagsWindow::TagsWindow(const Tags& tags, LiveArtifactTables& tables, QWidget* parent)
    : QWidget(parent, Qt::Window), tags_(tags), tables_(tables), tagList_(tags),
      kindBox_(new QComboBox(this)), tagTable_(new QTableView(this)), usersTable_(new QTableWidget(this)),
      showUsing_(new QAction(tr("Show Artifacts Using T&his"), this)) {
    setObjectName(QStringLiteral("tagsWindow"));
    setWindowTitle(tr("Tags"));
    auto* layout = new QVBoxLayout(this);
    auto* kindLabel = new QLabel(tr("&Kind:"), this);
    kindLabel->setBuddy(kindBox_);
    kindBox_->setObjectName(QStringLiteral("kindBox"));
    kindBox_->setAccessibleName(tr("Kind"));
    NamedComboBoxAccessible::nameBox(*kindBox_); // read by its name, not by the kind it shows
    for (TagKind kind : kShownKinds) {
        kindBox_->addItem(ProblemText::kindTitle(kind), static_cast<int>(kindIndex(kind)));
    }
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kindLabel);
    kindRow->addWidget(kindBox_, 1);
    layout->addLayout(kindRow);

    auto* tagsLabel = new QLabel(tr("Ta&gs:"), this);
    tagsLabel->setBuddy(tagTable_);
    layout->addWidget(tagsLabel);
    tagTable_->setObjectName(QStringLiteral("tagTable"));
    tagTable_->setAccessibleName(tr("Tags"));
    setUpTable(*tagTable_);
    tagTable_->setModel(&tagList_);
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
    layout->addWidget(usersTable_, 1);

    showUsing_->setObjectName(QStringLiteral("actionShowArtifactsUsing"));
    showUsing_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    showUsing_->setShortcutContext(Qt::WindowShortcut);
    addAction(showUsing_);
    connect(showUsing_, &QAction::triggered, this, [this] {
        if (const std::optional<TagId> tag = selectedTag()) {
            emit showArtifactsUsing(tagList_.kind(), *tag);
        }
    });
    auto* close = new QAction(this);
    close->setShortcuts(QKeySequence::Close);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    connect(kindBox_, &QComboBox::currentIndexChanged, this,
            [this](int item) { showKind(kShownKinds[static_cast<std::size_t>(item)]); });
    connect(tagTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { tagMenu()->exec(tagTable_->viewport()->mapToGlobal(at)); });
    connect(usersTable_, &QTableWidget::cellDoubleClicked, this, &TagsWindow::openSelectedUser);
    showKind(kShownKinds[0]);
    resize(560, 520);
}

void TagsWindow::showKind(TagKind kind) {
    const int item = kindBox_->findData(static_cast<int>(kindIndex(kind)));
    if (kindBox_->currentIndex() != item) {
        kindBox_->setCurrentIndex(item); // comes back here
        return;
    }
    tagList_.show(kind, tables_.tables());
    fitNarrowColumns();
    // The selection model is the view's; it lives as long as the view keeps this model.
    connect(tagTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TagsWindow::showUsers, Qt::UniqueConnection);
    showUsers();
}

void TagsWindow::tablesChanged() {
    const std::optional<TagId> selected = selectedTag();
    tagList_.show(tagList_.kind(), tables_.tables());
    fitNarrowColumns();
    if (selected) {
        if (const std::optional<std::size_t> entry = tags_.firstEntryWithTagId(tagList_.kind(), *selected)) {
            tagTable_->selectRow(static_cast<int>(*entry));
        }
    }
    showUsers();
}

std::optional<TagId> TagsWindow::selectedTag() const {
    const QModelIndex current = tagTable_->selectionModel()->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return tags_.entry(tagList_.kind(), static_cast<std::size_t>(current.row())).tagId;
}

void TagsWindow::showUsers() {
    const std::optional<TagId> tag = selectedTag();
    const ArtifactTables* tables = tables_.tables();
    showUsing_->setEnabled(tag.has_value());
    usersTable_->setRowCount(0);
    if (!tag || tables == nullptr) {
        return;
    }
    const std::span<const TagUse> uses = tables->usedBy.uses(tagList_.kind(), *tag);
    usersTable_->setRowCount(static_cast<int>(uses.size()));
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const TagEntry& user = tags_.entry(TagKind::Arti, uses[i].row);
        auto* name = new QTableWidgetItem(displayedName(user));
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
        if (column != TagListModel::NameColumn) {
            tagTable_->resizeColumnToContents(column);
        }
    }
}

std::unique_ptr<QMenu> TagsWindow::tagMenu() {
    auto menu = std::make_unique<QMenu>();
    menu->addAction(showUsing_);
    return menu;
}

void TagsWindow::openSelectedUser() {
    const QTableWidgetItem* user = usersTable_->item(usersTable_->currentRow(), 0);
    if (user != nullptr) {
        emit openArtifact(static_cast<std::size_t>(user->data(kRowRole).toULongLong()));
    }
}

bool TagsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == usersTable_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openSelectedUser();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ae
