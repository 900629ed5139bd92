/*
 * Shows the file that a save of the edited artifact would write, byte by byte, and marks what
 * differs from the loaded file and from the archive copy. BytesView listens to the document and,
 * while its dock is visible, has shownOf work out a complete Shown from the document, which the
 * model compares with the last one so that only changed cells are redrawn. The marks, tooltips and
 * field names all go by file offset; offsetOf and indexOf translate between offsets and cells,
 * rangeOf and fieldAt between offsets and fields.
 */
#include "BytesView.h"

#include "artifact/DefinitionLayout.h"
#include "artifact/SavedBytes.h"

#include <QBrush>
#include <QDockWidget>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>

namespace ae {

namespace {

constexpr std::size_t kShownBytes = kLooseArtifactFileSize;

QString hexByte(std::uint8_t byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

BytesModel::BytesModel(QObject* parent)
    : QAbstractTableModel(parent), face_(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      boldFace_(face_) {
    boldFace_.setBold(true);
}

// Works on a copy of the edited form, so putting refused fields back to their loaded values never
// touches the document or its history.
BytesModel::Shown BytesModel::shownOf(const ArtifactDocument& document, const Bytes& archiveCopy) {
    Shown shown;
    shown.loaded = document.loaded().loadedFile().bytes;
    shown.archiveCopy = archiveCopy;
    shown.invalid.assign(kShownBytes, false);
    // A field that a save would refuse shows as it was loaded, until its text is one a save takes.
    ArtifactForm writable = document.edited();
    // Each pass puts the fields that were reported back to their loaded values and validates
    // again, as the next validation may report others. The limit ends the loop if an error cannot
    // be cleared this way, for example one in a field that none of the branches below handles. The
    // invalid marks add up over the passes.
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<FieldError> errors = writable.validate();
        if (errors.empty()) {
            break;
        }
        for (const FieldError& error : errors) {
            if (const auto range = rangeOf(QString::fromStdString(error.field))) {
                // rangeOf gives the last byte itself, while std::fill wants the position after it:
                // a field at 10 to 11 fills from 10 up to, but not including, 12.
                std::fill(shown.invalid.begin() + static_cast<std::ptrdiff_t>(range->first),
                          shown.invalid.begin() + static_cast<std::ptrdiff_t>(range->second) + 1, true);
            }
            for (const ReferenceField& field : kReferenceFields) {
                if (error.field == field.name) {
                    writable.referenceBox(field.reference) = document.loaded().referenceBox(field.reference);
                }
            }
            for (const NumberField& field : kNumberFields) {
                if (error.field == field.name && ArtifactForm::isShownNumber(field.number)) {
                    writable.setText(field.number, document.loaded().text(field.number));
                }
            }
            if (error.field == "modifierData") {
                writable.artifact().setModifierData(document.loaded().artifact().modifierData());
            }
        }
    }
    const Result<Bytes> bytes = writable.assembleFile();
    // If the file still cannot be assembled, the loaded bytes are shown, with the invalid marks
    // kept.
    shown.bytes = bytes ? *bytes : shown.loaded;
    // What a save changes even without an edit, and why, as the layout's rows say it.
    shown.whyChanged.assign(kShownBytes, {});
    if (const Result<std::vector<SavedField>> unedited = savedFields(document.loaded())) {
        for (const SavedField& field : *unedited) {
            // The saved bytes are strung together, so an index into asLoadedSaved is a file offset
            // only as long as savedFields returns the fields in file order and without gaps.
            shown.asLoadedSaved.insert(shown.asLoadedSaved.end(), field.saved.begin(), field.saved.end());
            for (std::size_t offset = field.field.fileOffset; offset < field.field.fileEnd(); ++offset) {
                shown.whyChanged[offset] = QString::fromStdString(field.change);
            }
        }
    } else {
        // With no result to compare, whyChanged stays empty and describe gives no reason for a
        // change.
        shown.asLoadedSaved = shown.loaded;
    }
    return shown;
}

// The number of rows is fixed by kShownBytes, so new contents need no model reset, and the
// selection and scroll position survive an edit.
void BytesModel::show(Shown shown) {
    const Shown before = std::exchange(shown_, std::move(shown));
    // Only the cells whose byte or marks changed are drawn again: an edit changes a byte or two.
    const auto differs = [&](std::size_t offset) {
        const auto at = [offset](const Bytes& bytes) {
            // An offset past the end gives -1, which no byte from 0 to 255 equals. Bytes that
            // appear or disappear, as on the first call, thus count as changed.
            return offset < bytes.size() ? int{bytes[offset]} : -1;
        };
        const auto flag = [offset](const std::vector<bool>& flags) {
            return offset < flags.size() && flags[offset];
        };
        // whyChanged is left out because it feeds only the tooltip, which is asked for anew each
        // time.
        return at(before.bytes) != at(shown_.bytes) || at(before.loaded) != at(shown_.loaded) ||
               at(before.archiveCopy) != at(shown_.archiveCopy) ||
               at(before.asLoadedSaved) != at(shown_.asLoadedSaved) ||
               flag(before.invalid) != flag(shown_.invalid);
    };
    for (int row = 0; row < rowCount(); ++row) {
        bool rowChanged = false;
        for (int column = 0; column < kBytesPerRow; ++column) {
            const auto offset = static_cast<std::size_t>(row * kBytesPerRow + column);
            if (offset < kShownBytes && differs(offset)) {
                emit dataChanged(index(row, column), index(row, column));
                rowChanged = true;
            }
        }
        if (rowChanged) {
            // The text cell is built from all bytes of its row, so one changed byte makes it stale
            // too.
            emit dataChanged(index(row, kTextColumn), index(row, kTextColumn));
        }
    }
}

// Gives nothing for the text column and for cells of the last row that lie past the end of the
// file. Callers rely on this to tell byte cells from the rest.
std::optional<std::size_t> BytesModel::offsetOf(const QModelIndex& index) {
    if (!index.isValid() || index.column() >= kBytesPerRow) {
        return std::nullopt;
    }
    const auto offset = static_cast<std::size_t>(index.row() * kBytesPerRow + index.column());
    return offset < kShownBytes ? std::optional(offset) : std::nullopt;
}

QModelIndex BytesModel::indexOf(std::size_t offset) const {
    return index(static_cast<int>(offset) / kBytesPerRow, static_cast<int>(offset) % kBytesPerRow);
}

QString BytesModel::fieldAt(std::size_t offset) {
    const std::optional<LooseFileField> field = looseFileFieldAt(offset);
    if (!field) {
        return {};
    }
    // The block is one field in the layout, so the modifier is found by division: with two bytes
    // to a modifier, the byte at 5 in the block gives 5 / 2 = 2, the third name.
    if (field->row->kind == FieldKind::ModifierBlock) {
        return QString::fromLatin1(kModifierNames[(offset - field->fileOffset) / kModifierWidth].data());
    }
    if (field->row->kind == FieldKind::Undecoded) {
        return field->block == FileBlock::TagHeader ? QStringLiteral("tag header, not interpreted")
                                                    : QStringLiteral("definition, not interpreted");
    }
    return QString::fromLatin1(field->row->name.data(), static_cast<qsizetype>(field->row->name.size()));
}

// Both ends of the pair are bytes of the field, so a field of width 2 at offset 10 gives 10 and
// 11. Gives nothing for a name that the layout does not know.
std::optional<std::pair<std::size_t, std::size_t>> BytesModel::rangeOf(const QString& field) {
    const std::optional<FileRange> range = looseFileRangeOf(field.toStdString());
    if (!range) {
        return std::nullopt;
    }
    if (range->flagMask != 0) {
        // A flag is one bit of the flag word: the byte that holds it.
        const std::size_t byte = range->flagMask >= 0x100 ? range->fileOffset : range->fileOffset + 1;
        return std::pair(byte, byte);
    }
    return std::pair(range->fileOffset, range->fileOffset + range->width - 1);
}

int BytesModel::rowCount(const QModelIndex& parent) const {
    // Rounds up so that a last, partly filled row is counted: at 16 bytes to a row, 33 bytes would
    // give (33 + 15) / 16 = 3 rows.
    return parent.isValid() ? 0 : static_cast<int>((kShownBytes + kBytesPerRow - 1) / kBytesPerRow);
}

int BytesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kBytesPerRow + 1;
}

QString BytesModel::describe(std::size_t offset) const {
    const QString field = fieldAt(offset);
    QString text =
        QStringLiteral("Byte %1 (0x%2): %3").arg(offset).arg(offset, 2, 16, QLatin1Char('0')).arg(field);
    if (offset >= shown_.bytes.size()) {
        return text;
    }
    if (shown_.invalid.size() > offset && shown_.invalid[offset]) {
        text +=
            QStringLiteral("\nThe field's text would be refused by Save; the byte shows as it was loaded.");
    }
    if (offset < shown_.loaded.size() && shown_.bytes[offset] != shown_.loaded[offset]) {
        text += QStringLiteral("\nChanged from %1 as loaded.").arg(hexByte(shown_.loaded[offset]));
        // The reason is added only if the byte shown is the one a save of the unedited file would
        // write. Say 00 was loaded and such a save writes 01: a byte of 01 gets the reason, while
        // 02 comes from an edit and gets only the line above.
        if (offset < shown_.whyChanged.size() && !shown_.whyChanged[offset].isEmpty() &&
            offset < shown_.asLoadedSaved.size() && shown_.asLoadedSaved[offset] == shown_.bytes[offset]) {
            text +=
                QStringLiteral(" Save writes it so even without an edit: %1.").arg(shown_.whyChanged[offset]);
        }
    }
    if (offset < shown_.archiveCopy.size() && shown_.bytes[offset] != shown_.archiveCopy[offset]) {
        text += QStringLiteral("\nThe archive copy has %1 here.").arg(hexByte(shown_.archiveCopy[offset]));
    }
    return text;
}

QVariant BytesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (index.column() == kTextColumn) {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return role == Qt::FontRole ? QVariant(QFontDatabase::systemFont(QFontDatabase::FixedFont))
                                        : QVariant();
        }
        QString text;
        for (int column = 0; column < kBytesPerRow; ++column) {
            const std::optional<std::size_t> offset = offsetOf(this->index(index.row(), column));
            if (offset && *offset < shown_.bytes.size()) {
                // The character codes 0x00 to 0x1F and 0x7F to 0x9F have no glyph and could upset
                // the line, so 0x0A shows as a dot, while 0x41 shows as A.
                const auto byte = static_cast<unsigned char>(shown_.bytes[*offset]);
                // ISO 8859-1, one character a byte; control bytes as dots.
                text += (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) ? QLatin1Char('.') : QChar(byte);
            }
        }
        return text;
    }
    const std::optional<std::size_t> offset = offsetOf(index);
    if (!offset || *offset >= shown_.bytes.size()) {
        return {};
    }
    const std::uint8_t byte = shown_.bytes[*offset];
    const bool invalid = shown_.invalid.size() > *offset && shown_.invalid[*offset];
    // The size checks here and below mean that a byte with no counterpart is not marked; with an
    // empty archive copy, no cell is marked as differing from it.
    const bool changed = *offset < shown_.loaded.size() && byte != shown_.loaded[*offset];
    const bool notArchive = *offset < shown_.archiveCopy.size() && byte != shown_.archiveCopy[*offset];
    switch (role) {
    case Qt::DisplayRole:
        return hexByte(byte);
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1, %2").arg(hexByte(byte), fieldAt(*offset));
    case Qt::ToolTipRole:
        return describe(*offset);
    case Qt::FontRole:
        return changed ? boldFace_ : face_;
    case Qt::BackgroundRole:
        // A cell has one background, so the marks have a rank: refused text first, then changed
        // since the load, then different from the archive. The bold font is chosen apart from
        // this, so a changed byte stays bold under any of the colours.
        if (invalid) {
            return QBrush(QColor(0xF4, 0xB4, 0xB4));
        }
        if (changed) {
            return QBrush(QColor(0xFF, 0xE0, 0x8A));
        }
        if (notArchive) {
            return QBrush(QColor(0xC8, 0xDC, 0xF4));
        }
        return {};
    default:
        return {};
    }
}

