#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"
#include "query/DefinitionTable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>

#include <functional>
#include <optional>
#include <vector>

namespace ae {

// The artifact list: row r is artifact entry r of the catalogue, asked for at the moment the view asks, so
// that the table keeps no copy. When entries come or go, the rows that they are come or go with them, one by
// one (applyRowSteps), and the views keep their selection, sort and filter. Its columns are the name, the
// TagId (its hex on hover), where the artifact comes from (the archive, a loose file that overrides an
// archive artifact, or a loose file that adds one), the row (the catalogue's order, as artifact-tool's #ROW
// counts), and a narrow column that marks an artifact with a problem of the install's problem list. Archive
// entries are bold, loose ones regular, both in one family at 11 points.
//
// After these come the columns of the fields that the user chose, each showing a field's value as
// artifact-tool's `show` prints it, read from the definitions table; while the table is not read yet (a
// large install reads it on a worker after the list shows), they show nothing.
class ArtifactListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns that are always there; ColumnCount of them, then the field columns.
    enum Column { NameColumn, TagIdColumn, SourceColumn, RowColumn, ProblemColumn, ColumnCount };
    static constexpr int FirstFieldColumn = ColumnCount;

    // The entry's TagId text, for the filter.
    static constexpr int TagIdRole = Qt::UserRole + 1;
    // What a column sorts by: the row as a number, the other columns as text in any case.
    static constexpr int SortRole = Qt::UserRole + 2;

    explicit ArtifactListModel(const Tags& tags);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The catalogue's artifacts moved, came or went: the views ask for every row anew.
    void catalogueRebuilt();
    // Artifacts came or went as `steps` say, the others keeping their order: the views insert and remove
    // those rows alone.
    void applyRowSteps(const std::vector<RowStep>& steps);
    // These artifacts kept their rows but may have another name, face or source.
    void entriesChanged(const std::vector<std::size_t>& entries);

    // Marks the artifacts with a problem, by catalogue row, as `marked` says when a row is shown or sorted;
    // `reason` words a row's problems, asked only when a tooltip or a screen reader wants them. Either may be
    // empty: no marks.
    void setProblemMarks(std::function<bool(std::size_t row)> marked,
                         std::function<QString(std::size_t row)> reason);
    // The marks of these catalogue rows may have changed, the others' not.
    void problemMarksChanged(const std::vector<std::size_t>& rows);
    bool hasProblem(std::size_t row) const { return problemMarked_ && problemMarked_(row); }

    // Where the field columns read their values: the definitions table as it is now, or none while it is
    // being read.
    void setDefinitions(std::function<const DefinitionTable*()> definitions);
    // The fields shown as columns, in column order after the fixed columns.
    const std::vector<FieldId>& fieldColumns() const { return fieldColumns_; }
    void setFieldColumns(std::vector<FieldId> fields);
    // Adds the field's column at the end, or removes it; the other columns keep their contents.
    void showFieldColumn(FieldId id, bool shown);
    // The column that shows a field, or none.
    std::optional<int> columnOfField(FieldId id) const;
    std::optional<FieldId> fieldOfColumn(int column) const;
    // The definitions table changed as `change` says (rows read again, or all of them).
    void fieldValuesChanged(const TableChange& change);

    // Whether row `left` comes before row `right` when the list is sorted by `column` (not the Row column),
    // as their texts compare in any case; the texts are read from the entries' bytes, none is made. A field
    // column compares values: flags off before on, numbers and effect modifiers as numbers, references by
    // their TagId's text in any case; an artifact whose bytes were not read comes first.
    bool lessThan(int column, int left, int right) const;

    const QFont& archiveFace() const { return archiveFace_; }

    // The texts that are the widest a column can show, of which the widest sets its width; for the TagId,
    // Source and Row columns and the field columns (of a reference, a typical one), none for the names.
    QStringList widestTexts(int column) const;

    // What the faces mean, for a legend.
    static QString faceLegend();
    // A field's label in the user's language, as its column's header and View > Columns name it.
    static QString fieldLabel(FieldId id);

private:
    QString sourceText(std::size_t row) const;
    // A field column's text: none while the definitions are not read, or for a row that could not be.
    QVariant fieldText(FieldId id, std::size_t row) const;
    bool fieldLess(FieldId id, std::size_t left, std::size_t right) const;
    const DefinitionTable* readDefinitions() const;
    const QIcon& problemIcon() const;
    QVariant problemData(std::size_t row, int role) const;

    // The entry that a row shows: itself, but while row steps are applied, the entry that it is once they
    // all are, or -1 for a row that a later step removes.
    int entryOf(int row) const {
        return entryOfRow_.empty() ? row : entryOfRow_[static_cast<std::size_t>(row)];
    }

    const Tags& tags_;
    // While row steps are applied one by one: for each row that the views know of, entryOf.
    std::vector<int> entryOfRow_;
    QFont archiveFace_;
    QFont localFace_;
    std::function<bool(std::size_t)> problemMarked_;
    std::function<QString(std::size_t)> problemReason_;
    mutable std::optional<QIcon> problemIcon_;
    std::function<const DefinitionTable*()> definitions_;
    std::vector<FieldId> fieldColumns_;
};

} // namespace ae
