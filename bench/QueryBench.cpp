// Queries across many artifacts: a query of three terms on the definitions table beside a plain loop that
// decodes the same three fields from the same table, and the same query as the first after a read; the lookup
// of one tag's users in the Used By index; and building the table and the index beside plain reads of the
// same files' 232 bytes. On the demo install with 1,000 and 100,000 extra loose artifacts whose flags,
// charges and references vary.

#include "artifact/DefinitionLayout.h"
#include "demo/DemoInstall.h"
#include "demo/DemoNames.h"
#include "query/ArtifactTables.h"
#include "query/Query.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace ae::bench {
namespace {

// The demo's collection Cedar Keep, which the demo's first artifact refers to and no extra artifact does.
const TagId kCedarKeep = TagId::fromText("caac");

// The TagId of extra artifact `index`: four characters of 0-9 and A-Z (the demo's are in small letters).
TagId extraTagId(std::size_t index) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    TagId id;
    for (std::size_t i = id.bytes.size(); i-- > 0; index /= 36) {
        id.bytes[i] = static_cast<std::uint8_t>(kDigits[index % 36]);
    }
    return id;
}

// The demo install and `extra` loose artifacts with varied values: flags, charges and references to the
// demo's tags (collections from the second half of the table only, so that Cedar Keep keeps its one user).
class QueryInstall {
public:
    explicit QueryInstall(std::size_t extra) : extra_(extra) {
        std::string pattern = (fs::temp_directory_path() / "ae-query-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        demo::InstallModel model = demo::demoModel();
        std::vector<std::size_t> order(extra);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), std::mt19937_64(20261231)); // files made over time
        for (const std::size_t i : order) {
            demo::ArtifactValues values;
            values.flagWord = static_cast<std::uint16_t>((i * 0x2F1B + 0x0413 * (i % 7)) & 0x7FFF);
            values.collection = demo::demoTagId(TagKind::Coll, 212 + i % 212);
            values.monsterRestrictionTag =
                i % 5 == 0 ? TagId::noTag() : demo::demoTagId(TagKind::Mons, i % 148);
            values.projectile = demo::demoTagId(TagKind::Proj, i % 597);
            values.specialAbility = i % 4 == 1 ? TagId::noTag() : demo::demoTagId(TagKind::Stli, i % 310);
            values.initialCharges = static_cast<std::uint16_t>(i % 7);
            values.initialChargeCount = static_cast<std::uint16_t>(1 + i % 5);
            char name[32];
            std::snprintf(name, sizeof name, "Query %06zu", i);
            const Bytes header = demo::tagHeaderBlock(name, extraTagId(i), 0, 168);
            model.looseFiles.push_back({std::string("local/artifacts/") + name,
                                        demo::looseTagFile(header, demo::artifactDefinition(values))});
        }
        if (const Status written = demo::writeInstall(model, root_); !written) {
            fs::remove_all(root_);
            throw std::runtime_error(written.error().message);
        }
        tags_ = std::make_unique<Tags>(Globals::fromInstallRoot(root_));
        tags_->ReadTagHeaders();
        tables_ = std::make_unique<ArtifactTables>(ArtifactTables::of(*tags_));
        unqueried_ = std::make_unique<ArtifactTables>(*tables_);
    }
    ~QueryInstall() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    QueryInstall(const QueryInstall&) = delete;
    QueryInstall& operator=(const QueryInstall&) = delete;

    // Written on first use and kept until the program exits.
    static const QueryInstall& shared(std::size_t extra) {
        static std::map<std::size_t, std::unique_ptr<QueryInstall>> installs;
        std::unique_ptr<QueryInstall>& install = installs[extra];
        if (!install) {
            install = std::make_unique<QueryInstall>(extra);
        }
        return *install;
    }

    const Tags& tags() const { return *tags_; }
    const ArtifactTables& tables() const { return *tables_; }
    // A copy of the tables as read, which no query reads: no column of the definitions decoded yet.
    const ArtifactTables& unqueriedTables() const { return *unqueried_; }
    std::size_t artifacts() const { return tags_->entries(TagKind::Arti).size(); }

private:
    std::size_t extra_;
    std::string root_;
    std::unique_ptr<Tags> tags_;
    std::unique_ptr<ArtifactTables> tables_;
    std::unique_ptr<ArtifactTables> unqueried_;
};

void perArtifact(benchmark::State& state, std::size_t artifacts) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(artifacts));
    state.counters["artifacts"] = static_cast<double>(artifacts);
}

// The three terms: a flag off, a number below a bound, a reference that is not one tag.
constexpr const char* kThreeTerms = "not cannotBeHolstered and initialCharges<3 and collection!=caac";

