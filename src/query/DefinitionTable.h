#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/LooseHeader.h"
#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "install/Globals.h"
#include "platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ae {

// What a table of definitions is read from: a copy of the catalogue's artifact entries and its layout, taken
// where the catalogue lives, so that the read can run on another thread while the catalogue goes on
// changing. Nothing in it points into the catalogue: the bytes of the loose files it shares with the
// catalogue are never written once read, and a catalogue that reads a file again holds new ones.
struct DefinitionSources {
    Globals globals;
    std::vector<TagEntry> entries; // the artifact entries, by row
    // By row: the first bytes of the loose file that the entry shows, as the catalogue read them, or null
    // (an archive entry, a file too short); shared with the catalogue, so that the table holds no copy.
    std::vector<std::shared_ptr<const LooseFileStart>> looseStarts;

    static DefinitionSources of(const Tags& tags);
};

// Which rows of a table an update changed: every row when it was rebuilt (rows may have moved, come or gone),
// otherwise the rows inserted and removed, in the order of `steps` (as the catalogue's row steps say them),
// and then those listed, at their indexes after the steps, in ascending order. A row inserted is listed too.
struct TableChange {
    bool rebuilt = false;
    std::vector<RowStep> steps;
    std::vector<std::size_t> rows;

    bool empty() const { return !rebuilt && steps.empty() && rows.empty(); }
};

// Where each row after `steps` was before them, for a table of `rowsBefore` rows: the row's index before the
// steps, or kInsertedRow for a row that one of them inserted.
inline constexpr std::size_t kInsertedRow = static_cast<std::size_t>(-1);
std::vector<std::size_t> rowsBeforeSteps(std::size_t rowsBefore, const std::vector<RowStep>& steps);

// Every artifact's 232 bytes, read once, by row of the catalogue: for a loose file its first 232 bytes, for
// an archive artifact the header block of its row in the artifact table and the 168 bytes of its definition,
// just as a save without an edit would start from them. A query, the Used By index and the install's
// problems read the fields from here through the field table, so that asking about every artifact reads no
// file.
//
// A loose row is the catalogue's own read of the file (Tags::shownFileStart), shared rather than copied:
// the table opens a loose file itself only where the catalogue kept nothing of it (a file too short, whose
// row is read as loading the artifact reads it, for that load's words of what is wrong).
//
// It follows the catalogue: an update after a change of the catalogue takes again only the loose files that
// the catalogue read again, and keeps every row whose file still has the identity it was read under.
class DefinitionTable {
public:
    static constexpr std::size_t kRowSize = kLooseArtifactFileSize; // 232
    static_assert(kRowSize == kLooseArtifactStartBytes,
                  "a loose row is what the catalogue keeps of its file");

    DefinitionTable() = default;

    // Reads every row. Uses nothing but `sources` and the disk (only for the rows that the sources hold no
    // bytes of), so it may run on any thread.
    static DefinitionTable read(const DefinitionSources& sources);
    // The same from the catalogue itself, on its thread, without copying its entries.
    static DefinitionTable of(const Tags& tags);

    // Brings the table in line with `tags` after an update of the catalogue that reported `change`: rows are
    // inserted and removed as its row steps say, and the rows of entries inserted, changed or whose loose
    // file the catalogue read again are read again; after a rebuild of the artifacts, as reconcile.
    TableChange update(const Tags& tags, const CatalogueChange& change);
    // The same after any change at all (a table read from sources that the catalogue has moved on from, say):
    // every row is matched again to what its entry shows, keeping the bytes of an archive row of the same
    // archive and of a loose file that still has the identity that the catalogue read it under (a file
    // rewritten to the same length within one tick of the clock looks as it was, as it does to the
    // catalogue), and reading the rest.
    TableChange reconcile(const Tags& tags);

