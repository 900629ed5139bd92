// The tag catalogue's read of an install, beside a plain read of the same bytes with the fewest file
// operations, on the demo install and on the demo install with many extra loose artifact files; and the
// update of the catalogue after one loose file is rewritten, at two numbers of loose files.

#include "BenchInstall.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ae::bench {
namespace {

// The bytes of a loose file that the catalogue reads: its header up to and including the TagId, and of a
// loose artifact file the whole 232 bytes that the definitions table is built from, in the same one read.
constexpr std::size_t kLooseHeaderBytes = 44;
constexpr std::size_t kLooseArtifactBytes = 232;

std::size_t looseReadOf(TagKind kind) {
    return kind == TagKind::Arti ? kLooseArtifactBytes : kLooseHeaderBytes;
}

// Reads what ReadTagHeaders reads and does nothing else: each archive opened once and each of its header
// tables read with one pread at the table's offset; each kind folder listed with readdir, in the file
// system's order; each loose file opened by its full path, its first 44 bytes (232 of an artifact file) read
// with one read, closed.
// It does not list the InstallRoot, "tags" or "local" (it knows the layout), sort, or keep anything.
class RawReader {
public:
    explicit RawReader(const Globals& globals) {
        for (TagKind kind : kAllTagKinds) {
            Archive& archive = archiveFor(globals.archivePath(kind));
            archive.tables.emplace_back(globals.headerStart(kind), globals.headerLength(kind));
            tableBuffer_.resize(std::max<std::size_t>(tableBuffer_.size(), globals.headerLength(kind)));
            kindFolders_.emplace_back(globals.kindFolderPath(kind), looseReadOf(kind));
        }
    }

    // The number of bytes read, which the caller checks.
    std::size_t readAll() {
        std::size_t bytes = 0;
        for (const Archive& archive : archives_) {
            const int descriptor = ::open(archive.path.c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) {
                continue;
            }
            for (const auto& [start, length] : archive.tables) {
                const ssize_t got = ::pread(descriptor, tableBuffer_.data(), length, start);
                bytes += got > 0 ? static_cast<std::size_t>(got) : 0;
            }
            ::close(descriptor);
        }
        for (const auto& [folder, count] : kindFolders_) {
            bytes += readLooseFiles(folder, count);
        }
        return bytes;
    }

private:
    struct Archive {
        std::string path;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tables; // offset and length
    };

    Archive& archiveFor(const std::string& path) {
        for (Archive& archive : archives_) {
            if (archive.path == path) {
                return archive;
            }
        }
        return archives_.emplace_back(Archive{path, {}});
    }

    std::size_t readLooseFiles(const std::string& folder, std::size_t count) {
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr) {
            return 0;
        }
        std::size_t bytes = 0;
        while (const dirent* item = ::readdir(listing)) {
            if (item->d_name[0] == '.') {
                continue; // ".", ".." and hidden files, as the catalogue skips them
            }
            path_.assign(folder).append(item->d_name);
            const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) {
                continue;
            }
            const ssize_t got = ::read(descriptor, header_, count);
            bytes += got > 0 ? static_cast<std::size_t>(got) : 0;
            ::close(descriptor);
        }
        ::closedir(listing);
        return bytes;
    }

    std::vector<Archive> archives_;
    std::vector<std::pair<std::string, std::size_t>> kindFolders_; // each ending in "/", and its read
    std::vector<std::uint8_t> tableBuffer_;
    std::string path_;
    std::uint8_t header_[kLooseArtifactBytes]{};
};

// The bytes that both readers read from an install.
std::size_t expectedBytes(const BenchInstall& install) {
    const Globals globals = install.globals();
    std::size_t bytes = 0;
    for (TagKind kind : kAllTagKinds) {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(globals.kindFolderPath(kind), error)) {
            if (item.path().filename().string().front() != '.') {
                bytes += std::min<std::size_t>(static_cast<std::size_t>(item.file_size()), looseReadOf(kind));
            }
        }
        bytes += globals.headerLength(kind) / Globals::kHeaderBlockSize * Globals::kHeaderBlockSize;
    }
    return bytes;
}