void BM_QueryThreeTerms(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    std::variant<Query, QueryError> compiled = Query::compile(kThreeTerms, install.tags(), install.tables());
    if (!std::holds_alternative<Query>(compiled)) {
        state.SkipWithError(std::get<QueryError>(compiled).message.c_str());
        return;
    }
    const Query& query = std::get<Query>(compiled);
    std::size_t selected = 0;
    for (auto _ : state) {
        const std::vector<std::size_t> rows = query.select();
        selected = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["selected"] = static_cast<double>(selected);
    // The table and the index with the columns that the query decoded on its first run and read since.
    state.counters["memory_bytes"] = static_cast<double>(install.tables().memoryBytes());
    perArtifact(state, install.artifacts());
}

// The same query as the first after the tables were read, as in the list window after a read: it decodes
// the columns of its fields from the definitions before it reads them. Timed alone, on a copy of tables
// that no query has read, made afresh for each run.
void BM_FirstQueryThreeTerms(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    std::size_t selected = 0;
    for (auto _ : state) {
        const ArtifactTables tables = install.unqueriedTables();
        std::variant<Query, QueryError> compiled = Query::compile(kThreeTerms, install.tags(), tables);
        if (!std::holds_alternative<Query>(compiled)) {
            state.SkipWithError(std::get<QueryError>(compiled).message.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::size_t> rows = std::get<Query>(compiled).select();
        benchmark::DoNotOptimize(rows.data());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        selected = rows.size();
    }
    state.counters["selected"] = static_cast<double>(selected);
    perArtifact(state, install.artifacts());
}

void BM_PlainLoopThreeFields(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    const DefinitionTable& table = install.tables().definitions;
    const std::size_t flag = field(FieldId::cannotBeHolstered).offset;
    const std::uint16_t mask = field(FieldId::cannotBeHolstered).mask;
    const std::size_t charges = field(FieldId::initialCharges).offset;
    const std::size_t collection = field(FieldId::collection).offset;
    std::size_t selected = 0;
    for (auto _ : state) {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (!table.isRead(row)) {
                continue;
            }
            const ByteView bytes = table.definition(row);
            TagId id;
            std::memcpy(id.bytes.data(), bytes.data() + collection, id.bytes.size());
            if ((readBig16(bytes, flag) & mask) == 0 && readBig16(bytes, charges) < 3 &&
                !(id == kCedarKeep)) {
                rows.push_back(row);
            }
        }
        selected = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["selected"] = static_cast<double>(selected);
    perArtifact(state, install.artifacts());
}

void BM_UsedByLookup(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    const UsedByIndex& index = install.tables().usedBy;
    std::size_t uses = 0;
    for (auto _ : state) {
        const std::span<const TagUse> found = index.uses(TagKind::Coll, kCedarKeep);
        uses = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    if (uses != 1) {
        state.SkipWithError("Cedar Keep is to have the demo's one user");
    }
    state.counters["artifacts"] = static_cast<double>(install.artifacts());
}

void BM_BuildTables(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    std::size_t memory = 0;
    for (auto _ : state) {
        const ArtifactTables tables = ArtifactTables::read(DefinitionSources::of(install.tags()));
        memory = tables.memoryBytes();
        benchmark::DoNotOptimize(&tables);
    }
    state.counters["memory_bytes"] = static_cast<double>(memory);
    perArtifact(state, install.artifacts());
}

// Each loose file opened by its path, its 232 bytes read with one read, closed; the archive opened once, its
// artifact table read with one read and each archive artifact's 168 bytes with one more.
void BM_PlainReads(benchmark::State& state) {
    const QueryInstall& install = QueryInstall::shared(static_cast<std::size_t>(state.range(0)));
    const std::vector<TagEntry>& entries = install.tags().entries(TagKind::Arti);
    const std::string archive = install.tags().globals().archivePath(TagKind::Arti);
    std::vector<std::uint8_t> bytes(entries.size() * kLooseArtifactFileSize);
    std::vector<std::uint8_t> table(Globals::ARTI_HEADER_LENGTH());
    std::size_t read = 0;
    for (auto _ : state) {
        read = 0;
        const int archiveFile = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC);
        if (archiveFile >= 0) {
            read += static_cast<std::size_t>(std::max<ssize_t>(
                0, ::pread(archiveFile, table.data(), table.size(), Globals::ARTI_HEADER_START())));
        }
        for (std::size_t row = 0; row < entries.size(); ++row) {
            std::uint8_t* out = bytes.data() + row * kLooseArtifactFileSize;
            if (!entries[row].isLocal()) {
                read += static_cast<std::size_t>(std::max<ssize_t>(
                    0, ::pread(archiveFile, out + kTagHeaderSize, kDefinitionSize, entries[row].position)));
                continue;
            }
            const int file = ::open(entries[row].path().c_str(), O_RDONLY | O_CLOEXEC);
            if (file >= 0) {
                read +=
                    static_cast<std::size_t>(std::max<ssize_t>(0, ::read(file, out, kLooseArtifactFileSize)));
                ::close(file);
            }
        }
        if (archiveFile >= 0) {
            ::close(archiveFile);
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    if (read < entries.size() * kDefinitionSize) {
        state.SkipWithError("the plain reads did not read every artifact");
    }
    perArtifact(state, install.artifacts());
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("extra")->Arg(1'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_QueryThreeTerms)->Apply(sizes);
BENCHMARK(BM_FirstQueryThreeTerms)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoopThreeFields)->Apply(sizes);
BENCHMARK(BM_UsedByLookup)->Apply(sizes);
BENCHMARK(BM_BuildTables)->Apply(sizes);
BENCHMARK(BM_PlainReads)->Apply(sizes);

} // namespace
} // namespace ae::bench
