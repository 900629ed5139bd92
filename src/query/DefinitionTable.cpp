/*
 * Fills a table with the header and definition of each artifact, then keeps it in step with the
 * catalogue. A nested reader gets a row by the cheapest way open to it: the bytes the catalogue
 * kept, a read of its own, and last the full artifact load, which also supplies the error text.
 * Rows, states and sources are parallel vectors under one row index, and the decoded columns are
 * refreshed whenever a row is set. Row steps and reconciling both build a second table, share the
 * unchanged rows with it and move it into place; only then are its changes known to callers.
 */
#include "DefinitionTable.h"

#include "artifact/ArtifactData.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>

namespace ae {

namespace {

// The running hash is shifted into each step, so the order of the parts counts: a plain xor would
// give the same result for two identities whose device and size were swapped.
struct FileIdentityHash {
    std::size_t operator()(const FileIdentity& identity) const noexcept {
        std::size_t hash = std::hash<std::uint64_t>{}(identity.inode);
        for (const std::uint64_t part :
             {identity.device, identity.size, static_cast<std::uint64_t>(identity.modifiedNanoseconds),
              static_cast<std::uint64_t>(identity.statusChangedNanoseconds)}) {
            hash ^= std::hash<std::uint64_t>{}(part) + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};

// An identity equal to a default-made one means that none is known. Two such identities compare
// equal, so callers that keep bytes on the strength of a match must ask this first.
bool hasIdentity(const FileIdentity& identity) {
    return !(identity == FileIdentity{});
}

// The word at `offset` of a definition as a column holds it: 16 bits big-endian, 32 bits as TagId::word.
template <typename Word>
Word decodedAt(const std::uint8_t* definition, std::size_t offset) {
    // The bytes 12 34 (hex) give 0x1234 as a 16-bit word. The 32-bit case copies the bytes in the
    // order they lie in memory, with memcpy because the offset need not be aligned for a word.
    if constexpr (sizeof(Word) == 2) {
        return static_cast<Word>(definition[offset] << 8 | definition[offset + 1]);
    } else {
        Word word;
        std::memcpy(&word, definition + offset, sizeof word);
        return word;
    }
}

template <typename Word>
using Columns = std::map<std::size_t, std::vector<Word>>;

// A row that could not be read: all 0, as its columns hold it.
constexpr std::array<std::uint8_t, DefinitionTable::kRowSize> kUnreadRow{};

template <typename Word, typename Row>
std::span<const Word> decodedColumn(Columns<Word>& columns, std::size_t offset,
                                    const std::vector<Row>& rows) {
    // try_emplace makes an empty column only for an offset not asked for before, so later calls
    // skip the decoding. Map nodes stay put when others are added, so a span given for one offset
    // survives the decoding of another, but not the replacement of the whole table.
    const auto [column, added] = columns.try_emplace(offset);
    if (added) {
        column->second.resize(rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::uint8_t* bytes = rows[row] ? rows[row]->bytes.data() : kUnreadRow.data();
            // Offsets count from the start of the definition, so the 64 bytes of the tag header
            // are skipped: offset 4 is byte 68 of the row.
            column->second[row] = decodedAt<Word>(bytes + kTagHeaderSize, offset);
        }
    }
    return column->second;
}

template <typename Word>
void decodeRow(Columns<Word>& columns, std::size_t row, const std::uint8_t* definition) {
    // The column must already have a place for this row: nothing is appended here, so a table's
    // row count has to be settled before its rows are set.
    for (auto& [offset, column] : columns) {
        column[row] = decodedAt<Word>(definition, offset);
    }
}

template <typename Word>
void startLike(Columns<Word>& columns, const Columns<Word>& other, std::size_t rows) {
    // Takes over which offsets are decoded, not their words. Without this a replaced table would
    // start with no columns, and each would have to be decoded over every row at its next use.
    columns.clear();
    for (const auto& [offset, column] : other) {
        columns[offset].assign(rows, 0);
    }
}

// The columns' words and, for each, its node of the map (about four pointers besides its key and vector).
template <typename Word>
std::size_t columnBytes(const Columns<Word>& columns) {
    std::size_t bytes = 0;
    for (const auto& [offset, column] : columns) {
        // Counts the capacity rather than the size, as that is what the vector holds: room for
        // 1000 words of 16 bits adds 2000 bytes to the fixed cost of the node.
        bytes +=
            sizeof(typename Columns<Word>::value_type) + 4 * sizeof(void*) + column.capacity() * sizeof(Word);
    }
    return bytes;
}

} // namespace

// Must run where the catalogue may be read. One start is pushed for each entry, null ones too, so
// that both vectors share the row index.
DefinitionSources DefinitionSources::of(const Tags& tags) {
    DefinitionSources sources{tags.globals(), tags.entries(TagKind::Arti), {}};
    sources.looseStarts.reserve(sources.entries.size());
    for (std::size_t row = 0; row < sources.entries.size(); ++row) {
        sources.looseStarts.push_back(tags.shownFileStart(TagKind::Arti, row));
    }
    return sources;
}

// Reads rows into a table: a loose file from what the catalogue read of it, where it kept that, and
// otherwise with one open and one read; archive rows from the archive opened once with its artifact table
// read in one go. A row that cannot be read so is read again as loading the artifact reads it, for that
// load's own words of what is wrong (or its bytes, should the file have changed in between).
class DefinitionTable::Reader {
public:
    // The table's row vectors must already have their full length, since the reader writes by
    // index, and both arguments must outlive the reader, which holds them by reference.
    Reader(DefinitionTable& table, const Globals& globals) : table_(table), globals_(globals) {}

