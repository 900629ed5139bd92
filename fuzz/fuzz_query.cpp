// Fuzzed query texts against the demo install's catalogue and tables: whatever the text, compiling it must
// not crash, an error must point inside the text, and a query that compiles must select rows in order, the
// same rows that asking it of each row gives. The first byte picks what it is asked of: the artifacts, or the
// tags of one kind.
#include "FuzzWorkspace.h"
#include "demo/DemoInstall.h"
#include "install/Log.h"
#include "query/ArtifactTables.h"
#include "query/Query.h"
#include "query/QuerySyntax.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace {

struct Workspace {
    ae::fuzz::FuzzWorkspace workspace;
    std::unique_ptr<ae::Tags> tags;
    std::unique_ptr<ae::ArtifactTables> tables;

    Workspace() {
        const std::string root = (workspace.fresh() / "install").string();
        (void)ae::demo::writeInstall(ae::demo::demoModel(), root);
        tags = std::make_unique<ae::Tags>(ae::Globals::fromInstallRoot(root));
        tags->ReadTagHeaders();
        tables = std::make_unique<ae::ArtifactTables>(ae::ArtifactTables::of(*tags));
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ae::Log::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace workspace;
    if (size == 0) {
        return 0;
    }
    const std::optional<ae::TagKind> kind =
        data[0] % 2 == 0
            ? std::nullopt
            : std::optional<ae::TagKind>(ae::kAllTagKinds[data[0] / 2 % ae::kAllTagKinds.size()]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)ae::looksLikeQuery(text);
    const auto compiled = ae::Query::compile(text, *workspace.tags, *workspace.tables, kind);
    if (const auto* error = std::get_if<ae::QueryError>(&compiled)) {
        if (error->offset + error->length > text.size() || error->message.empty()) {
            __builtin_trap(); // an error that points outside the text, or says nothing
        }
        (void)ae::columnOf(text, error->offset);
        return 0;
    }
    const ae::Query& query = std::get<ae::Query>(compiled);
    const std::vector<std::size_t> rows = query.select();
    std::size_t next = 0;
    for (std::size_t row = 0; row < query.rowCount(); ++row) {
        const bool listed = next < rows.size() && rows[next] == row;
        if (listed != query.matches(row)) {
            __builtin_trap(); // select() and matches() disagree
        }
        next += listed ? 1 : 0;
    }
    if (next != rows.size()) {
        __builtin_trap();
    }
    return 0;
}
