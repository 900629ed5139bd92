#pragma once

#include "windows/common/UserPrompts.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace ae {

class SavedQueriesDialog;

// View > Saved Queries of the list window: the first saved queries by their digits, All Saved Queries...
// for the rest in a window of their own, Save Current Query... and Remove. Made anew each time it opens.
class SavedQueriesMenu : public QObject {
    Q_OBJECT

public:
    // `showsQuery` tells whether the list shows the rows of a query, `filterText` gives the filter's text.
    SavedQueriesMenu(QMenu& menu, QWidget& window, UserPrompts& prompts, std::function<bool()> showsQuery,
                     std::function<QString()> filterText, QObject* parent = nullptr);

    // Fills the menu for the saved queries as they are now; called as the menu opens.
    void refresh();
    // Save Current Query...: asks a name and keeps the filter's query under it.
    void saveCurrentQuery();
    // All Saved Queries...: every saved query in a list of its own.
    void showAll();
    // The saved queries' window; none before the first showing.
    SavedQueriesDialog* window() const { return dialog_; }

signals:
    // A saved query was chosen: the filter takes it.
    void useQuery(const QString& query);

private:
    void removeQuery(const QString& name);

    QMenu& menu_;
    QWidget& window_;
    UserPrompts& prompts_;
    std::function<bool()> showsQuery_;
    std::function<QString()> filterText_;
    SavedQueriesDialog* dialog_ = nullptr; // a child of the window, made when first shown
};

} // namespace ae