QVariant BytesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        // Rows are labelled with the decimal offset of their first byte and columns with a
        // hexadecimal digit; the tooltip gives the whole offset in both.
        return QStringLiteral("%1").arg(section * kBytesPerRow, 3, 10, QLatin1Char(' '));
    }
    return section == kTextColumn ? QStringLiteral("Text")
                                  : QStringLiteral("%1").arg(section, 0, 16).toUpper();
}

BytesView::BytesView(QDockWidget& dock, QTableView& table, QLabel& fieldLabel, QObject* parent)
    : QObject(parent), dock_(dock), table_(table), fieldLabel_(fieldLabel) {
    // Has to come first: the column sizes below need the model's sections, and setModel creates
    // the selection model that the connection to currentChanged uses. Setting another model later
    // would replace that selection model and lose the connection.
    table_.setModel(&model_);
    // Fixed sizes from the font: sizing to the contents would measure every cell again after every edit.
    const QFontMetrics metrics(model_.face());
    QHeaderView* columns = table_.horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setDefaultSectionSize(metrics.horizontalAdvance(QStringLiteral("000")));
    columns->resizeSection(BytesModel::kTextColumn, metrics.horizontalAdvance(QString(
                                                        BytesModel::kBytesPerRow + 2, QLatin1Char('M'))));
    QHeaderView* rows = table_.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 4);
    // Wide enough for every column of a row, its offset and a scroll bar: the view never scrolls sideways.
    table_.setMinimumWidth(columns->length() + metrics.horizontalAdvance(QStringLiteral("00000")) +
                           table_.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * table_.frameWidth());
    table_.setShowGrid(false);
    table_.setMouseTracking(true); // tooltips name the field under the pointer
    connect(table_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BytesView::currentByteChanged);
    // refresh does nothing while the dock is hidden, so the edits made in that time are caught up
    // with here.
    connect(&dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            refresh();
        }
    });
}

