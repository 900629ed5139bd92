#pragma once

#include "catalogue/CatalogueChange.h"
#include "query/ArtifactTables.h"
#include "session/LiveCatalogue.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

class QThread;

namespace ae {

// The definitions table and the Used By index of the live catalogue, for the windows' queries, the tags
// window and the problem marks. A large install's first read runs on a worker thread: the worker gets a copy
// of the catalogue's artifact entries (DefinitionSources) that nothing else uses, reads the files into
// tables of its own and hands them back by a queued signal; here, on the window's thread, they are matched
// to the catalogue as it is by then and put in place. Until then tables() is none, and the windows go on
// filtering by name and TagId. Every later change of the catalogue updates the tables on this thread.
class LiveArtifactTables : public QObject {
    Q_OBJECT

public:
    // From how many artifacts the first read runs on a worker; a smaller install is read at once.
    static constexpr int kWorkerReadFrom = 5000;

    explicit LiveArtifactTables(LiveCatalogue& catalogue, int workerReadFrom = kWorkerReadFrom,
                                QObject* parent = nullptr);
    // Waits for a worker that is still reading; its tables are dropped.
    ~LiveArtifactTables() override;

    // None while the first read of the install runs.
    const ArtifactTables* tables() const { return tables_.get(); }
    bool reading() const { return worker_ != nullptr; }
    // Which rows of the definitions the latest change of the catalogue changed, for a window that follows
    // the catalogue's changes as they come: asked while the catalogue's `changed` is told (the tables follow
    // it first). Empty when the tables were not there to follow it.
    const TableChange& lastUpdate() const { return lastUpdate_; }

signals:
    // A read on the worker began, of this many artifacts (told from the event loop, as `changed` is).
    void readingStarted(int artifacts);
    // The tables are there, or changed with the catalogue (told from the event loop, after the catalogue's
    // change): queries and marks are to be worked out again.
    void changed();
    // The worker's tables, handed to this object's thread; `generation` tells a read that is still wanted.
    void workerRead(std::shared_ptr<ae::ArtifactTables> tables, quint64 generation);

private:
    void readAll();
    void catalogueChanged(const CatalogueChange& change);
    void takeWorkerRead(const std::shared_ptr<ArtifactTables>& tables, quint64 generation);
    void tellChanged();

    LiveCatalogue& catalogue_;
    int workerReadFrom_;
    std::unique_ptr<ArtifactTables> tables_;
    TableChange lastUpdate_;
    std::string readRoot_; // the InstallRoot that the tables were read from
    QThread* worker_ = nullptr;
    quint64 generation_ = 0;
    bool readAgain_ = false; // the install changed as a whole while the worker read
    bool changePosted_ = false;
};

} // namespace ae
