#include "windows/list/ListQuery.h"

#include "query/Query.h"
#include "query/QuerySyntax.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/UserPrompts.h"

namespace ae {

bool ListQuery::isQuery(const QString& text) {
    return looksLikeQuery(text.toUtf8().toStdString());
}

std::variant<QueryRows, QString> ListQuery::run(const QString& text, const Tags& tags,
                                                const ArtifactTables& tables) {
    const std::string utf8 = text.toUtf8().toStdString();
    std::variant<Query, QueryError> compiled = Query::compile(utf8, tags, tables);
    if (const auto* error = std::get_if<QueryError>(&compiled)) {
        //: Under the list's filter: what is wrong with the query and where.
        return tr("Column %1: %2")
            .arg(columnOf(utf8, error->offset))
            .arg(translatedMessage("ae::QueryError", error->textTemplate, error->message));
    }
    const Query& query = std::get<Query>(compiled);
    QueryRows result;
    result.rows.assign(query.rowCount(), false);
    for (const std::size_t row : query.select()) {
        result.rows[row] = true;
        ++result.count;
    }
    return result;
}

QString ListQuery::usesQuery(TagKind kind, const TagId& id) {
    QString tagId = fromLatin1(id.chars());
    tagId.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const std::string_view argument = kindArgument(kind);
    return QStringLiteral("uses=%1:\"%2\"")
        .arg(QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size())), tagId);
}

} // namespace ae
