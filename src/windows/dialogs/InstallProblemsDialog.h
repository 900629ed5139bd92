#pragma once

#include "catalogue/Tags.h"

#include <QDialog>

class QTableWidget;

namespace ae {

// Every problem that the catalogue met reading the install: the file, relative to the install, and what was
// wrong with it.
class InstallProblemsDialog : public QDialog {
    Q_OBJECT

public:
    explicit InstallProblemsDialog(QWidget* parent);

    void showProblems(const Tags& tags);
    QTableWidget* problemTable() const { return table_; }

private:
    QTableWidget* table_;
};

} // namespace ae
