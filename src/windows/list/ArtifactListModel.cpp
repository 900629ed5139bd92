#include "windows/list/ArtifactListModel.h"

#include "codec/HexDec.h"
#include "query/FieldValues.h"
#include "windows/common/EntryDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyle>

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace ae {

namespace {

QFont listFace(bool bold) {
    QFont face = QGuiApplication::font();
    face.setPointSizeF(11.0);
    face.setBold(bold);
    return face;
}

} // namespace

ArtifactListModel::ArtifactListModel(const Tags& tags)
    : tags_(tags), archiveFace_(listFace(true)), localFace_(listFace(false)) {}

QString ArtifactListModel::faceLegend() {
    return tr(
        "Bold: an artifact of the archive. Regular: a loose file in local/artifacts, which overrides an "
        "archive artifact or adds one.");
}

QString ArtifactListModel::fieldLabel(FieldId id) {
    return QCoreApplication::translate("ae::Field", std::string(field(id).label).c_str());
}

int ArtifactListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return entryOfRow_.empty() ? tags_.artiHeaderLength() : static_cast<int>(entryOfRow_.size());
}

int ArtifactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount + static_cast<int>(fieldColumns_.size());
}

namespace {

QString rowText(int row) {
    return QStringLiteral("#%1").arg(row);
}

// A value as wide as the widest that a field shows, or for a reference, a TagId and a name of common length.
QString typicalFieldText(FieldId id) {
    switch (field(id).kind) {
    case FieldKind::Flag:
        return QStringLiteral("off");
    case FieldKind::Reference:
        return QStringLiteral("WWWW  Tusked Crawler");
    case FieldKind::Modifier:
        return QStringLiteral("000.000000");
    default:
        return QStringLiteral("00000");
    }
}

} // namespace

QString ArtifactListModel::sourceText(std::size_t row) const {
    const std::string_view source = sourceName(tags_.sourceOf(TagKind::Arti, row));
    return QString::fromLatin1(source.data(), static_cast<qsizetype>(source.size()));
}

QStringList ArtifactListModel::widestTexts(int column) const {
    switch (column) {
    case TagIdColumn:
        return {QStringLiteral("WWWW")}; // four characters, of the widest
    case SourceColumn: {
        QStringList sources;
        for (EntrySource source : kAllEntrySources) {
            sources << QString::fromLatin1(sourceName(source).data(),
                                           static_cast<qsizetype>(sourceName(source).size()));
        }
        return sources;
    }
    case RowColumn: {
        // As many digits as the last row has, of one width in the usual faces.
        const QString last = QString::number(std::max(rowCount() - 1, 0));
        return {QStringLiteral("#") + QString(last.size(), QLatin1Char('0')), rowText(rowCount() - 1)};
    }
    default:
        if (const std::optional<FieldId> id = fieldOfColumn(column)) {
            return {typicalFieldText(*id)};
        }
        return {};
    }
}

QVariant ArtifactListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int entryIndex = entryOf(index.row());
    if (entryIndex < 0) {
        return {}; // a row that a step still to come removes
    }
    const auto row = static_cast<std::size_t>(entryIndex);
    if (index.column() == ProblemColumn) {
        return problemData(row, role);
    }
    if (const std::optional<FieldId> id = fieldOfColumn(index.column()); id && role == Qt::DisplayRole) {
        return fieldText(*id, row);
    }
    const TagEntry& entry = tags_.entry(TagKind::Arti, row);
    switch (role) {
    case Qt::DisplayRole:
    case SortRole:
        switch (index.column()) {
        case NameColumn:
            return displayedName(entry);
        case TagIdColumn:
            return displayedTagId(entry);
        case SourceColumn:
            return sourceText(row);
        default:
            return role == SortRole ? QVariant(entryIndex) : QVariant(rowText(entryIndex));
        }
    case Qt::FontRole:
        // Loose entries are known by their path; a position of -1 in an archive block does not make one.
        return entry.isLocal() ? localFace_ : archiveFace_;
    case Qt::ToolTipRole:
        if (index.column() == TagIdColumn) {
            return tr("TagId %1, bytes %2")
                .arg(displayedTagId(entry), QString::fromStdString(hexText(entry.tagId.bytes)));
        }
        //: %2 is where the artifact comes from: "the loose file PATH" or "the archive \"NAME\"".
        return tr("TagId %1, from %2\n%3")
            .arg(displayedTagId(entry), displayedSource(entry, tags_.globals()), faceLegend());
    case Qt::AccessibleDescriptionRole:
        return tr("from %1").arg(displayedSource(entry, tags_.globals()));
    case TagIdRole:
        return displayedTagId(entry);
    default:
        return {};
    }
}

