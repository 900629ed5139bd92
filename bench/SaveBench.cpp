// Saving an artifact beside the bare write of its 232 bytes with the same flushes: the cost of the save's
// checks, its choice of file and its safety, over the disk's own. And the same for a loose file that goes on
// past the 232 bytes, with a sparse tail of 8 GiB and with a dense one of 8 MiB: the save keeps the tail from
// the old file, the bare write writes the same runs of data and holes from memory.
#include "BareSafeWrite.h"
#include "BenchInstall.h"
#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "artifact/GivingUpResolver.h"
#include "artifact/SaveProtocol.h"
#include "catalogue/Tags.h"
#include "install/Log.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace ae::bench {
namespace {

// The demo's added loose artifact, the last row, loaded as the editor loads it.
struct SavedArtifact {
    std::shared_ptr<Tags> catalogue;
    std::unique_ptr<ArtifactForm> form;

    explicit SavedArtifact(const BenchInstall& install = BenchInstall::shared(0))
        : catalogue(std::make_shared<Tags>(install.globals())) {
        catalogue->ReadTagHeaders();
        const std::int32_t row = catalogue->artiHeaderLength() - 1;
        Result<ArtifactForm> loaded =
            ArtifactForm::load({catalogue->artiDataAtIndex(row), row}, catalogue, catalogue->globals());
        if (loaded) {
            form = std::make_unique<ArtifactForm>(std::move(*loaded));
        }
    }
};

void saveOverAndOver(benchmark::State& state, const SavedArtifact& artifact) {
    Log::setSink([](std::string_view) {});
    if (!artifact.form) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    const Globals globals = artifact.catalogue->globals();
    for (auto _ : state) {
        // As a command saves: the install's lock taken for the save, the disk checked, the file written.
        Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kToolPatience);
        if (!lock) {
            state.SkipWithError(lock.error().message.c_str());
            break;
        }
        HeldLock held(*lock);
        GivingUpResolver resolver;
        const Result<SaveEnd> saved =
            saveResolvingConflicts(PendingSave::of(*artifact.form), globals, held, resolver);
        if (!saved || saved->kind != SaveEnd::Kind::Saved) {
            state.SkipWithError(saved ? "another program changed the file" : saved.error().message.c_str());
            break;
        }
    }
    Log::setSink({});
}

void BM_SaveChanges(benchmark::State& state) {
    saveOverAndOver(state, SavedArtifact());
}

constexpr std::uint64_t kMiB = 1 << 20;

// What a loose file holds past its 232 bytes: `runs` runs of `runLength` bytes of data, the first right after
// the 232 and the others spread evenly, and holes up to `size`.
struct TailShape {
    std::uint64_t size;
    std::size_t runLength;
    std::uint64_t runs;
};
constexpr TailShape kSparseTail{8192 * kMiB, 4096, 4};
constexpr TailShape kDenseTail{kLooseArtifactFileSize + 8 * kMiB, 8 * kMiB, 1};

bool writeTail(int file, const TailShape& shape) {
    const std::vector<char> run(shape.runLength, 'T');
    const std::uint64_t step = (shape.size - kLooseArtifactFileSize) / shape.runs;
    for (std::uint64_t i = 0; i < shape.runs; ++i) {
        const off_t offset = static_cast<off_t>(kLooseArtifactFileSize + i * step);
        if (::pwrite(file, run.data(), run.size(), offset) != static_cast<ssize_t>(run.size())) {
            return false;
        }
    }
    return ::ftruncate(file, static_cast<off_t>(shape.size)) == 0;
}

// The loose artifact of a fresh install of its own, its file given a tail.
class ArtifactWithTail {
public:
    explicit ArtifactWithTail(const TailShape& shape) : install_(0), artifact_(install_) {
        if (!artifact_.form) {
            return;
        }
        const int file = ::open(artifact_.form->loaded().sourcePath().c_str(), O_WRONLY | O_CLOEXEC);
        ready_ = file >= 0 && writeTail(file, shape) && ::fsync(file) == 0;
        if (file >= 0) {
            ::close(file);
        }
    }

    bool ready() const { return ready_; }
    const SavedArtifact& artifact() const { return artifact_; }

private:
    BenchInstall install_;
    SavedArtifact artifact_;
    bool ready_ = false;
};

void saveKeepingTail(benchmark::State& state, const TailShape& shape) {
    const ArtifactWithTail artifact(shape);
    if (!artifact.ready()) {
        state.SkipWithError("cannot give the artifact its tail");
        return;
    }
    saveOverAndOver(state, artifact.artifact());
}

void BM_SaveChangesKeepingSparseTail(benchmark::State& state) {
    saveKeepingTail(state, kSparseTail);
}

void BM_SaveChangesKeepingDenseTail(benchmark::State& state) {
    saveKeepingTail(state, kDenseTail);
}

// The bare safe write of the artifact's 232 bytes, and of the tail's runs and holes when there is one.
void bareSafeWrites(benchmark::State& state, const SavedArtifact& artifact, const TailShape* tail) {
    if (!artifact.form) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    const Result<Bytes> contents = artifact.form->assembleFile();
    const std::string target = artifact.form->loaded().sourcePath();
    const auto writeTheTail = [tail](int file) {
        return writeTail(file, *tail);
    };
    for (auto _ : state) {
        if (!bareSafeWrite(target, *contents, tail != nullptr ? writeTheTail : std::function<bool(int)>())) {
            state.SkipWithError("the bare write failed");
            break;
        }
    }
}

void BM_BareSafeWrite(benchmark::State& state) {
    bareSafeWrites(state, SavedArtifact(), nullptr);
}

// The tails' bare writes go to installs of their own, so that the shared one keeps its 232-byte file.
void BM_BareSafeWriteWithSparseTail(benchmark::State& state) {
    const BenchInstall install(0);
    bareSafeWrites(state, SavedArtifact(install), &kSparseTail);
}

void BM_BareSafeWriteWithDenseTail(benchmark::State& state) {
    const BenchInstall install(0);
    bareSafeWrites(state, SavedArtifact(install), &kDenseTail);
}

BENCHMARK(BM_SaveChanges)->UseRealTime();
BENCHMARK(BM_BareSafeWrite)->UseRealTime();
BENCHMARK(BM_SaveChangesKeepingSparseTail)->UseRealTime();
BENCHMARK(BM_BareSafeWriteWithSparseTail)->UseRealTime();
BENCHMARK(BM_SaveChangesKeepingDenseTail)->UseRealTime();
BENCHMARK(BM_BareSafeWriteWithDenseTail)->UseRealTime();

} // namespace
} // namespace ae::bench
