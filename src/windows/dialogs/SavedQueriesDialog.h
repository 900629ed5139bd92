#pragma once

#include <QDialog>

#include <utility>
#include <vector>

class QPushButton;
class QTableWidget;

namespace ae {

// View > Saved Queries > All Saved Queries...: every saved query, by name and text, in one list that scrolls,
// for more than the menu lists. Use (Enter, or a double click) puts the selected query into the list's
// filter; Remove (Delete) forgets it.
class SavedQueriesDialog : public QDialog {
    Q_OBJECT

public:
    explicit SavedQueriesDialog(QWidget* parent);

    // The queries to list, name and text, in the order saved; the selection stays on its row's place.
    void showQueries(const std::vector<std::pair<QString, QString>>& saved);
    QTableWidget* queryTable() const { return table_; }

signals:
    void useQuery(const QString& query);
    void removeQuery(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void useCurrent();
    void removeCurrent();
    void selectionMoved();

    QTableWidget* table_;
    QPushButton* use_;
    QPushButton* remove_;
};

} // namespace ae
