#include "windows/list/ListQuery.h"

#include "query/Query.h"
#include "query/QueryHints.h"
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

QString ListQuery::fieldHint(const QString& text) {
    const std::optional<FieldNameHint> hint = fieldNameHint(text.toUtf8().toStdString());
    if (!hint) {
        return {};
    }
    const QString field = QString::fromStdString(hint->field);
    const QString example = QString::fromStdString(hint->example);
    if (hint->modifierBlock) {
        //: Under the filter, for a text that is the name of the effect modifiers' block; %2 is a query.
        return tr("%1 holds the nine effect modifiers: type %2 to ask for one of them").arg(field, example);
    }
    //: Under the filter, for a text that is a field's name alone, which the filter takes as a part of a name;
    //: %1 is the field and %2 a query that asks for it, both as the user types them.
    return tr("%1 is a field: type %2 to ask for it").arg(field, example);
}

std::vector<FieldId> ListQuery::fieldsOf(const QString& text) {
    return isQuery(text) ? fieldsNamedIn(text.toUtf8().toStdString()) : std::vector<FieldId>();
}

} // namespace ae
