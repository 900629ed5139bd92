#pragma once

#include "catalogue/TagId.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class QLineEdit;
class QTableView;

namespace ae {

class ArtifactFilter;
class ArtifactListModel;
class Tags;

// The selected artifact of the list window and the place scrolled to, by catalogue row through the filter,
// kept across a change of the catalogue: an artifact keeps its TagId wherever its row goes.
class ListSelection {
public:
    ListSelection(QTableView& table, ArtifactFilter& filter, ArtifactListModel& model, QLineEdit& filterField,
                  const Tags& tags);

    // The catalogue row of the table's selected row, through the filter.
    std::optional<std::int32_t> selectedRow() const;
    // Selects and shows the artifact at catalogue row `row`, clearing the filter when it hides the row.
    void selectRow(std::size_t row);
    // Selects the artifact with `tagId` in the list, clearing the filter when it hides the row.
    void selectArtifact(const TagId& tagId);
    // Notes the selected artifact and the scroll position while the catalogue still means what it meant.
    void remember();
    // After the catalogue was read anew: the artifact noted selected again, the list scrolled as it was.
    void restoreAfterRebuild();

private:
    QTableView& table_;
    ArtifactFilter& filter_;
    ArtifactListModel& model_;
    QLineEdit& filterField_;
    const Tags& tags_;
    std::optional<TagId> selectedTagId_; // noted before the catalogue changes
    int scrolledTo_ = 0;
};

} // namespace ae
