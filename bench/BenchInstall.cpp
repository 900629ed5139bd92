/*
 * Builds demo installs enlarged with generated loose files, in fresh temporary folders. Each
 * constructor starts from the demo model in memory, appends files to its looseFiles and only then
 * writes the whole model to disk. Extra TagIds are computed from an index alone, so they come out
 * the same in every run. The shared() functions keep one install per size in a static map, whose
 * destruction at normal exit removes the folders.
 */
#include "BenchInstall.h"

#include "artifact/DefinitionLayout.h"
#include "demo/DemoInstall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace ae::bench {

namespace {

constexpr std::size_t kIdDigits = 36;

std::string makeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "ae-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern itself becomes the folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string());
    }
    return pattern;
}

// Writes `model` below `root` and flushes it to the disk, so that the write-back does not run during the
// measurements; on failure removes `root` and throws.
void writeAndFlush(const demo::InstallModel& model, const std::string& root) {
    // Removed here because the constructors call this function: when a constructor throws, its
    // object's destructor never runs, and the folder would stay behind.
    if (const Status written = demo::writeInstall(model, root); !written) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
        throw std::runtime_error(written.error().message);
    }
    // One syncfs covers the whole file system that holds `root`, instead of an fsync for each
    // file. When the folder cannot be opened, the flush is skipped without an error.
    if (const int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
}

std::size_t demoArtifactEntries(const demo::InstallModel& model) {
    // The demo's loose artifacts: one takes an archive entry's place, the other is added.
    return model.tags(TagKind::Arti).size() + 1;
}

} // namespace

// The index in base 36, filled from the last character: 37 leaves remainder 1 and quotient 1, so
// it gives "0011". An index of 36^4 or more throws, as its higher digits would be dropped and an
// earlier TagId repeated.
TagId extraArtifactTagId(std::size_t index) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (index >= kIdDigits * kIdDigits * kIdDigits * kIdDigits) {
        throw std::out_of_range("no unique TagId left for extra artifact " + std::to_string(index));
    }
    TagId id;
    std::size_t rest = index;
    for (std::size_t i = id.bytes.size(); i-- > 0;) {
        id.bytes[i] = static_cast<std::uint8_t>(kDigits[rest % kIdDigits]);
        rest /= kIdDigits;
    }
    return id;
}

std::string extraArtifactName(std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "Loose %06zu", index);
    return name;
}

BenchInstall::BenchInstall(std::size_t extraArtifacts)
    : root_(makeTemporaryFolder()), extraArtifacts_(extraArtifacts) {
    demo::InstallModel model = demo::demoModel();
    artifactEntries_ = demoArtifactEntries(model) + extraArtifacts;
    const Bytes definition = demo::artifactDefinition({});
    // Written in a shuffled (but fixed) order, as files saved over time would be: the order of creation
    // decides where the file system keeps each file, and files made in name order would favour a reader that
    // opens them in name order.
    std::vector<std::size_t> order(extraArtifacts);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), std::mt19937_64(20261230));
    model.looseFiles.reserve(model.looseFiles.size() + extraArtifacts);
    for (std::size_t i : order) {
        const std::string name = extraArtifactName(i);
        const Bytes header =
            demo::tagHeaderBlock(name, extraArtifactTagId(i), 0, static_cast<std::uint32_t>(kDefinitionSize));
        model.looseFiles.push_back({"local/artifacts/" + name, demo::looseTagFile(header, definition)});
    }
    // Counted after the loop, so that the demo's own loose files are included.
    looseFiles_ = model.looseFiles.size();
    writeAndFlush(model, root_);
}

BenchInstall::~BenchInstall() {
    // With the error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

const BenchInstall& BenchInstall::shared(std::size_t extraArtifacts) {
    static std::map<std::size_t, std::unique_ptr<BenchInstall>> installs;
    // A reference to the map's slot, null on first use. If the constructor throws, the slot stays
    // null and the next call tries again.
    std::unique_ptr<BenchInstall>& install = installs[extraArtifacts];
    if (!install) {
        install = std::make_unique<BenchInstall>(extraArtifacts);
    }
    return *install;
}

ScaledInstall::ScaledInstall(std::size_t factor) : root_(makeTemporaryFolder()) {
    demo::InstallModel model = demo::demoModel();
    const Globals layout = Globals::fromInstallRoot(root_);
    for (TagKind kind : kAllTagKinds) {
        // The demo's own entries count as the first multiple: a kind with 20 entries gets 180 more
        // at factor 10, and none at factor 1.
        const std::size_t extra = (factor - 1) * model.tags(kind).size();
        const std::string folder = layout.relativeToRoot(layout.kindFolderPath(kind));
        const Bytes data = kind == TagKind::Arti ? demo::artifactDefinition({}) : Bytes(48, 0x5A);
        for (std::size_t i = 0; i < extra; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Extra %s %06zu", std::string(kindNoun(kind)).c_str(), i);
            // The index starts at 0 again for each kind, so these TagIds are unique within a kind
            // but recur across kinds.
            const Bytes header =
                demo::tagHeaderBlock(name, extraArtifactTagId(i), 0, static_cast<std::uint32_t>(data.size()));
            model.looseFiles.push_back({folder + name, demo::looseTagFile(header, data)});
        }
    }
    writeAndFlush(model, root_);
}

ScaledInstall::~ScaledInstall() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

const ScaledInstall& ScaledInstall::shared(std::size_t factor) {
    static std::map<std::size_t, std::unique_ptr<ScaledInstall>> installs;
    std::unique_ptr<ScaledInstall>& install = installs[factor];
    if (!install) {
        install = std::make_unique<ScaledInstall>(factor);
    }
    return *install;
}

} // namespace ae::bench