const DefinitionTable* ArtifactListModel::readDefinitions() const {
    return definitions_ ? definitions_() : nullptr;
}

QVariant ArtifactListModel::fieldText(FieldId id, std::size_t row) const {
    const DefinitionTable* table = readDefinitions();
    if (table == nullptr || row >= table->size() || !table->isRead(row)) {
        return {};
    }
    const std::string text = shownFieldText(tags_, *table, row, id);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void ArtifactListModel::setDefinitions(std::function<const DefinitionTable*()> definitions) {
    definitions_ = std::move(definitions);
}

std::optional<int> ArtifactListModel::columnOfField(FieldId id) const {
    const auto found = std::find(fieldColumns_.begin(), fieldColumns_.end(), id);
    if (found == fieldColumns_.end()) {
        return std::nullopt;
    }
    return FirstFieldColumn + static_cast<int>(found - fieldColumns_.begin());
}

std::optional<FieldId> ArtifactListModel::fieldOfColumn(int column) const {
    if (column < FirstFieldColumn || column >= columnCount()) {
        return std::nullopt;
    }
    return fieldColumns_[static_cast<std::size_t>(column - FirstFieldColumn)];
}

void ArtifactListModel::setFieldColumns(std::vector<FieldId> fields) {
    beginResetModel();
    fieldColumns_.clear();
    for (FieldId id : fields) {
        if (std::find(fieldColumns_.begin(), fieldColumns_.end(), id) == fieldColumns_.end()) {
            fieldColumns_.push_back(id);
        }
    }
    endResetModel();
}

void ArtifactListModel::showFieldColumn(FieldId id, bool shown) {
    const std::optional<int> column = columnOfField(id);
    if (shown && !column) {
        const int at = columnCount();
        beginInsertColumns({}, at, at);
        fieldColumns_.push_back(id);
        endInsertColumns();
    } else if (!shown && column) {
        beginRemoveColumns({}, *column, *column);
        fieldColumns_.erase(fieldColumns_.begin() + (*column - FirstFieldColumn));
        endRemoveColumns();
    }
}

void ArtifactListModel::fieldValuesChanged(const TableChange& change) {
    if (fieldColumns_.empty() || rowCount() == 0) {
        return;
    }
    const int last = columnCount() - 1;
    if (change.rebuilt) {
        emit dataChanged(index(0, FirstFieldColumn), index(rowCount() - 1, last));
        return;
    }
    for (const std::size_t row : change.rows) {
        if (row < static_cast<std::size_t>(rowCount())) {
            emit dataChanged(index(static_cast<int>(row), FirstFieldColumn),
                             index(static_cast<int>(row), last));
        }
    }
}

// Made when a mark is first shown: the style reads the icon's pictures, which a start with no marks need not
// wait for.
const QIcon& ArtifactListModel::problemIcon() const {
    if (!problemIcon_) {
        problemIcon_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    return *problemIcon_;
}

QVariant ArtifactListModel::problemData(std::size_t row, int role) const {
    const bool marked = hasProblem(row);
    switch (role) {
    case Qt::DecorationRole:
        return marked ? QVariant(problemIcon()) : QVariant();
    case SortRole:
        return marked ? 1 : 0;
    case Qt::ToolTipRole:
        return marked && problemReason_ ? QVariant(problemReason_(row)) : QVariant();
    case Qt::AccessibleTextRole:
        //: What a screen reader says of the list's problem mark, with the problem.
        return marked && problemReason_ ? QVariant(tr("Problem: %1").arg(problemReason_(row))) : QVariant();
    default:
        return {};
    }
}

void ArtifactListModel::setProblemMarks(std::function<bool(std::size_t)> marked,
                                        std::function<QString(std::size_t)> reason) {
    problemMarked_ = std::move(marked);
    problemReason_ = std::move(reason);
    if (rowCount() > 0) {
        emit dataChanged(index(0, ProblemColumn), index(rowCount() - 1, ProblemColumn));
    }
}

void ArtifactListModel::problemMarksChanged(const std::vector<std::size_t>& rows) {
    for (const std::size_t row : rows) {
        if (row < static_cast<std::size_t>(rowCount())) {
            const QModelIndex mark = index(static_cast<int>(row), ProblemColumn);
            emit dataChanged(mark, mark);
        }
    }
}

QVariant ArtifactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case NameColumn:
            return faceLegend();
        case SourceColumn:
            //: The words before each colon are the column's values, which queries use as they stand.
            return tr("archive: from the archive; override: a loose file in place of an archive artifact; "
                      "added: a loose file that adds an artifact");
        case RowColumn:
            return tr("The catalogue's order, as artifact-tool's #ROW counts; sort by it to have that order "
                      "back");
        case ProblemColumn:
            return tr("Marks an artifact with a problem; View > Install Problems lists them all");
        default:
            if (const std::optional<FieldId> id = fieldOfColumn(section)) {
                //: A field column's header; %1 is the field's name as queries and artifact-tool write it.
                return tr("%1, as artifact-tool show prints it (View > Columns)")
                    .arg(QString::fromLatin1(field(*id).name.data(),
                                             static_cast<qsizetype>(field(*id).name.size())));
            }
            return {};
        }
    }
    if (role == Qt::AccessibleTextRole && section == ProblemColumn) {
        return tr("Problem"); // what a screen reader names the column that shows no heading
    }
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (const std::optional<FieldId> id = fieldOfColumn(section)) {
        return fieldLabel(*id);
    }
    switch (section) {
    case NameColumn:
        return tr("Name");
    case TagIdColumn:
        return tr("TagId");
    case SourceColumn:
        return tr("Source");
    case RowColumn:
        return tr("Row");
    case ProblemColumn:
        return QString(); // the marks speak for themselves; the tooltip says what they are
    default:
        return {};
    }
}

