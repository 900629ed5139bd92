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
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string());
    }
    return pattern;
}

std::size_t demoArtifactEntries(const demo::InstallModel& model) {
    // The demo's loose artifacts: one takes an archive entry's place, the other is added.
    return model.tags(TagKind::Arti).size() + 1;
}

} // namespace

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
    looseFiles_ = model.looseFiles.size();
    if (const Status written = demo::writeInstall(model, root_); !written) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        throw std::runtime_error(written.error().message);
    }
    // Written back to the disk now, so that the write-back does not run during the measurements.
    if (const int folder = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
}

BenchInstall::~BenchInstall() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

const BenchInstall& BenchInstall::shared(std::size_t extraArtifacts) {
    static std::map<std::size_t, std::unique_ptr<BenchInstall>> installs;
    std::unique_ptr<BenchInstall>& install = installs[extraArtifacts];
    if (!install) {
        install = std::make_unique<BenchInstall>(extraArtifacts);
    }
    return *install;
}

} // namespace ae::bench