    // `start`: what the catalogue read of the loose file that `entry` shows, or null.
    void readRow(std::size_t row, const TagEntry& entry, const Row& start) {
        // An error from an earlier read goes first, so that a row that can now be read keeps none;
        // a new failure puts its own back in readAsLoaded.
        table_.errors_.erase(static_cast<std::uint32_t>(row));
        // The quick way: the catalogue's bytes are shared and no file is opened. The identity
        // comes with those bytes, so a later reconcile can match the row to its file.
        if (entry.isLocal() && start) {
            table_.store(row, start);
            table_.states_[row] = Loose;
            table_.sources_[row] = RowSource{.identity = start->identity, .position = 0, .length = 0};
            return;
        }
        State state = Failed;
        RowSource source;
        std::array<std::uint8_t, kRowSize> bytes{};
        const std::span<std::uint8_t> out(bytes);
        const bool read = entry.isLocal() ? readLoose(entry, out, state, source)
                                          : readArchive(row, entry, out, state, source);
        if (!read) {
            // A false from the quick reads leaves the state at Failed, and whatever went wrong
            // there is dropped: this second read alone decides between bytes and an error.
            readAsLoaded(row, entry, out, state, source);
        }
        // A failed row holds a null pointer instead of a block of zeros; bytes() then shows the
        // shared zero row, and the columns get 0.
        if (state == Failed) {
            table_.store(row, nullptr);
        } else {
            // The block is filled while it is still writable and becomes const when it is stored.
            // For an archive row the identity in it stays default, as the row is known by position
            // and length instead.
            auto made = std::make_shared<LooseFileStart>();
            made->identity = source.identity;
            made->bytes = bytes;
            table_.store(row, std::move(made));
        }
        table_.states_[row] = state;
        table_.sources_[row] = source;
    }

    // The archive as it is now; all 0 when it cannot be opened.
    const FileIdentity& archiveIdentity() {
        openArchive();
        return archive_ ? archive_->identity() : kNone;
    }

private:
    static inline const FileIdentity kNone{};

    bool readLoose(const TagEntry& entry, std::span<std::uint8_t> out, State& state, RowSource& source) {
        const Result<ReadOnlyFile> file = ReadOnlyFile::open(entry.path());
        if (!file) {
            return false;
        }
        const Result<Bytes> bytes = file->readAt(0, kRowSize);
        // A read near the end of a file may give fewer bytes than asked for. Anything under 232 is
        // refused before the output is touched.
        if (!bytes || bytes->size() < kRowSize) {
            return false;
        }
        std::copy(bytes->begin(), bytes->end(), out.begin());
        state = Loose;
        // Taken from the file that is open, not by asking the path again, so the identity belongs
        // to the file the bytes came from even if the path is replaced meanwhile.
        source.identity = file->identity();
        return true;
    }

