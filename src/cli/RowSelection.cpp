#include "RowSelection.h"

#include "codec/Text.h"

#include <ostream>

namespace ae {

std::variant<RowSelection, int> RowSelection::make(std::shared_ptr<Tags> tags,
                                                   const std::optional<std::string>& where,
                                                   std::optional<TagKind> kind, bool needTables,
                                                   const ToolStreams& streams) {
    RowSelection selection;
    selection.tags_ = std::move(tags);
    if (!where && !needTables) {
        return selection;
    }
    selection.tables_ = std::make_unique<ArtifactTables>(ArtifactTables::of(*selection.tags_));
    if (!where) {
        return selection;
    }
    std::variant<Query, QueryError> compiled =
        Query::compile(*where, *selection.tags_, *selection.tables_, kind);
    if (const QueryError* error = std::get_if<QueryError>(&compiled)) {
        // The query as typed, and a caret under the place, counted in what the terminal shows of it: a byte
        // that is no UTF-8 shows as \xNN, as it does in the message.
        const std::string shown = shownUtf8(*where);
        const std::string before = shownUtf8(where->substr(0, error->offset));
        streams.err << "  " << shown << "\n"
                    << "  " << std::string(columnOf(before, before.size()) - 1, ' ') << "^\n";
        return failWith(streams,
                        "--where, column " + std::to_string(columnOf(*where, error->offset)) + ": " +
                            error->message,
                        error->usage ? kExitUsage : kExitFailure);
    }
    selection.query_.emplace(std::move(std::get<Query>(compiled)));
    return selection;
}

} // namespace ae
