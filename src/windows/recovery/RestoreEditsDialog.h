#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ae {

// "Restore Unsaved Edits": the copies of unsaved edits that an earlier run of the editor kept for the install
// shown, one a row: the artifact, when the edits were kept, the fields they change, and a note where the
// artifact's file changed since or the artifact is gone. Restore (Enter) and Discard act on the selected row;
// closing the window keeps every copy for the next start.
class RestoreEditsDialog : public QDialog {
    Q_OBJECT

public:
    struct Row {
        QString artifact; // "Glass Compass (aaab)"
        QString when;
        QString fields;
        QString note;           // empty when the artifact is as it was loaded
        bool restorable = true; // false for an artifact that is gone: it can only be discarded
    };

    explicit RestoreEditsDialog(QWidget* parent);

    // Shows `rows` in place of those shown, the first selected.
    void showRows(const std::vector<Row>& rows);

    QTableWidget* table() const { return table_; }
    QPushButton* restoreButton() const { return restore_; }
    QPushButton* discardButton() const { return discard_; }

signals:
    void restoreRequested(int row);
    void discardRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    int selectedRow() const;

    std::vector<Row> rows_;
    QLabel* summary_;
    QTableWidget* table_;
    QPushButton* restore_;
    QPushButton* discard_;
};

} // namespace ae
