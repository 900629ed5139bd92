#pragma once

#include "windows/list/CatalogueStatus.h"

#include <QObject>

class QLabel;
class QMainWindow;
class QProgressBar;

namespace ae {

class ArtifactFilter;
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
    // The catalogue's status anew: its line, and every problem in the line's tooltip.
    void showCatalogue(const ArtifactFilter& filter, bool queryFailed);
    // The line: the count of artifacts, of those that `filter` shows (after an error of its query when
    // `queryFailed`), and the first problems.
    void showStatusLine(const ArtifactFilter& filter, bool queryFailed);
    // The note and the busy bar while the catalogue or the tables are read on a worker, hidden otherwise.
    void showReadingNote();

private:
    const InstallSession& session_;
    CatalogueStatus status_;                 // of the catalogue as the list shows it
    ElidedLabel* catalogueStatus_ = nullptr; // made here, since a nib cannot place it in the status bar
    QLabel* readingNote_ = nullptr;
    QProgressBar* readingProgress_ = nullptr;
};

} // namespace ae