void ArtifactListModel::catalogueRebuilt() {
    beginResetModel();
    endResetModel();
}

void ArtifactListModel::applyRowSteps(const std::vector<RowStep>& steps) {
    // The catalogue holds every step's outcome already, so the views are given the same change in an order
    // in which each row shows what it is: first the rows that go, from the last up, then the rows that
    // come, from the first down, each at its place among the entries as they are now; the rows that stay
    // keep their order throughout. The rows are followed through the steps to tell which are which.
    std::size_t insertedSteps = 0;
    for (const RowStep& step : steps) {
        insertedSteps += step.what == RowStep::What::Inserted ? 1 : 0;
    }
    const std::size_t entries = static_cast<std::size_t>(tags_.artiHeaderLength());
    const std::size_t rowsBefore = entries + steps.size() - 2 * insertedSteps;
    std::vector<std::size_t> rows(rowsBefore); // a number for each row that the steps meet, in order
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    std::size_t next = rowsBefore;
    for (const RowStep& step : steps) {
        const auto at = rows.begin() + static_cast<std::ptrdiff_t>(step.index);
        if (step.what == RowStep::What::Inserted) {
            rows.insert(at, next++);
        } else {
            rows.erase(at);
        }
    }
    std::vector<int> entryOfRowBefore(rowsBefore, -1); // -1: it goes
    std::vector<bool> stays(entries, false);           // by entry
    for (std::size_t entry = 0; entry < rows.size(); ++entry) {
        if (rows[entry] < rowsBefore) {
            entryOfRowBefore[rows[entry]] = static_cast<int>(entry);
            stays[entry] = true;
        }
    }
    entryOfRow_ = std::move(entryOfRowBefore);
    // The rows that go, a run of them at a time, from the last up.
    for (std::size_t last = entryOfRow_.size(); last-- > 0;) {
        if (entryOfRow_[last] >= 0) {
            continue;
        }
        std::size_t first = last;
        while (first > 0 && entryOfRow_[first - 1] < 0) {
            --first;
        }
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
        entryOfRow_.erase(entryOfRow_.begin() + static_cast<std::ptrdiff_t>(first),
                          entryOfRow_.begin() + static_cast<std::ptrdiff_t>(last + 1));
        endRemoveRows();
        last = first;
    }
    // The rows that come, a run of them at a time, from the first down.
    for (std::size_t first = 0; first < entries; ++first) {
        if (stays[first]) {
            continue;
        }
        std::size_t end = first;
        while (end < entries && !stays[end]) {
            ++end;
        }
        beginInsertRows({}, static_cast<int>(first), static_cast<int>(end - 1));
        std::vector<int> coming(end - first);
        std::iota(coming.begin(), coming.end(), static_cast<int>(first));
        entryOfRow_.insert(entryOfRow_.begin() + static_cast<std::ptrdiff_t>(first), coming.begin(),
                           coming.end());
        endInsertRows();
        first = end;
    }
    entryOfRow_.clear(); // every row is its entry again
}

