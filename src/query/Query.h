#pragma once

#include "catalogue/Tags.h"
#include "install/TagKind.h"
#include "query/ArtifactTables.h"
#include "query/QuerySyntax.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ae {

// A query, bound to a catalogue and its tables: every field it names exists and every tag it names was
// picked, so that asking it of a row reads only the row's bytes and the catalogue's entry.
//
// Of the artifacts, a term is one of
//     FIELD OP VALUE   a field by its one name, short or dotted, in any case: flags take = and != with on or
//                      off; the numbers and effect modifiers compare (= != < <= > >=) as numbers, by the
//                      values that `show` prints; a reference takes = and != with "No Tag" or a tag of its
//                      kind that the matching rule picks, and ~ with a part of its tag's TagId or name
//     FLAG             the flag is on
//     name, tagId      = != ~ (a name in any case; a TagId exactly, but ~ in any case)
//     path             = != ~ with the loose file's path as `list` shows it; an archive artifact has none
//     source           = != with archive, override or added
//     row              as a number
//     uses=VALUE       any reference holds the tag that VALUE picks among the kinds that references name, or
//     uses=KIND:VALUE  among the tags of one kind
//     problem          the artifact has a problem that `check` reports
// and of the tags of one kind: name, tagId, source, row (the entry's index) and usedBy (how many artifacts
// refer to it). The letters of ~ and of names are compared by the matching rule's letters (ISO 8859-1 in any
// case). An artifact whose bytes cannot be read matches no term on its fields.
class Query {
public:
    // The artifacts, or with `kind` the tags of that kind (artifacts too, as tags). `tags` and `tables` must
    // outlive the query and stay as they are; compile again after they change.
    static std::variant<Query, QueryError> compile(std::string_view text, const Tags& tags,
                                                   const ArtifactTables& tables,
                                                   std::optional<TagKind> kind = std::nullopt);

    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    ~Query();

    // How many rows (artifacts or entries of the kind) the query is asked of.
    std::size_t rowCount() const;
    bool matches(std::size_t row) const;
    // Every row that matches, in ascending order.
    std::vector<std::size_t> select() const;

    struct Compiled;

private:
    explicit Query(std::unique_ptr<Compiled> compiled);

    std::unique_ptr<Compiled> compiled_;
};

} // namespace ae
