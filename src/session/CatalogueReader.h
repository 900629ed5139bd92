#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QThread;

namespace ae {

// A full read of an install's catalogue (Tags::ReadTagHeaders) on a worker thread, handed back to the thread
// that started it. The worker reads into a catalogue of its own, which nothing else sees until it is handed
// back; what the read logs (the problems it meets) is held with it (Log::HeldLines), to be written by the
// thread that takes it, or dropped with a read that is no longer wanted. One read at a time.
class CatalogueReader : public QObject {
    Q_OBJECT

public:
    // What a read gives: the catalogue, or why there is none (it ran out of memory, say).
    struct Read {
        std::unique_ptr<Tags> tags;
        std::vector<std::string> logLines;
        std::string failure;
    };

    explicit CatalogueReader(QObject* parent = nullptr);
    // Waits for a read that still runs; what it read is dropped.
    ~CatalogueReader() override;

    bool running() const { return worker_ != nullptr; }
    // Starts reading the install that `globals` describes; only while none runs.
    void start(Globals globals);

signals:
    // The read is done and its worker ended; told from the event loop of the thread that started it.
    void finished(std::shared_ptr<ae::CatalogueReader::Read> read);

private:
    void takeRead(const std::shared_ptr<Read>& read);

    QThread* worker_ = nullptr;
};

} // namespace ae
