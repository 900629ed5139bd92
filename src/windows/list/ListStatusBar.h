#pragma once

#include "windows/list/CatalogueStatus.h"

#include <QObject>

class QLabel;
class QMainWindow;
class QProgressBar;

namespace ae {

class ElidedLabel;
class InstallSession;

// The list window's status bar: the line of the catalogue (the count of artifacts, of those the filter shows,
// and the first problems), and the note with the busy bar while the session reads the install or its tables
// on a worker.
class ListStatusBar : public QObject {
    Q_OBJECT

public:
    ListStatusBar(QMainWindow& window, const InstallSession& session);

    // The catalogue's line, which a click opens the problems of (`activated`).
    ElidedLabel& catalogueLine() const { return *catalogueStatus_; }
    // The line for the catalogue's status, with `shown` of the rows that the filter shows.
    void showStatusLine(const CatalogueStatus& status, CatalogueStatus::Shown what, int shown);
    // The note and the busy bar while the catalogue or the tables are read on a worker, hidden otherwise.
    void showReadingNote();

private:
    const InstallSession& session_;
    ElidedLabel* catalogueStatus_ = nullptr; // made here, since a nib cannot place it in the status bar
    QLabel* readingNote_ = nullptr;
    QProgressBar* readingProgress_ = nullptr;
};

} // namespace ae
