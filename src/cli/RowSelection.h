#pragma once

#include "catalogue/Tags.h"
#include "cli/ToolCommands.h"
#include "install/TagKind.h"
#include "query/ArtifactTables.h"
#include "query/Query.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace ae {

// The rows that a command's --where query selects (the artifacts, or with a kind its tags), or every row
// without one; with the tables that the query reads.
class RowSelection {
public:
    // Reads the tables of `tags` when a query is given or `needTables` asks for them, and compiles the query.
    // When the query cannot be used, prints it to standard error with a caret under the place and the message
    // as the last line, and gives the exit status: 2 when its words are wrong, 1 when a value names nothing.
    static std::variant<RowSelection, int> make(std::shared_ptr<Tags> tags,
                                                const std::optional<std::string>& where,
                                                std::optional<TagKind> kind, bool needTables,
                                                const ToolStreams& streams);

    bool selects(std::size_t row) const { return !query_ || query_->matches(row); }
    // Only when made with a query or with `needTables`.
    const ArtifactTables& tables() const { return *tables_; }

private:
    RowSelection() = default;

    std::shared_ptr<Tags> tags_;
    std::unique_ptr<ArtifactTables> tables_; // apart, so that the query's pointer to it stays good on a move
    std::optional<Query> query_;
};

} // namespace ae
