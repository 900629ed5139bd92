// Archives and loose files, as fuzz records, into the catalogue.
#include "FuzzWorkspace.h"
#include "InstallRecords.h"
#include "catalogue/Tags.h"
#include "install/Log.h"

#include <cstddef>
#include <cstdint>

// Drops each log message, so that replaying many inputs prints nothing through the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ae::Log::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One workspace serves all inputs of the process; fresh() is called again for each input
    // before its records are written.
    static ae::fuzz::FuzzWorkspace workspace;
    const auto& root = workspace.fresh();
    ae::fuzz::writeInstall(ae::ByteView(data, size), root);

    ae::Tags tags(ae::Globals::fromInstallRoot(root.string()));
    tags.ReadTagHeaders();
    for (ae::TagKind kind : ae::kAllTagKinds) {
        for (const ae::TagEntry& entry : tags.entries(kind)) {
            const std::string id = ae::Tags::NoTagCheck(entry.tagId.bytes);
            // A result of zero or less counts as not found. Entries that carry the no-tag id are
            // exempt from the lookup.
            if (tags.stringForTag(kind, id) <= 0 && !entry.tagId.isNoTag()) {
                __builtin_trap(); // every entry's own TagId must find an entry
            }
            if (entry.isLocal() && entry.path().empty()) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
