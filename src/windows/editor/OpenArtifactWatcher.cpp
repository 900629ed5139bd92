/*
 * Compares the open artifact with what the disk and the install hold now, and reloads it or asks
 * the user. A watched file's signal, or a caller, leads to diskMayHaveChanged, which gets a
 * DiskState from openArtifactOnDisk. It then hides the bar, shows it, or replaces the document
 * through window_.showLoaded. The bar's buttons look at the disk again before they act, since it
 * may have changed since the bar appeared. The document is fetched through a callback each time,
 * because a reload or a catalogue update can replace it.
 */
#include "windows/editor/OpenArtifactWatcher.h"

#include "ui_Artifacts.h"
#include "windows/common/GuardedAction.h"
#include "windows/editor/DiskChangeText.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace ae {

OpenArtifactWatcher::OpenArtifactWatcher(Window window) : window_(std::move(window)) {
    Ui::Artifacts& ui = window_.ui;
    // The inner lambda copies the text and the action, because it runs on a click, long after the
    // constructor's locals are gone.
    const auto guarded = [this](const QString& doing, auto action) {
        return [this, doing, action] {
            runGuarded(window_.widget, window_.prompts, doing, action);
        };
    };
    connect(ui.reloadFromDiskButton, &QPushButton::clicked, this,
            guarded(tr("reload the artifact"), [this] { reloadFromDisk(); }));
    connect(ui.keepMyEditsButton, &QPushButton::clicked, this, &OpenArtifactWatcher::hideBar);
    connect(ui.showDiskChangesButton, &QPushButton::clicked, this,
            guarded(tr("list the changes on disk"), [this] { showChanges(); }));
    connect(&window_.catalogue, &LiveCatalogue::watchedFileChanged, this, [this](const QString& path) {
        const ArtifactDocument* document = window_.document();
        // The loaded path is a byte string, so Qt's path is encoded as a file name before the two
        // are compared. Signals for other watched files are ignored.
        if (document != nullptr &&
            QFile::encodeName(path).toStdString() == document->loaded().loaded().file().path) {
            diskMayHaveChanged();
        }
    });
}

OpenArtifactWatcher::~OpenArtifactWatcher() {
    stopWatching();
}

void OpenArtifactWatcher::documentShown() {
    hideBar();
    watchLoadedFile();
}

void OpenArtifactWatcher::stopWatching() {
    if (!watchedFile_.empty()) {
        // The exchange empties watchedFile_ as it hands the path over, so a second call, such as
        // the destructor's after an explicit stop, does nothing.
        window_.catalogue.unwatchFile(std::exchange(watchedFile_, {}));
    }
}

void OpenArtifactWatcher::watchLoadedFile() {
    const ArtifactDocument* document = window_.document();
    const std::string& path = document != nullptr ? document->loaded().loaded().file().path : std::string();
    // The same file shown again, as after a reload in place, keeps its watch.
    if (path == watchedFile_) {
        return;
    }
    // This must come before the assignment, since stopWatching takes the path to release from
    // watchedFile_.
    stopWatching();
    watchedFile_ = path;
    if (!watchedFile_.empty()) {
        window_.catalogue.watchFile(watchedFile_); // a write in place tells no folder
    }
}

void OpenArtifactWatcher::tell(QMessageBox::Icon icon, const QString& title, const QString& text,
                               const QString& details) {
    window_.prompts.tell(window_.widget->isVisible() ? window_.widget : nullptr,
                         {icon, title, text, details});
}

OpenArtifactWatcher::DiskState
OpenArtifactWatcher::openArtifactOnDisk(std::optional<ArtifactForm>& now) const {
    const ArtifactForm& form = window_.document()->loaded();
    const LoadedFile& loaded = form.loaded().file();
    if (loaded.isLooseFile()) {
        Result<LooseFileNow> file = readLooseFileNow(loaded.path);
        if (file) {
            const std::optional<DiskConflict> found =
                DiskConflict::between(loaded, loaded.path, std::move(*file));
            if (!found) {
                return DiskState::AsLoaded;
            }
            if (found->kind == DiskConflict::Kind::Changed) {
                Result<ArtifactForm> theirs = formLoadedFrom(form.loaded(), loaded.path);
                // The file differs but does not load as an artifact, so there is nothing to show
                // or compare, and it counts as Gone.
                if (!theirs) {
                    return DiskState::Gone;
                }
                now = std::move(*theirs);
                return DiskState::Changed;
            }
        }
    }
    // An archive artifact changes on disk when a loose file takes its place; a loose one whose file went, or
    // holds another artifact now, was moved when the install lists its TagId at another loose file.
    const std::shared_ptr<Tags>& catalogue = window_.catalogue.tags();
    const std::optional<std::size_t> row = catalogue->firstEntryWithTagId(TagKind::Arti, loaded.tagId);
    const TagEntry* listed = row ? &catalogue->entry(TagKind::Arti, *row) : nullptr;
    // No other loose file is listed for the TagId. For a loose artifact that means its file is
    // lost; an artifact from an archive is simply still as it was loaded.
    if (listed == nullptr || !listed->isLocal() || listed->path() == loaded.path) {
        return loaded.isLooseFile() ? DiskState::Gone : DiskState::AsLoaded;
    }
    // Another loose file holds the TagId now. An artifact loaded from a.x and listed at b.x is
    // Changed, with `now` read from b.x.
    Result<ArtifactForm> theirs =
        ArtifactForm::load({*listed, static_cast<std::int32_t>(*row)}, catalogue, catalogue->globals());
    if (!theirs) {
        return DiskState::Gone;
    }
    now = std::move(*theirs);
    return DiskState::Changed;
}

