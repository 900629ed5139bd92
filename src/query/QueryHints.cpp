/*
 * Helps a window or tool talk about fields: one lookup offers an example query for text that is
 * just a field's name, the other parses a query and gathers the fields its terms name. Both
 * resolve spellings through fieldNamed and keep no state between calls.
 */
#include "QueryHints.h"

#include "artifact/FieldText.h"
#include "codec/Text.h"
#include "query/QuerySyntax.h"

#include <algorithm>
#include <variant>

namespace ae {

namespace {

// A query of the kind of field that `id` is, as a user would write it first.
std::string exampleFor(const Field& named) {
    const std::string name(named.name);
    switch (named.kind) {
    case FieldKind::Flag:
        return name + "=on";
    case FieldKind::Reference:
        return name + "!=\"No Tag\"";
    case FieldKind::Number:
        return name + ">3";
    case FieldKind::Modifier:
        return name + ">1";
    // Kinds without a case of their own, ModifierBlock among them, get an example on the stone
    // field.
    default:
        return std::string(field(FieldId::stone).name) + ">1";
    }
}

void collectFields(const QueryNode& node, std::vector<FieldId>& fields) {
    if (node.kind == QueryNode::Kind::Term) {
        const std::optional<FieldId> named = fieldNamed(node.field.text);
        // A name that fieldNamed does not know is passed over without an error. The search of the
        // vector keeps first-seen order, so "stone>1 or stone<5" adds one entry.
        if (named && field(*named).kind != FieldKind::ModifierBlock &&
            std::find(fields.begin(), fields.end(), *named) == fields.end()) {
            fields.push_back(*named);
        }
        return;
    }
    for (const QueryNode& child : node.children) {
        collectFields(child, fields);
    }
}

} // namespace

std::optional<FieldNameHint> fieldNameHint(std::string_view text) {
    const std::string_view word = trimBlanks(text);
    if (sameNameInAnyCase(word, "problem")) {
        return FieldNameHint{"problem", "problem=on"};
    }
    const std::optional<FieldId> named = fieldNamed(word);
    if (!named) {
        return std::nullopt;
    }
    const Field& found = field(*named);
    return FieldNameHint{std::string(found.name), exampleFor(found), found.kind == FieldKind::ModifierBlock};
}

std::vector<FieldId> fieldsNamedIn(std::string_view query) {
    std::vector<FieldId> fields;
    const std::variant<QueryNode, QueryError> parsed = parseQuery(query);
    // On a QueryError the vector stays empty, so a caller cannot tell a bad query from one that
    // names no known field.
    if (const QueryNode* root = std::get_if<QueryNode>(&parsed)) {
        collectFields(*root, fields);
    }
    return fields;
}

} // namespace ae
