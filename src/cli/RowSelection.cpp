#include "RowSelection.h"

#include "codec/Text.h"

#include <algorithm>
#include <ostream>

namespace ae {

namespace {

// The byte at which the character `index` of a UTF-8 text begins; its size past its last character.
std::size_t byteOfCharacter(std::string_view text, std::size_t index) {
    std::size_t byte = 0;
    for (std::size_t characters = 0; byte < text.size(); ++byte) {
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80 && characters++ == index) {
            return byte;
        }
    }
    return byte;
}

// A line of a query as shown, and the characters before its caret: a long one as the part around the
// caret, with "…" where it was cut.
struct ShownQuery {
    std::string line;
    std::size_t caretAt = 0;
};

ShownQuery shownAround(const std::string& shown, std::size_t caretAt) {
    constexpr std::size_t kWidth = 100;
    constexpr std::size_t kBefore = 60;
    const std::size_t characters = columnOf(shown, shown.size()) - 1;
    if (characters <= kWidth) {
        return {shown, caretAt};
    }
    const std::size_t first = caretAt > kBefore ? caretAt - kBefore : 0;
    const std::size_t last = std::min(characters, first + kWidth);
    const std::size_t begin = byteOfCharacter(shown, first);
    const std::string ellipsis = "\xE2\x80\xA6";
    return {(first > 0 ? ellipsis : "") + shown.substr(begin, byteOfCharacter(shown, last) - begin) +
                (last < characters ? ellipsis : ""),
            caretAt - first + (first > 0 ? 1 : 0)};
}

} // namespace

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
        // A long query is shown around the caret.
        const std::string before = shownUtf8(where->substr(0, error->offset));
        const ShownQuery shown = shownAround(shownUtf8(*where), columnOf(before, before.size()) - 1);
        streams.err << "  " << shown.line << "\n"
                    << "  " << std::string(shown.caretAt, ' ') << "^\n";
        return failWith(streams,
                        "--where, column " + std::to_string(columnOf(*where, error->offset)) + ": " +
                            error->message,
                        error->usage ? kExitUsage : kExitFailure);
    }
    selection.query_.emplace(std::move(std::get<Query>(compiled)));
    return selection;
}

} // namespace ae
