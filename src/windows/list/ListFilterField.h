#pragma once

#include <QObject>
#include <QString>
#include <QStringListModel>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;
class QVBoxLayout;

namespace ae {

class ArtifactFilter;
class InstallSession;
class ListPlace;

// The filter of the list window: its text is a query when it holds an operator, else a part of a name or
// TagId; the note under it says what is wrong with a query, that it waits for the definitions, or how to ask
// for a field; the queries asked and left are its completions. Its keys: Escape clears it, Down goes to the
// list, Enter opens the one row shown or the selected one (`openRequested`).
class ListFilterField : public QObject {
    Q_OBJECT

public:
    // The note goes into `layout` under the field; `place` keeps the user's place in the table across a
    // change of the filter.
    ListFilterField(QLineEdit& field, QVBoxLayout& layout, QTableView& table, ArtifactFilter& filter,
                    ListPlace& place, const InstallSession& session, QObject* parent = nullptr);

    // The filter's query has an error: the rows shown are the last good filter's.
    bool queryFailed() const { return queryFailed_; }
    // The tables were read or followed a change: a query runs again on them.
    void tablesChanged();

signals:
    // The rows that the filter shows, or whether its query failed, changed: the status line follows.
    void shownRowsChanged();
    // Enter in the field, with a row to open selected.
    void openRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(const QString& text);
    // Asks the filter's query of the tables; an error keeps the rows shown and says what is wrong.
    void runQuery();
    // Gives the filter its new text or rows, the user's place in the list kept.
    void changeFilter(const std::function<void()>& change);
    // The line under the filter: that the filter is full, what is wrong with the query or that it waits
    // for the definitions, or how to ask for a field whose name is the filter's text; hidden when there is
    // nothing to say.
    void showNote();

    QLineEdit& field_;
    QTableView& table_;
    ArtifactFilter& filter_;
    ListPlace& place_;
    const InstallSession& session_;
    QLabel* note_ = nullptr;         // under the filter
    QString queryNoteText_;          // what is wrong with the filter's query, or why it waits
    QString fieldHint_;              // how to ask for the field that the filter's text names
    bool queryFailed_ = false;       // the rows shown are the last good filter's
    QStringListModel recentQueries_; // the field's completions
};

} // namespace ae