bool BytesView::isShown() const {
    return dock_.isVisible();
}

void BytesView::show(ArtifactDocument* document, Bytes archiveCopy) {
    if (document_) {
        // Without this, edits of the previous document would still refresh the view, and showing
        // the same document twice would refresh it twice for each edit.
        disconnect(document_, nullptr, this, nullptr);
    }
    document_ = document;
    archiveCopy_ = std::move(archiveCopy);
    if (document_) {
        // Every edit, undo and redo says which field changed; the view shows the whole file again.
        connect(document_, &ArtifactDocument::fieldChanged, this, &BytesView::refresh);
    }
    refresh();
}

void BytesView::refresh() {
    if (!document_ || !isShown()) {
        return; // a closed view costs an edit nothing; it is worked out when it opens
    }
    model_.show(BytesModel::shownOf(*document_, archiveCopy_));
}

void BytesView::selectField(const QString& field) {
    const auto range = BytesModel::rangeOf(field);
    if (!range) {
        return;
    }
    // Byte by byte: a range over a row's end is the rest of that row and the start of the next.
    QItemSelection selection;
    // The end is included, as rangeOf returns the last byte of the field; a flag gives a single
    // pass.
    for (std::size_t offset = range->first; offset <= range->second; ++offset) {
        selection.select(model_.indexOf(offset), model_.indexOf(offset));
    }
    // Selecting does not move the current cell, so currentByteChanged does not run and the label
    // set below stays.
    table_.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    table_.scrollTo(model_.indexOf(range->first));
    fieldLabel_.setText(QStringLiteral("%1: bytes %2 to %3").arg(field).arg(range->first).arg(range->second));
}

void BytesView::currentByteChanged(const QModelIndex& index) {
    // The text column and the cells past the end stand for no byte, so moving there leaves the
    // label as it was.
    if (BytesModel::offsetOf(index)) {
        fieldLabel_.setText(model_.data(index, Qt::ToolTipRole).toString());
    }
}

} // namespace ae