    std::size_t size() const { return states_.size(); }
    // Whether the row's bytes could be read; a row that could not has an error instead.
    bool isRead(std::size_t row) const { return states_[row] != Failed; }
    // Whether every row was read.
    bool allRead() const { return errors_.empty(); }
    // The row's 64-byte tag header and its 168-byte definition; only for a row that was read.
    ByteView header(std::size_t row) const { return bytes(row).first(kTagHeaderSize); }
    ByteView definition(std::size_t row) const { return bytes(row).subspan(kTagHeaderSize, kDefinitionSize); }
    // Why the row could not be read, as loading the artifact says it ("PATH: the artifact definition at
    // offset 64 needs 168 bytes, ..."); only for a row that was not read.
    const Error& readError(std::size_t row) const { return errors_.at(static_cast<std::uint32_t>(row)); }

    // A field of a row that was read, decoded as its row of the field table says.
    bool flag(std::size_t row, FieldId id) const {
        return (readBig16(definition(row), field(id).offset) & field(id).mask) != 0;
    }
    std::uint16_t word(std::size_t row, FieldId id) const {
        return readBig16(definition(row), field(id).offset);
    }
    TagId reference(std::size_t row, FieldId id) const;

    // One field of every row, decoded, row after row: the big-endian word at `offset` (a flag word, a number,
    // an effect modifier), or the TagId at `offset` as TagId::word gives it (a reference). A query reads
    // these rather than the rows, so that a term over every row reads two or four bytes a row instead of a
    // cache line of each. A column is decoded on its first use and from then on kept in step with the rows
    // (a row that could not be read gives 0, as its bytes do); like the rest of the table, it is for one
    // thread at a time.
    std::span<const std::uint16_t> words(std::size_t offset) const;
    std::span<const std::uint32_t> tagIdWords(std::size_t offset) const;

    // The bytes that the table holds in memory, the columns decoded so far included, for the benchmarks'
    // memory figure.
    std::size_t memoryBytes() const;

    // Whether two tables hold the same rows: bytes, read errors and where each row came from.
    friend bool operator==(const DefinitionTable& a, const DefinitionTable& b);

private:
    // Where a row's bytes came from: kept apart from the bytes, which a query reads row after row.
    enum State : std::uint8_t { Archive, Loose, Failed };
    struct RowSource {
        FileIdentity identity;      // of a loose row: the file as it stood when it was read
        std::uint32_t position = 0; // of an archive row: where its definition lies in the archive
        std::uint32_t length = 0;

        friend bool operator==(const RowSource&, const RowSource&) = default;
    };

    // A row's 232 bytes, with the identity of the loose file they were read from (all 0 for an archive row).
    // Immutable once made, so that tables and the catalogue may share them across threads.
    using Row = std::shared_ptr<const LooseFileStart>;

    class Reader;

    // Reads every row of `entries`, a loose row from startOf(row) where that gives bytes.
    template <typename StartOf>
    static DefinitionTable readRows(const Globals& globals, const std::vector<TagEntry>& entries,
                                    const StartOf& startOf);

    // The row's 232 bytes; all 0 for a row that could not be read.
    ByteView bytes(std::size_t row) const;
    // Sets a row's bytes (null: a row that could not be read, all 0).
    void store(std::size_t row, Row bytes);
    // Inserts and removes rows as `steps` say; the rows inserted hold nothing read yet. Gives where each row
    // was before, as rowsBeforeSteps.
    std::vector<std::size_t> applySteps(const std::vector<RowStep>& steps);
    // Copies a row of another table.
    void copyRow(std::size_t row, const DefinitionTable& from, std::size_t fromRow);
    bool sameBytes(std::size_t row, const DefinitionTable& other, std::size_t otherRow) const;
    // Gives this table, of `rows` rows, the columns that `other` has decoded, all 0 until its rows are set.
    void startColumnsLike(const DefinitionTable& other, std::size_t rows);
    // Decodes a row's bytes into the columns decoded so far, after they were set.
    void decodeIntoColumns(std::size_t row);

    std::vector<Row> rows_;
    std::vector<State> states_;
    std::vector<RowSource> sources_;
    std::unordered_map<std::uint32_t, Error> errors_; // by row, for the rows that could not be read
    FileIdentity archive_;                            // the archive as its rows were read from it
    // words() and tagIdWords() by offset: what the definitions hold, decoded, for the fields asked of so far.
    mutable std::map<std::size_t, std::vector<std::uint16_t>> wordColumns_;
    mutable std::map<std::size_t, std::vector<std::uint32_t>> tagIdColumns_;
};

} // namespace ae
