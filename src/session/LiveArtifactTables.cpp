#include "session/LiveArtifactTables.h"

#include <QThread>

namespace ae {

LiveArtifactTables::LiveArtifactTables(LiveCatalogue& catalogue, int workerReadFrom, QObject* parent)
    : QObject(parent), catalogue_(catalogue), workerReadFrom_(workerReadFrom) {
    connect(&catalogue_, &LiveCatalogue::changed, this, &LiveArtifactTables::catalogueChanged);
    connect(this, &LiveArtifactTables::workerRead, this, &LiveArtifactTables::takeWorkerRead,
            Qt::QueuedConnection);
    readAll();
}

LiveArtifactTables::~LiveArtifactTables() {
    if (worker_ != nullptr) {
        worker_->wait();
        delete worker_;
    }
}

void LiveArtifactTables::readAll() {
    const Tags& tags = *catalogue_.tags();
    readRoot_ = tags.globals().ROOT();
    if (worker_ != nullptr) {
        readAgain_ = true; // once the running read is back
        return;
    }
    const int artifacts = tags.artiHeaderLength();
    if (artifacts < workerReadFrom_) {
        tables_ = std::make_unique<ArtifactTables>(ArtifactTables::of(tags));
        tellChanged();
        return;
    }
    tables_.reset();
    const quint64 generation = ++generation_;
    // The copy is the worker's alone; the catalogue goes on changing here meanwhile.
    worker_ = QThread::create([this, sources = DefinitionSources::of(tags), generation] {
        emit workerRead(std::make_shared<ArtifactTables>(ArtifactTables::read(sources)), generation);
    });
    worker_->start(QThread::LowPriority);
    QMetaObject::invokeMethod(
        this,
        [this, artifacts, generation] {
            if (generation == generation_ && worker_ != nullptr) {
                emit readingStarted(artifacts);
            }
        },
        Qt::QueuedConnection);
}

void LiveArtifactTables::takeWorkerRead(const std::shared_ptr<ArtifactTables>& tables, quint64 generation) {
    worker_->wait();
    delete std::exchange(worker_, nullptr);
    if (generation != generation_ || std::exchange(readAgain_, false)) {
        readAll();
        return;
    }
    // The catalogue may have changed while the worker read: only the rows that differ are read again.
    tables->reconcile(*catalogue_.tags());
    tables_ = std::make_unique<ArtifactTables>(std::move(*tables));
    emit changed();
}

void LiveArtifactTables::catalogueChanged(const CatalogueChange& change) {
    const Tags& tags = *catalogue_.tags();
    lastUpdate_ = {};
    if (tags.globals().ROOT() != readRoot_) {
        readAll(); // another install
        return;
    }
    if (tables_) {
        lastUpdate_ = tables_->update(tags, change);
        tellChanged();
    }
}

// Told from the event loop, once the catalogue's own change has reached every window, so that a view redraws
// its rows for the catalogue as it is now; several changes in a row are told once.
void LiveArtifactTables::tellChanged() {
    if (std::exchange(changePosted_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            changePosted_ = false;
            if (tables_) {
                emit changed();
            }
        },
        Qt::QueuedConnection);
}

} // namespace ae
