#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"
#include "query/DefinitionTable.h"
#include "query/UsedByIndex.h"

#include <cstddef>

namespace ae {

// The definitions table and the Used By index of one catalogue, read together and kept in step with it: what
// a query, `refs` and the install's problems read instead of the files.
struct ArtifactTables {
    DefinitionTable definitions;
    UsedByIndex usedBy;

    // Reads both from a copy of the catalogue's entries; touches nothing else, so it may run on any thread
    // and its result be moved to the catalogue's.
    static ArtifactTables read(const DefinitionSources& sources);
    // The same from the catalogue itself, on its thread.
    static ArtifactTables of(const Tags& tags);

    // After an update of the catalogue that reported `change`; gives which rows of the definitions changed.
    TableChange update(const Tags& tags, const CatalogueChange& change);
    // After any change of the catalogue: tables read from an older copy of it are matched to it as it is now,
    // reading again only the files that are not the ones read.
    void reconcile(const Tags& tags);

    std::size_t memoryBytes() const { return definitions.memoryBytes() + usedBy.memoryBytes(); }
};

} // namespace ae