// With nothing changed the bar goes, also when a change was taken back. With the user's input in
// the window only the bar appears, and the document stays. Otherwise the window is brought up to
// date without asking.
void OpenArtifactWatcher::diskMayHaveChanged() {
    const ArtifactDocument* document = window_.document();
    if (document == nullptr) {
        return;
    }
    std::optional<ArtifactForm> now;
    const DiskState state = openArtifactOnDisk(now);
    if (state == DiskState::AsLoaded) {
        hideBar();
        return;
    }
    if (window_.holdsUsersInput()) {
        showBar(state);
        return;
    }
    if (state == DiskState::Changed) {
        window_.showLoaded(*now);
        noticeInWindow(
            tr("Another program changed this artifact on disk; the window shows it as it is now."));
        return;
    }
    // A copy, because the reload may destroy the document that holds the path.
    const std::string gonePath = document->loaded().loaded().file().path;
    reloadAsListedNow();
    document = window_.document();
    // A different path shows that the reload found the artifact elsewhere. The same path, or no
    // document, means that it did not, so the bar tells of the loss instead.
    if (document != nullptr && document->loaded().loaded().file().path != gonePath) {
        noticeInWindow(tr("This artifact's file went from the install; the window shows the artifact as "
                          "the install lists it now."));
    } else {
        showBar(state);
    }
}

void OpenArtifactWatcher::showBar(DiskState state) {
    Ui::Artifacts& ui = window_.ui;
    ui.diskChangeText->setText(state == DiskState::Changed
                                   ? tr("This artifact changed on disk.")
                                   : tr("This artifact's file is gone from the install, or holds "
                                        "another artifact now."));
    // A file that is gone leaves no form to compare with, so there are no changes to list.
    ui.showDiskChangesButton->setEnabled(state == DiskState::Changed);
    ui.diskChangeBar->setVisible(true);
}

void OpenArtifactWatcher::hideBar() {
    window_.ui.diskChangeBar->setVisible(false);
}

void OpenArtifactWatcher::noticeInWindow(const QString& text) {
    window_.ui.diskNoticeLabel->setText(text);
    window_.ui.diskNoticeLabel->setVisible(!text.isEmpty());
}

void OpenArtifactWatcher::showChanges() {
    std::optional<ArtifactForm> now;
    const ArtifactDocument* document = window_.document();
    // The bar may be out of date by the time of the click. If the file is now as loaded or gone,
    // the usual check runs and corrects the bar.
    if (document == nullptr || openArtifactOnDisk(now) != DiskState::Changed) {
        diskMayHaveChanged();
        return;
    }
    const QString fields = fieldChangesText(*window_.widget, document->loaded(), *now);
    tell(QMessageBox::Information, tr("Changes on Disk"),
         tr("Another program changed %1 since you opened it.").arg(window_.artifactName()),
         fields.isEmpty() ? tr("It changed bytes that no field of this window shows.") : fields);
}

void OpenArtifactWatcher::reloadFromDisk() {
    // Asked before anything else, so that a refusal leaves document, bar and notice as they are.
    if (!window_.dropsPanelValues()) {
        return;
    }
    std::optional<ArtifactForm> now;
    // Without a document the state counts as AsLoaded, which just hides the bar;
    // openArtifactOnDisk would dereference null.
    const DiskState state = window_.document() != nullptr ? openArtifactOnDisk(now) : DiskState::AsLoaded;
    if (state == DiskState::Changed) {
        window_.showLoaded(*now);
    } else if (state == DiskState::Gone) {
        reloadAsListedNow();
    } else {
        hideBar();
    }
    noticeInWindow({});
}

void OpenArtifactWatcher::reloadAsListedNow() {
    if (window_.document() == nullptr) {
        return;
    }
    // A copy, taken before the pending changes are applied, because these may replace the
    // document. The lookup then runs on the updated catalogue and finds the entry that the install
    // lists now.
    const TagId tagId = window_.document()->loaded().loaded().file().tagId;
    window_.catalogue.applyPendingChanges(); // may show another document: the one before is gone then
    const std::shared_ptr<Tags>& fresh = window_.catalogue.tags();
    const std::optional<std::size_t> row = fresh->firstEntryWithTagId(TagKind::Arti, tagId);
    // Here, as when the load fails, the function returns before showLoaded, so the document in the
    // window is not replaced.
    if (!row) {
        tell(QMessageBox::Information, tr("Not in the Install"),
             tr("The install no longer lists %1.").arg(window_.artifactName()),
             tr("Your changes are still in the window; Save as New File keeps them."));
        return;
    }
    Result<ArtifactForm> loaded = ArtifactForm::load(
        {fresh->entry(TagKind::Arti, *row), static_cast<std::int32_t>(*row)}, fresh, fresh->globals());
    if (!loaded) {
        tell(QMessageBox::Critical, tr("Cannot Reload"),
             tr("%1 cannot be loaded as the install lists it now.").arg(window_.artifactName()),
             errorText(loaded.error()));
        return;
    }
    window_.showLoaded(*loaded);
}

} // namespace ae