    bool readArchive(std::size_t row, const TagEntry& entry, std::span<std::uint8_t> out, State& state,
                     RowSource& source) {
        openArchive();
        if (!archive_ || entry.length() < kDefinitionSize) {
            return false;
        }
        // The header table is read at the first archive row that gets this far and kept for the
        // rest. A failed read is kept as an empty table, so it is not tried again for each row:
        // the size check below then sends them to the slower load.
        if (!headerTable_) {
            const Result<Bytes> table =
                archive_->readAt(Globals::ARTI_HEADER_START(), Globals::ARTI_HEADER_LENGTH());
            headerTable_ = table ? *table : Bytes();
        }
        // The whole block of this row must be there: row 2 needs 3 * 64 = 192 bytes, of which its
        // header is bytes 128 to 191.
        if (headerTable_->size() < (row + 1) * kTagHeaderSize) {
            return false;
        }
        const Result<Bytes> definition = archive_->readAt(entry.position, kDefinitionSize);
        if (!definition || definition->size() < kDefinitionSize) {
            return false;
        }
        // The two halves of the row lie apart in the archive: the header is found by row number,
        // the definition by the entry's position. They are joined here into the layout that a
        // loose file has from its start.
        const auto header = headerTable_->begin() + static_cast<std::ptrdiff_t>(row * kTagHeaderSize);
        std::copy(header, header + kTagHeaderSize, out.begin());
        std::copy(definition->begin(), definition->end(), out.begin() + kTagHeaderSize);
        state = Archive;
        source.position = entry.position;
        source.length = entry.length();
        return true;
    }

    void readAsLoaded(std::size_t row, const TagEntry& entry, std::span<std::uint8_t> out, State& state,
                      RowSource& source) {
        const Result<ArtifactData> data =
            readArtifactData(HeaderArray{entry, static_cast<std::int32_t>(row)}, globals_);
        // Starts from a clean source, so that a failed row carries no identity or position and two
        // tables with the same failure compare equal in this respect.
        source = RowSource{};
        if (!data) {
            std::fill(out.begin(), out.end(), std::uint8_t{0});
            state = Failed;
            // Together with the Failed state this keeps the rule that a row which has been tried
            // holds either bytes or an error, which readError relies on, since it looks the row up
            // with at().
            table_.errors_[static_cast<std::uint32_t>(row)] = data.error();
            return;
        }
        std::copy(data->header.begin(), data->header.end(), out.begin());
        std::copy(data->definition.begin(), data->definition.end(), out.begin() + kTagHeaderSize);
        if (entry.isLocal()) {
            state = Loose;
            source.identity = data->identity;
        } else {
            state = Archive;
            source.position = entry.position;
            source.length = entry.length();
        }
    }

    void openArchive() {
        // The flag records the attempt, not its success. An archive that cannot be opened is tried
        // once for each reader, and every later call finds archive_ empty.
        if (!archiveOpened_) {
            archiveOpened_ = true;
            Result<ReadOnlyFile> file = ReadOnlyFile::open(globals_.archivePath(TagKind::Arti));
            if (file) {
                archive_.emplace(std::move(*file));
            }
        }
    }

