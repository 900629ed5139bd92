#pragma once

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
};

} // namespace ae
