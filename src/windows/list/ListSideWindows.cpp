/*
 * Makes the problems dialog and the tags window on first request, brings the same ones to the
 * front afterwards, and passes their signals on as its own. ListProblems must have been told of a
 * change before this class is, or the dialog would be filled from the list kept from before it.
 */
#include "windows/list/ListSideWindows.h"

#include "session/InstallSession.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/list/ListProblems.h"
#include "windows/tags/TagsWindow.h"

namespace ae {

ListSideWindows::ListSideWindows(QWidget& listWindow, InstallSession& session, ListProblems& problems)
    : QObject(&listWindow), listWindow_(listWindow), session_(session), problems_(problems) {}

void ListSideWindows::showProblems() {
    if (problemsWindow_ == nullptr) {
        problemsWindow_ = new InstallProblemsDialog(&listWindow_);
        connect(problemsWindow_, &InstallProblemsDialog::openArtifact, this, &ListSideWindows::openArtifact);
    }
    // Filled on each request, since the updates below pass over a dialog that is not visible. The
    // pointer is null while there are no tables.
    problemsWindow_->showProblems(session_.tags(), problems_.listIfRead());
    problemsWindow_->show();
    problemsWindow_->raise();
    problemsWindow_->activateWindow();
}

void ListSideWindows::showTags() {
    if (tagsWindow_ == nullptr) {
        tagsWindow_ = new TagsWindow(session_.tags(), session_.tables(), &listWindow_);
        connect(tagsWindow_, &TagsWindow::openArtifact, this, &ListSideWindows::openArtifact);
        connect(tagsWindow_, &TagsWindow::showArtifactsUsing, this, &ListSideWindows::showArtifactsUsing);
    }
    tagsWindow_->show();
    tagsWindow_->raise();
    tagsWindow_->activateWindow();
}

void ListSideWindows::catalogueChanged() {
    if (problemsWindow_ != nullptr && problemsWindow_->isVisible()) {
        problemsWindow_->showProblems(session_.tags(), problems_.listIfRead());
    }
}

void ListSideWindows::tablesChanged() {
    if (problemsWindow_ != nullptr && problemsWindow_->isVisible()) {
        // Takes list() rather than listIfRead(), so this may be called only once the tables are
        // there: list() dereferences them unchecked.
        problemsWindow_->showProblems(session_.tags(), &problems_.list());
    }
    // Told even while hidden, unlike the dialog, because showTags() does not refresh a window it
    // shows again.
    if (tagsWindow_ != nullptr) {
        tagsWindow_->tablesChanged();
    }
}

} // namespace ae
