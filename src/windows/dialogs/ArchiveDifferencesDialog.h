#pragma once

#include "artifact/ArchiveCopy.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;

namespace ae {

// Lists how a loose artifact differs from the archive copy that it overrides: each differing field with the
// archive's value and the loose file's, and a count of the other bytes that differ.
class ArchiveDifferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ArchiveDifferencesDialog(QWidget* parent);

    // Shows `comparison` of the artifact called `artifactName`; `looseFile` is the loose file's path relative
    // to the install, and `fieldLabel` names a field as the editor window does.
    void showComparison(const QString& artifactName, const QString& looseFile,
                        const ArchiveComparison& comparison,
                        const std::function<QString(const std::string&)>& fieldLabel);

    QTableWidget* fieldTable() const { return table_; }
    QLabel* summaryLabel() const { return summary_; }

private:
    QLabel* summary_;
    QTableWidget* table_;
    QLabel* otherBytes_;
};

} // namespace ae
