/*
 * Builds the menu from the queries in EditorSettings, which hold the only lasting copy: saving or
 * removing one changes the settings first and then calls refresh, which throws the old entries
 * away and lists anew. A chosen query leaves as the signal useQuery, whether it was picked in the
 * menu or in the dialog. The dialog is made on demand and kept, and refresh passes it the new list
 * while it is visible.
 */
#include "windows/list/SavedQueriesMenu.h"

#include "windows/common/EditorSettings.h"
#include "windows/dialogs/SavedQueriesDialog.h"
#include "windows/list/ListQuery.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace ae {

namespace {

// How many saved queries the menu lists itself, each with its digit; All Saved Queries... lists them all.
constexpr std::size_t kSavedQueriesInMenu = 9;

} // namespace

SavedQueriesMenu::SavedQueriesMenu(QMenu& menu, QWidget& window, UserPrompts& prompts,
                                   std::function<bool()> showsQuery, std::function<QString()> filterText,
                                   QObject* parent)
    : QObject(parent), menu_(menu), window_(window), prompts_(prompts), showsQuery_(std::move(showsQuery)),
      filterText_(std::move(filterText)) {
    connect(&menu_, &QMenu::aboutToShow, this, &SavedQueriesMenu::refresh);
    // Filled once at the start too, so that the actions exist before the menu is first opened.
    refresh();
}

void SavedQueriesMenu::refresh() {
    QMenu& menu = menu_;
    menu.clear();
    // clear() takes out the submenu's action, but the submenu itself stays a child of the menu;
    // without this, each refresh would leave one more behind.
    qDeleteAll(
        menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)); // the Remove submenu of the last listing
    const std::vector<EditorSettings::SavedQuery> saved = EditorSettings::savedQueries();
    // The first few by their digits; any more in a window of their own, so that the menu never outgrows the
    // screen.
    const std::size_t listed = std::min(saved.size(), kSavedQueriesInMenu);
    const auto numbered = [](std::size_t i, const QString& name) {
        // For i = 0 and the name "a&b" this gives "&1 a&&b": 1 is the shortcut, and the doubled
        // ampersand shows as a single one. The name goes in last, so a "%1" inside it stays as
        // typed.
        return QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace('&', "&&"));
    };
    for (std::size_t i = 0; i < listed; ++i) {
        const QString query = saved[i].second;
        QAction* use = menu.addAction(numbered(i, saved[i].first));
        use->setToolTip(query);
        connect(use, &QAction::triggered, this, [this, query] { emit useQuery(query); });
    }
    if (saved.size() > listed) {
        //: %1 is how many queries are saved.
        QAction* all = menu.addAction(tr("&All Saved Queries (%1)...").arg(saved.size()));
        all->setObjectName(QStringLiteral("actionAllSavedQueries"));
        connect(all, &QAction::triggered, this, &SavedQueriesMenu::showAll);
    }
    if (!saved.empty()) {
        menu.addSeparator();
    }
    QAction* save = menu.addAction(tr("&Save Current Query..."));
    save->setObjectName(QStringLiteral("actionSaveQuery"));
    const bool full = saved.size() >= static_cast<std::size_t>(EditorSettings::kSavedQueries);
    save->setEnabled(showsQuery_() && !full);
    if (full) {
        save->setToolTip(tr("At most %1 queries are saved; remove one to save another")
                             .arg(EditorSettings::kSavedQueries));
    }
    connect(save, &QAction::triggered, this, &SavedQueriesMenu::saveCurrentQuery);
    QMenu* remove = menu.addMenu(tr("&Remove"));
    remove->setObjectName(QStringLiteral("menuRemoveQuery"));
    remove->setEnabled(!saved.empty());
    // The same order and count as above, so a query has the same digit here as in the menu.
    for (std::size_t i = 0; i < listed; ++i) {
        const QString name = saved[i].first;
        QAction* drop = remove->addAction(numbered(i, name));
        connect(drop, &QAction::triggered, this, [this, name] { removeQuery(name); });
    }
    if (saved.size() > listed) {
        remove->addSeparator();
        QAction* all = remove->addAction(tr("&All Saved Queries (%1)...").arg(saved.size()));
        connect(all, &QAction::triggered, this, &SavedQueriesMenu::showAll);
    }
    // A hidden dialog can stay out of date, because showAll fills it before it shows it.
    if (dialog_ != nullptr && dialog_->isVisible()) {
        dialog_->showQueries(saved);
    }
}

void SavedQueriesMenu::removeQuery(const QString& name) {
    EditorSettings::removeQuery(name);
    refresh();
}

void SavedQueriesMenu::showAll() {
    if (dialog_ == nullptr) {
        dialog_ = new SavedQueriesDialog(&window_);
        connect(dialog_, &SavedQueriesDialog::useQuery, this, &SavedQueriesMenu::useQuery);
        connect(dialog_, &SavedQueriesDialog::removeQuery, this, &SavedQueriesMenu::removeQuery);
    }
    dialog_->showQueries(EditorSettings::savedQueries());
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void SavedQueriesMenu::saveCurrentQuery() {
    const QString query = filterText_().trimmed();
    // Checked again here, as the action was enabled for the state at the last refresh and this
    // method can also be called directly. Blanks around the text are already gone, so they are not
    // saved with the query.
    if (!showsQuery_() || !ListQuery::isQuery(query) || !prompts_.askQueryName) {
        return;
    }
    if (const std::optional<QString> name = prompts_.askQueryName(&window_, query)) {
        EditorSettings::saveQuery(*name, query);
        refresh();
    }
}

} // namespace ae
