/*
 * Makes the definitions table first and the Used By index from it, and on a change updates them in
 * that order, with the table's report of changed rows telling the index what to follow.
 */
#include "ArtifactTables.h"

namespace ae {

ArtifactTables ArtifactTables::read(const DefinitionSources& sources) {
    ArtifactTables tables;
    tables.definitions = DefinitionTable::read(sources);
    tables.usedBy = UsedByIndex::of(tables.definitions);
    return tables;
}

ArtifactTables ArtifactTables::of(const Tags& tags) {
    ArtifactTables tables;
    tables.definitions = DefinitionTable::of(tags);
    tables.usedBy = UsedByIndex::of(tables.definitions);
    return tables;
}

TableChange ArtifactTables::update(const Tags& tags, const CatalogueChange& change) {
    TableChange changed = definitions.update(tags, change);
    usedBy.update(definitions, changed);
    return changed;
}

void ArtifactTables::reconcile(const Tags& tags) {
    // The inner reconcile runs before the index's update is entered.
    usedBy.update(definitions, definitions.reconcile(tags));
}

} // namespace ae
