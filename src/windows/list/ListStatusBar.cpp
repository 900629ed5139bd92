/*
 * Fills the status bar with the catalogue's line on the left and the reading note with its busy
 * bar on the right. showCatalogue() works out status_ from the session's tags and keeps it, so
 * that showStatusLine() can word the line again after a mere change of the filter.
 * showReadingNote() is independent of both and asks the session what is being read at that moment.
 */
#include "windows/list/ListStatusBar.h"

#include "session/InstallSession.h"
#include "windows/common/ElidedLabel.h"
#include "windows/list/ArtifactFilter.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

namespace ae {

ListStatusBar::ListStatusBar(QMainWindow& window, const InstallSession& session)
    : QObject(&window), session_(session) {
    QStatusBar& bar = *window.statusBar();
    catalogueStatus_ = new ElidedLabel(&bar);
    catalogueStatus_->setObjectName(QStringLiteral("catalogueStatus"));
    // The stretch of 1 gives this line the width that the permanent widgets leave.
    bar.addWidget(catalogueStatus_, 1);
    readingNote_ = new QLabel(&bar);
    readingProgress_ = new QProgressBar(&bar);
    readingProgress_->setObjectName(QStringLiteral("readingProgress"));
    readingProgress_->setAccessibleName(tr("Reading the definitions"));
    readingProgress_->setRange(0, 0); // the read tells no steps: busy until it is done
    readingProgress_->setMaximumWidth(120);
    bar.addPermanentWidget(readingNote_);
    bar.addPermanentWidget(readingProgress_);
    // Sets the first state from the session, which hides the note and the bar when nothing is
    // being read.
    showReadingNote();
}

void ListStatusBar::showCatalogue(const ArtifactFilter& filter, bool queryFailed) {
    // Must precede showStatusLine(), which words its line from status_.
    status_ = CatalogueStatus::of(session_.tags());
    showStatusLine(filter, queryFailed);
    catalogueStatus_->setToolTip(status_.details.isEmpty()
                                     ? QString()
                                     : status_.details + QLatin1String("\n\n") +
                                           tr("Click for the list (View > Install Problems)."));
}

void ListStatusBar::showStatusLine(const ArtifactFilter& filter, bool queryFailed) {
    using Shown = CatalogueStatus::Shown;
    const bool filtered = !filter.filterText().isEmpty();
    // A query goes before plain text, and an empty filter text without a query means the whole
    // list.
    Shown shown = filter.showsQuery() ? Shown::Query : filtered ? Shown::Filtered : Shown::All;
    // The failed query does not decide the case; what the filter still shows does. If a plain text
    // shows 12 rows when a query fails, the line is FilteredAfterError with a count of 12.
    if (queryFailed) {
        shown = shown == Shown::Query      ? Shown::QueryAfterError
                : shown == Shown::Filtered ? Shown::FilteredAfterError
                                           : Shown::AllAfterError;
    }
    catalogueStatus_->setFullText(status_.summary(shown, filter.rowCount()));
    // A screen reader names the status by its count; the problems follow in its description.
    catalogueStatus_->setAccessibleName(status_.countLine(shown, filter.rowCount()));
}

void ListStatusBar::showReadingNote() {
    // The count is the catalogue status's beside it: the note stays short, for the status not to be cut.
    QString note;
    // The catalogue goes first: while it is read, the note speaks of the install even if the
    // tables are being read too.
    if (session_.catalogue().reading()) {
        note = session_.catalogue().installRead() ? tr("Reading the install again...")
                                                  : tr("Reading the install...");
        // One bar serves both reads, so its accessible name is set along with the note. With
        // neither read going on it keeps its last name, but is hidden.
        readingProgress_->setAccessibleName(tr("Reading the install"));
    } else if (session_.tables().reading()) {
        note = tr("Reading the definitions for queries...");
        readingProgress_->setAccessibleName(tr("Reading the definitions"));
    }
    readingNote_->setText(note);
    readingNote_->setVisible(!note.isEmpty());
    readingProgress_->setVisible(!note.isEmpty());
}

} // namespace ae
