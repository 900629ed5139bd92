#include "windows/list/ArtifactListModel.h"

#include "codec/HexDec.h"
#include "windows/common/EntryDisplay.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>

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
    : tags_(tags), archiveFace_(listFace(true)), localFace_(listFace(false)),
      problemIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

QString ArtifactListModel::faceLegend() {
    return QStringLiteral("Bold: an artifact of the archive. Regular: a loose file in local/artifacts, which "
                          "overrides an archive artifact or adds one.");
}

int ArtifactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tags_.artiHeaderLength();
}

int ArtifactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

QString rowText(int row) {
    return QStringLiteral("#%1").arg(row);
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
        return {};
    }
}

QVariant ArtifactListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == ProblemColumn) {
        return problemData(row, role);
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
            return role == SortRole ? QVariant(index.row()) : QVariant(rowText(index.row()));
        }
    case Qt::FontRole:
        // Loose entries are known by their path; a position of -1 in an archive block does not make one.
        return entry.isLocal() ? localFace_ : archiveFace_;
    case Qt::ToolTipRole:
        if (index.column() == TagIdColumn) {
            return QStringLiteral("TagId %1, bytes %2")
                .arg(displayedTagId(entry), QString::fromStdString(hexText(entry.tagId.bytes)));
        }
        return QStringLiteral("TagId %1, from %2\n%3")
            .arg(displayedTagId(entry), displayedSource(entry, tags_.globals()), faceLegend());
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("from %1").arg(displayedSource(entry, tags_.globals()));
    case TagIdRole:
        return displayedTagId(entry);
    default:
        return {};
    }
}

QVariant ArtifactListModel::problemData(std::size_t row, int role) const {
    const bool marked = hasProblem(row);
    switch (role) {
    case Qt::DecorationRole:
        return marked ? QVariant(problemIcon_) : QVariant();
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

void ArtifactListModel::setProblemMarks(std::vector<bool> marks, std::function<QString(std::size_t)> reason) {
    problemMarks_ = std::move(marks);
    problemReason_ = std::move(reason);
    if (rowCount() > 0) {
        emit dataChanged(index(0, ProblemColumn), index(rowCount() - 1, ProblemColumn));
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
            return QStringLiteral("archive: from the archive; override: a loose file in place of an archive "
                                  "artifact; added: a loose file that adds an artifact");
        case RowColumn:
            return QStringLiteral("The catalogue's order, as artifact-tool's #ROW counts; sort by it to have "
                                  "that order back");
        case ProblemColumn:
            return tr("Marks an artifact with a problem; View > Install Problems lists them all");
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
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

void ArtifactListModel::entriesChanged(const std::vector<std::size_t>& entries) {
    for (std::size_t entry : entries) {
        const auto row = static_cast<int>(entry);
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

} // namespace ae