// Per-file figures: items are loose files read; the complexity's N is the number of extra ones.
void reportPerLooseFile(benchmark::State& state, const BenchInstall& install) {
    const auto looseFiles = static_cast<std::int64_t>(install.looseFiles());
    state.SetItemsProcessed(state.iterations() * looseFiles);
    state.SetComplexityN(static_cast<std::int64_t>(install.extraArtifacts()));
    state.counters["loose_files"] = static_cast<double>(looseFiles);
    state.counters["per_loose_file"] =
        benchmark::Counter(static_cast<double>(looseFiles),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadTagHeaders(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    Tags tags(install.globals());
    for (auto _ : state) {
        tags.ReadTagHeaders();
        benchmark::ClobberMemory();
    }
    if (static_cast<std::size_t>(tags.artiHeaderLength()) != install.artifactEntries() ||
        !tags.problems().empty()) {
        state.SkipWithError("the catalogue did not read the install as written");
    }
    reportPerLooseFile(state, install);
}

void BM_RawRead(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    RawReader reader(install.globals());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = reader.readAll();
        benchmark::DoNotOptimize(bytes);
    }
    if (bytes != expectedBytes(install)) {
        state.SkipWithError("the plain read did not read the bytes that the catalogue reads");
    }
    reportPerLooseFile(state, install);
}

// The demo install alone, then with 1,000 to 100,000 extra loose artifacts. The argument is the number of
// extra files; the complexity is fitted over the three larger installs.
void demoInstall(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("extra")->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void manyLooseFiles(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("extra")
        ->Arg(1'000)
        ->Arg(10'000)
        ->Arg(100'000)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

// Our own save of one loose artifact and what follows it: the file keeps its TagId and takes another name
// (written in place, without the flushes of a real save, which would hide the rest), the catalogue reads that
// file again, and the list takes the text of each entry that the update reports changed.
void BM_UpdateAfterRewritingOneLooseFile(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    Tags tags(install.globals());
    tags.ReadTagHeaders();
    const std::string fileName = extraArtifactName(500); // a file of every install measured
    const std::string path = install.globals().kindFolderPath(TagKind::Arti) + fileName;
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) {
        state.SkipWithError(("cannot open " + path).c_str());
        return;
    }
    // The name field as written, and another one.
    std::array<std::array<char, 32>, 2> names{};
    fileName.copy(names[0].data(), names[0].size());
    (fileName + " (edited)").copy(names[1].data(), names[1].size());
    constexpr off_t kNameOffset = 4;
    bool updatedInPlace = true;
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::array<char, 32>& name = names[++turn % 2];
        if (::pwrite(file, name.data(), name.size(), kNameOffset) != static_cast<ssize_t>(name.size())) {
            state.SkipWithError(("cannot write " + path).c_str());
            break;
        }
        const CatalogueChange change = tags.updateLooseFile(TagKind::Arti, fileName);
        for (const std::size_t index : change.changedEntries[kindIndex(TagKind::Arti)]) {
            benchmark::DoNotOptimize(Tags::NoTagCheck(tags.entry(TagKind::Arti, index).name));
        }
        updatedInPlace = updatedInPlace && change.changedEntries[kindIndex(TagKind::Arti)].size() == 1 &&
                         !change.rebuilt(TagKind::Arti);
    }
    const bool restored = ::pwrite(file, names[0].data(), names[0].size(), kNameOffset) ==
                          static_cast<ssize_t>(names[0].size());
    ::close(file);
    if (!updatedInPlace || !restored) {
        state.SkipWithError("the update did not change one entry in place, or the file was not put back");
    }
    state.counters["loose_files"] = static_cast<double>(install.looseFiles());
}

BENCHMARK(BM_ReadTagHeaders)->Apply(demoInstall);
BENCHMARK(BM_RawRead)->Apply(demoInstall);
BENCHMARK(BM_ReadTagHeaders)->Apply(manyLooseFiles);
BENCHMARK(BM_RawRead)->Apply(manyLooseFiles);
BENCHMARK(BM_UpdateAfterRewritingOneLooseFile)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ae::bench