void ArtifactListModel::entriesChanged(const std::vector<std::size_t>& entries) {
    for (std::size_t entry : entries) {
        const auto row = static_cast<int>(entry);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

namespace {

// A text as a case-insensitive comparison of QStrings sees it: each Latin-1 character folded as Qt folds it.
const std::array<char16_t, 256>& foldedLatin1() {
    static const std::array<char16_t, 256> folded = [] {
        std::array<char16_t, 256> table{};
        for (char32_t c = 0; c < table.size(); ++c) {
            table[c] = static_cast<char16_t>(QChar::toCaseFolded(c));
        }
        return table;
    }();
    return folded;
}

// Whether the Latin-1 text `left` sorts before `right`, as QString::compare with Qt::CaseInsensitive orders
// them.
bool foldedLess(std::string_view left, std::string_view right) {
    const std::array<char16_t, 256>& folded = foldedLatin1();
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t a = folded[static_cast<unsigned char>(left[i])];
        const char16_t b = folded[static_cast<unsigned char>(right[i])];
        if (a != b) {
            return a < b;
        }
    }
    return left.size() < right.size();
}

// The text that NoTagCheck makes of these bytes, as a view of them: "No Tag", or every byte.
std::string_view noTagChecked(const std::uint8_t* bytes, std::size_t size) {
    static constexpr std::string_view kNoTag = "No Tag";
    if (size >= 4) {
        const bool allFF = bytes[0] == 0xFF && bytes[1] == 0xFF && bytes[2] == 0xFF && bytes[3] == 0xFF;
        const bool allZero = bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
        if (allFF || allZero) {
            return kNoTag;
        }
    }
    return {reinterpret_cast<const char*>(bytes), size};
}

// What displayedName shows, as a view of the entry's bytes.
std::string_view shownName(const TagEntry& entry) {
    const std::string_view text = noTagChecked(entry.name.data(), entry.name.size());
    return text.substr(0, text.find('\0'));
}

// What displayedTagId shows.
std::string_view shownTagId(const TagEntry& entry) {
    return noTagChecked(entry.tagId.bytes.data(), entry.tagId.bytes.size());
}

} // namespace

bool ArtifactListModel::lessThan(int column, int left, int right) const {
    left = entryOf(left);
    right = entryOf(right);
    if (left < 0 || right < 0) {
        return left < right; // a row that a step still to come removes
    }
    const auto entryAt = [this](int row) -> const TagEntry& {
        return tags_.entry(TagKind::Arti, static_cast<std::size_t>(row));
    };
    switch (column) {
    case NameColumn:
        return foldedLess(shownName(entryAt(left)), shownName(entryAt(right)));
    case TagIdColumn:
        return foldedLess(shownTagId(entryAt(left)), shownTagId(entryAt(right)));
    case SourceColumn:
        return sourceName(tags_.sourceOf(TagKind::Arti, static_cast<std::size_t>(left))) <
               sourceName(tags_.sourceOf(TagKind::Arti, static_cast<std::size_t>(right)));
    case ProblemColumn: // the unmarked first; rows of one mark keep their order
        return !hasProblem(static_cast<std::size_t>(left)) && hasProblem(static_cast<std::size_t>(right));
    default:
        if (const std::optional<FieldId> id = fieldOfColumn(column)) {
            return fieldLess(*id, static_cast<std::size_t>(left), static_cast<std::size_t>(right));
        }
        return left < right;
    }
}

bool ArtifactListModel::fieldLess(FieldId id, std::size_t left, std::size_t right) const {
    const DefinitionTable* table = readDefinitions();
    if (table == nullptr) {
        return false; // nothing shown yet: the rows keep their order
    }
    const auto read = [table](std::size_t row) {
        return row < table->size() && table->isRead(row);
    };
    if (!read(left) || !read(right)) {
        return !read(left) && read(right);
    }
    if (field(id).kind == FieldKind::Reference) {
        // The shown text begins with the TagId's text, and one TagId shows one name. Compared as views of
        // the bytes: a sort of 100,000 rows compares some two million pairs.
        const TagId a = table->reference(left, id);
        const TagId b = table->reference(right, id);
        return foldedLess(noTagChecked(a.bytes.data(), a.bytes.size()),
                          noTagChecked(b.bytes.data(), b.bytes.size()));
    }
    return fieldNumber(*table, left, id) < fieldNumber(*table, right, id);
}

} // namespace ae
