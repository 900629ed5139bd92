/*
 * Runs one catalogue read on a thread of its own and passes the result, or the failure's text,
 * through a shared Read to takeRead.
 */
#include "session/CatalogueReader.h"

#include "install/Log.h"

#include <QThread>

#include <exception>
#include <utility>

namespace ae {

CatalogueReader::CatalogueReader(QObject* parent) : QObject(parent) {}

CatalogueReader::~CatalogueReader() {
    // A takeRead still queued is discarded with this object, so the worker is deleted here.
    if (worker_ != nullptr) {
        worker_->wait();
        delete worker_;
    }
}

void CatalogueReader::start(Globals globals) {
    worker_ = QThread::create([this, globals = std::move(globals)] {
        auto read = std::make_shared<Read>();
        {
            Log::HeldLines held;
            try {
                auto tags = std::make_unique<Tags>(globals);
                tags->ReadTagHeaders();
                read->tags = std::move(tags);
            } catch (const std::exception& error) {
                read->failure = error.what();
            }
            read->logLines = held.take();
        }
        // Handed to this object's thread, which deletes the worker there once it has ended.
        QMetaObject::invokeMethod(
            this, [this, read] { takeRead(read); }, Qt::QueuedConnection);
    });
    worker_->start();
}

void CatalogueReader::takeRead(const std::shared_ptr<Read>& read) {
    // The queued call can arrive before the thread has quite ended, and a running QThread must not
    // be deleted.
    worker_->wait();
    // Cleared before the signal, so that a slot can call start again.
    delete std::exchange(worker_, nullptr);
    emit finished(read);
}

} // namespace ae