    DefinitionTable& table_;
    const Globals& globals_;
    // Kept apart from archive_, which is empty both before the first attempt and after a failed
    // one.
    bool archiveOpened_ = false;
    std::optional<ReadOnlyFile> archive_;
    std::optional<Bytes> headerTable_;
};

template <typename StartOf>
DefinitionTable DefinitionTable::readRows(const Globals& globals, const std::vector<TagEntry>& entries,
                                          const StartOf& startOf) {
    DefinitionTable table;
    const std::size_t count = entries.size();
    // All rows start as Failed with null bytes and no error; the loop then visits each one, so
    // none is left in that state.
    table.rows_.assign(count, nullptr);
    table.states_.assign(count, Failed);
    table.sources_.assign(count, RowSource{});
    Reader reader(table, globals);
    for (std::size_t row = 0; row < count; ++row) {
        reader.readRow(row, entries[row], startOf(row));
    }
    const bool anyArchiveRow =
        std::any_of(entries.begin(), entries.end(), [](const TagEntry& entry) { return !entry.isLocal(); });
    // The archive is asked for only when an entry needs it, so a catalogue of loose files alone
    // opens none. The reader answers from the archive it already opened for the rows.
    if (anyArchiveRow) {
        table.archive_ = reader.archiveIdentity();
    }
    return table;
}

DefinitionTable DefinitionTable::read(const DefinitionSources& sources) {
    return readRows(sources.globals, sources.entries, [&sources](std::size_t row) {
        // A row beyond the end of looseStarts counts as one without kept bytes and is read from
        // disk.
        return row < sources.looseStarts.size() ? sources.looseStarts[row] : nullptr;
    });
}

DefinitionTable DefinitionTable::of(const Tags& tags) {
    return readRows(tags.globals(), tags.entries(TagKind::Arti),
                    [&tags](std::size_t row) { return tags.shownFileStart(TagKind::Arti, row); });
}

ByteView DefinitionTable::bytes(std::size_t row) const {
    const Row& bytes = rows_[row];
    return bytes ? ByteView(bytes->bytes) : ByteView(kUnreadRow);
}

void DefinitionTable::store(std::size_t row, Row bytes) {
    rows_[row] = std::move(bytes);
    // Has to follow the assignment, because the columns are decoded from what the row now holds.
    decodeIntoColumns(row);
}

// Shares the bytes and copies state and source, but not an error. applySteps moves errors over
// itself, and reconcile copies only rows that were read.
void DefinitionTable::copyRow(std::size_t row, const DefinitionTable& from, std::size_t fromRow) {
    rows_[row] = from.rows_[fromRow];
    states_[row] = from.states_[fromRow];
    sources_[row] = from.sources_[fromRow];
    decodeIntoColumns(row);
}

std::span<const std::uint16_t> DefinitionTable::words(std::size_t offset) const {
    return decodedColumn(wordColumns_, offset, rows_);
}

std::span<const std::uint32_t> DefinitionTable::tagIdWords(std::size_t offset) const {
    return decodedColumn(tagIdColumns_, offset, rows_);
}

void DefinitionTable::startColumnsLike(const DefinitionTable& other, std::size_t rows) {
    startLike(wordColumns_, other.wordColumns_, rows);
    startLike(tagIdColumns_, other.tagIdColumns_, rows);
}

void DefinitionTable::decodeIntoColumns(std::size_t row) {
    const std::uint8_t* definition = bytes(row).data() + kTagHeaderSize;
    decodeRow(wordColumns_, row, definition);
    decodeRow(tagIdColumns_, row, definition);
}

bool DefinitionTable::sameBytes(std::size_t row, const DefinitionTable& other, std::size_t otherRow) const {
    // Rows that share one block, or are both null, need no comparison of bytes. An unread row also
    // equals a read one that is all zeros, so callers that must tell them apart compare the states
    // as well.
    if (rows_[row] == other.rows_[otherRow]) {
        return true;
    }
    const ByteView mine = bytes(row);
    const ByteView theirs = other.bytes(otherRow);
    return std::equal(mine.begin(), mine.end(), theirs.begin());
}

TagId DefinitionTable::reference(std::size_t row, FieldId id) const {
    TagId tagId;
    const ByteView at = definition(row).subspan(field(id).offset, tagId.bytes.size());
    std::copy(at.begin(), at.end(), tagId.bytes.begin());
    return tagId;
}

std::vector<std::size_t> rowsBeforeSteps(std::size_t rowsBefore, const std::vector<RowStep>& steps) {
    std::vector<std::size_t> before(rowsBefore);
    for (std::size_t row = 0; row < rowsBefore; ++row) {
        before[row] = row;
    }
    for (const RowStep& step : steps) {
        // Each index counts rows as the steps before it left them. From 3 rows, an insertion at 1
        // gives 0, new, 1, 2, and a removal at 3 then gives 0, new, 1. An index past the end is
        // clamped: an insertion appends and a removal does nothing.
        const auto at = before.begin() + static_cast<std::ptrdiff_t>(std::min(step.index, before.size()));
        if (step.what == RowStep::What::Inserted) {
            before.insert(at, kInsertedRow);
        } else if (at != before.end()) {
            before.erase(at);
        }
    }
    return before;
}

std::vector<std::size_t> DefinitionTable::applySteps(const std::vector<RowStep>& steps) {
    const std::vector<std::size_t> before = rowsBeforeSteps(size(), steps);
    DefinitionTable next;
    next.rows_.assign(before.size(), nullptr);
    next.states_.assign(before.size(), Failed);
    next.sources_.assign(before.size(), RowSource{});
    next.archive_ = archive_;
    next.startColumnsLike(*this, before.size());
    for (std::size_t row = 0; row < before.size(); ++row) {
        // An inserted row stays Failed, without bytes or an error, until update reads it, so
        // readError must not be asked for it before then.
        if (before[row] == kInsertedRow) {
            continue;
        }
        next.copyRow(row, *this, before[row]);
        if (const auto error = errors_.find(static_cast<std::uint32_t>(before[row]));
            error != errors_.end()) {
            // Errors are keyed by row number and must move with their rows. Moving the text out is
            // fine, as an old row appears at most once in the list and the old table is replaced
            // below.
            next.errors_.emplace(static_cast<std::uint32_t>(row), std::move(error->second));
        }
    }
    *this = std::move(next);
    return before;
}

TableChange DefinitionTable::update(const Tags& tags, const CatalogueChange& change) {
    if (change.rebuilt(TagKind::Arti)) {
        return reconcile(tags);
    }
    TableChange changed;
    std::vector<std::size_t> rows = change.changedEntries[kindIndex(TagKind::Arti)];
    std::vector<std::size_t> inserted;
    if (const std::vector<RowStep>& steps = change.rowSteps[kindIndex(TagKind::Arti)]; !steps.empty()) {
        // The steps come before any reading, because the lists of changed and reread entries are
        // used as indexes into the table as it stands after them.
        const std::vector<std::size_t> before = applySteps(steps);
        for (std::size_t row = 0; row < before.size(); ++row) {
            if (before[row] == kInsertedRow) {
                inserted.push_back(row);
            }
        }
        changed.steps = steps;
    }
    if (tags.entries(TagKind::Arti).size() != size()) {
        return reconcile(tags);
    }
    // The three lists are each in ascending order: their union is one pass.
    std::vector<std::size_t> changedOrInserted;
    // Each union drops what both lists hold, so no row is read twice: changed 1, 4 and inserted 4,
    // 6 give 1, 4, 6, and reread 0, 4 makes that 0, 1, 4, 6. The result stays ascending, as
    // TableChange promises.
    std::set_union(rows.begin(), rows.end(), inserted.begin(), inserted.end(),
                   std::back_inserter(changedOrInserted));
    const std::vector<std::size_t>& reread = change.rereadEntries[kindIndex(TagKind::Arti)];
    rows.clear();
    std::set_union(changedOrInserted.begin(), changedOrInserted.end(), reread.begin(), reread.end(),
                   std::back_inserter(rows));

    Reader reader(*this, tags.globals());
    for (const std::size_t row : rows) {
        // The catalogue read the file again because it was told that it changed: so is the row, whatever
        // the file's identity says (a rewrite within one tick of the clock leaves it as it was).
        DefinitionTable before;
        // A table of one row that holds on to the old bytes, so that sameBytes can compare against
        // them at index 0 after readRow has replaced the row.
        before.rows_.push_back(rows_[row]);
        const bool wasRead = isRead(row);
        reader.readRow(row, tags.entry(TagKind::Arti, row), tags.shownFileStart(TagKind::Arti, row));
        const bool isNew = std::binary_search(inserted.begin(), inserted.end(), row);
        // A row inserted is listed whatever its bytes. For the others a change between read and
        // unread counts too, since an unread row looks like one of zeros.
        if (isNew || wasRead != isRead(row) || !sameBytes(row, before, 0)) {
            changed.rows.push_back(row);
        }
    }
    return changed;
}

TableChange DefinitionTable::reconcile(const Tags& tags) {
    const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
    DefinitionTable next;
    next.rows_.assign(entries.size(), nullptr);
    next.states_.assign(entries.size(), Failed);
    next.sources_.assign(entries.size(), RowSource{});
    // Comes before any row is set, so that copyRow and store fill these columns as they go.
    next.startColumnsLike(*this, entries.size());
    Reader reader(next, tags.globals());
    const bool anyArchiveRow =
        std::any_of(entries.begin(), entries.end(), [](const TagEntry& entry) { return !entry.isLocal(); });
    if (anyArchiveRow) {
        next.archive_ = reader.archiveIdentity();
    }
    // An archive that could not be opened has the default identity on both sides, which would
    // compare equal; hasIdentity keeps that from passing as the same archive.
    const bool sameArchive = hasIdentity(archive_) && next.archive_ == archive_;

    // The loose rows of this table by the file they were read from, made when a row is not where it was.
    std::optional<std::unordered_map<FileIdentity, std::size_t, FileIdentityHash>> looseRows;
    const auto readFrom = [&](std::size_t row) -> std::optional<std::size_t> {
        const TagEntry& entry = entries[row];
        if (!entry.isLocal()) {
            // An archive row is kept only at its own index, because its header was picked by row
            // number: the same definition at another row would need another header.
            const bool kept = sameArchive && row < size() && states_[row] == Archive &&
                              sources_[row].position == entry.position &&
                              sources_[row].length == entry.length();
            return kept ? std::optional<std::size_t>(row) : std::nullopt;
        }
        const FileIdentity* known = tags.shownFileIdentity(TagKind::Arti, row);
        if (known == nullptr || !hasIdentity(*known)) {
            return std::nullopt;
        }
        // The usual case, tried first: the file is still at its row, and the map of all loose rows
        // need not be made.
        if (row < size() && states_[row] == Loose && sources_[row].identity == *known) {
            return row;
        }
        if (!looseRows) {
            looseRows.emplace();
            for (std::size_t old = 0; old < size(); ++old) {
                if (states_[old] == Loose) {
                    // emplace keeps the first row when two were read from the same file, so the
                    // lowest index is the one found.
                    looseRows->emplace(sources_[old].identity, old);
                }
            }
        }
        const auto found = looseRows->find(*known);
        return found == looseRows->end() ? std::nullopt : std::optional<std::size_t>(found->second);
    };
    // Rows that stay where they were and rows added at the end are reported one by one; any other move is a
    // rebuild.
    TableChange changed{.rebuilt = entries.size() < size(), .steps = {}, .rows = {}};
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const Row start = entries[row].isLocal() ? tags.shownFileStart(TagKind::Arti, row) : nullptr;
        if (const std::optional<std::size_t> old = readFrom(row)) {
            next.copyRow(row, *this, *old);
            // A loose file found at another index, say row 5 now at 7, makes the whole change a
            // rebuild, which stays set for the rest of the loop.
            changed.rebuilt = changed.rebuilt || *old != row;
            if (start && start != rows_[*old]) {
                // The catalogue's read of the same file (a full read again, say): its bytes, so that they
                // are held once.
                next.store(row, start);
                if (!changed.rebuilt && !next.sameBytes(row, *this, *old)) {
                    changed.rows.push_back(row);
                }
            }
        } else {
            reader.readRow(row, entries[row], start);
            // This table still holds the old rows until the loop is over, so the new row is
            // compared with the one that stood at its index. A row past the old end has none and
            // is listed.
            const bool same =
                row < size() && next.states_[row] == states_[row] && next.sameBytes(row, *this, row);
            if (!same) {
                changed.rows.push_back(row);
            }
        }
    }
    *this = std::move(next);
    // Rows listed before the first move was noticed are dropped: after a rebuild a caller has to
    // take every row as changed.
    if (changed.rebuilt) {
        changed.rows.clear();
    }
    return changed;
}

std::size_t DefinitionTable::memoryBytes() const {
    std::size_t errors = errors_.size() * (sizeof(std::uint32_t) + sizeof(Error) + 2 * sizeof(void*));
    for (const auto& [row, error] : errors_) {
        errors += error.message.capacity();
    }
    // A row's bytes and the count that make_shared puts beside them, counted here even where the catalogue
    // shares them: they are the table's data.
    constexpr std::size_t kRowBytes = sizeof(LooseFileStart) + 2 * sizeof(void*);
    // Null rows have no block of their own and count only as a pointer in the vector.
    const std::size_t rowsHeld = static_cast<std::size_t>(
        std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row != nullptr; }));
    return sizeof *this + rows_.capacity() * sizeof(Row) + rowsHeld * kRowBytes +
           states_.capacity() * sizeof(State) + sources_.capacity() * sizeof(RowSource) + errors +
           columnBytes(wordColumns_) + columnBytes(tagIdColumns_);
}

bool operator==(const DefinitionTable& a, const DefinitionTable& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t row = 0; row < a.size(); ++row) {
        if (!a.sameBytes(row, b, row)) {
            return false;
        }
    }
    // Equal bytes are not enough, since an unread row reads as zeros: states, sources and errors
    // must agree too. Columns are left out, as they are derived from the bytes and depend on which
    // fields were asked for.
    return a.states_ == b.states_ && a.sources_ == b.sources_ && a.errors_ == b.errors_;
}

} // namespace ae
