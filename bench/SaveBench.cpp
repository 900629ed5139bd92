// Saving an artifact beside the bare write of its 232 bytes with the same flushes: the cost of the save's
// checks, its choice of file and its safety, over the disk's own.
#include "BenchInstall.h"
#include "artifact/ArtifactForm.h"
#include "catalogue/Tags.h"
#include "install/Log.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace ae::bench {
namespace {

// The demo's added loose artifact, the last row, loaded as the editor loads it.
struct LoadedArtifact {
    std::shared_ptr<Tags> catalogue;
    std::unique_ptr<ArtifactForm> form;

    LoadedArtifact() : catalogue(std::make_shared<Tags>(BenchInstall::shared(0).globals())) {
        catalogue->ReadTagHeaders();
        const std::int32_t row = catalogue->artiHeaderLength() - 1;
        Result<ArtifactForm> loaded =
            ArtifactForm::load({catalogue->artiDataAtIndex(row), row}, catalogue, catalogue->globals());
        if (loaded) {
            form = std::make_unique<ArtifactForm>(std::move(*loaded));
        }
    }
};

void BM_SaveChanges(benchmark::State& state) {
    Log::setSink([](std::string_view) {});
    const LoadedArtifact artifact;
    if (!artifact.form) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    const Globals globals = artifact.catalogue->globals();
    for (auto _ : state) {
        const Result<std::string> saved = artifact.form->saveChanges(globals);
        if (!saved) {
            state.SkipWithError(saved.error().message.c_str());
            break;
        }
    }
    Log::setSink({});
}

// What any safe save of 232 bytes must do: a new file beside the target, its bytes, a flush, the rename over
// the target, and a flush of the folder.
void BM_BareSafeWrite(benchmark::State& state) {
    const LoadedArtifact artifact;
    if (!artifact.form) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    const Result<Bytes> contents = artifact.form->assembleFile();
    const std::string target = artifact.form->sourcePath();
    const std::string folder = target.substr(0, target.rfind('/'));
    const std::string temporary = folder + "/.bare-write";
    for (auto _ : state) {
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const bool written = file >= 0 && ::write(file, contents->data(), contents->size()) ==
                                              static_cast<ssize_t>(contents->size());
        const bool flushed = written && ::fsync(file) == 0;
        const bool closed = file >= 0 && ::close(file) == 0;
        const bool renamed = flushed && closed && ::rename(temporary.c_str(), target.c_str()) == 0;
        const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (!renamed || directory < 0 || ::fsync(directory) != 0) {
            state.SkipWithError("the bare write failed");
            break;
        }
        ::close(directory);
    }
}

BENCHMARK(BM_SaveChanges)->UseRealTime();
BENCHMARK(BM_BareSafeWrite)->UseRealTime();

} // namespace
} // namespace ae::bench
