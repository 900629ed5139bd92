#include "ArtifactTables.h"

namespace ae {

ArtifactTables ArtifactTables::read(const DefinitionSources& sources) {
    ArtifactTables tables;
    tables.definitions = DefinitionTable::read(sources);
    tables.usedBy = UsedByIndex::of(tables.definitions);
    return tables;
}

void ArtifactTables::update(const Tags& tags, const CatalogueChange& change) {
    usedBy.update(definitions, definitions.update(tags, change));
}

void ArtifactTables::reconcile(const Tags& tags) {
    usedBy.update(definitions, definitions.reconcile(tags));
}

} // namespace ae
