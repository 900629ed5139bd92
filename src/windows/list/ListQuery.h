#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/Tags.h"
#include "query/ArtifactTables.h"

#include <QCoreApplication>
#include <QString>

#include <variant>
#include <vector>

namespace ae {

// The rows that a query of the list's filter selects, by catalogue row.
struct QueryRows {
    std::vector<bool> rows;
    int count = 0;
};

// The list's filter as a query: the same language and the same rows as artifact-tool's `--where`.
class ListQuery {
    Q_DECLARE_TR_FUNCTIONS(ListQuery)

public:
    // Whether the filter's text is a query rather than a part of a name or TagId.
    static bool isQuery(const QString& text);
    // The rows that `text` selects, or what is wrong with it and where ("Column 3: ...").
    static std::variant<QueryRows, QString> run(const QString& text, const Tags& tags,
                                                const ArtifactTables& tables);
    // The query that finds the artifacts using a tag: uses=KIND:TAGID, the TagId quoted.
    static QString usesQuery(TagKind kind, const TagId& id);
    // For a text that is a field's name alone, which the filter takes as a part of a name: how to ask for
    // the field instead, for the line under the filter. Empty for any other text.
    static QString fieldHint(const QString& text);
    // The fields that the filter's text names when it is a query, in the order they come; none otherwise.
    static std::vector<FieldId> fieldsOf(const QString& text);
};

} // namespace ae
