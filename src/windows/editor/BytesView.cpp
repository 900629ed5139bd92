#include "windows/editor/BytesView.h"

#include "artifact/DefinitionLayout.h"
#include "artifact/SavedBytes.h"
#include "windows/common/ContrastColours.h"
#include "windows/common/ScreenFit.h"

#include <QApplication>
#include <QBrush>
#include <QDockWidget>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>
#include <cmath>

namespace ae {

namespace {

constexpr std::size_t kShownBytes = kLooseArtifactFileSize;

// Two hex digits, from a table: every painted cell asks for one.
const QString& hexByte(std::uint8_t byte) {
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> all;
        for (int value = 0; value < 256; ++value) {
            all[static_cast<std::size_t>(value)] = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
        }
        return all;
    }();
    return texts[byte];
}

// A byte's place as the view numbers its rows and columns: "0x" and upper-case hex digits, "0xE0".
QString hexOffset(std::size_t offset) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(offset, 2, 16, QLatin1Char('0')).toUpper();
}

// Paints the cells itself: an edit repaints a byte's cell and its row's text, and the style's item painting
// lays each text out and draws its glyphs anew, which costs more than the edit. Here each text is copied from
// the pixmap that CellTextPixmaps drew once. Everything but the paint stays the standard delegate's.
class BytesDelegate : public QStyledItemDelegate {
public:
    BytesDelegate(const BytesModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), texts_(model.face(), model.boldFace()) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool isText = index.column() == BytesModel::kTextColumn;
        const std::optional<std::size_t> offset = BytesModel::offsetOf(index);
        if (!isText && (!offset || *offset >= model_.shown().bytes.size())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        BytesModel::CellLook cell;
        if (!isText) {
            cell = model_.look(*offset);
        }
        const std::optional<QColor> mark = BytesModel::markColour(cell.mark, option.palette);
        const QColor background = selected ? option.palette.color(QPalette::Active, QPalette::Highlight)
                                  : mark   ? *mark
                                           : option.palette.color(QPalette::Active, QPalette::Base);
        if (selected || mark) {
            painter->fillRect(option.rect, background);
        }
        const QColor colour =
            option.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
        const QString text =
            isText ? BytesModel::rowText(model_.shown().bytes, index.row()) : hexByte(cell.byte);
        // Device pixels to a pixel of the layout, as the painter draws them: the screen's ratio, or the ratio
        // of the picture that the view is rendered into (which the device, the view itself, does not know).
        const qreal scale = painter->deviceTransform().m11();
        const qreal ratio = scale > 0 ? scale : 1;
        const QPixmap& drawn = texts_.drawn({text, cell.changed, colour.rgba(), background.rgba(), ratio});
        const QSize size = drawn.deviceIndependentSize().toSize();
        const int left = isText ? option.rect.x() + kTextMargin
                                : option.rect.x() + (option.rect.width() - size.width()) / 2;
        // On whole device pixels: a pixmap placed between them (a ratio of 1.5 puts every other pixel of the
        // layout there) is blended through the slow path, and blurred.
        const auto onDevicePixels = [ratio](int at) {
            return std::round(at * ratio) / ratio;
        };
        painter->drawPixmap(
            QPointF(onDevicePixels(left),
                    onDevicePixels(option.rect.y() + (option.rect.height() - size.height()) / 2)),
            drawn);
        if ((option.state & QStyle::State_HasFocus) != 0) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect;
            focus.backgroundColor = option.palette.color(QPalette::Highlight);
            const QWidget* widget = option.widget;
            QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    static constexpr int kTextMargin = 3; // as the style's item text keeps from the cell's edge

    const BytesModel& model_;
    CellTextPixmaps texts_;
};

} // namespace

CellTextPixmaps::CellTextPixmaps(QFont face, QFont boldFace)
    : face_(std::move(face)), boldFace_(std::move(boldFace)) {}

const QPixmap& CellTextPixmaps::drawn(Key key) const {
    if (const auto found = drawn_.constFind(key); found != drawn_.cend()) {
        return *found;
    }
    if (drawn_.size() >= kMostDrawn) {
        drawn_.clear();
    }
    const QFont& face = key.bold ? boldFace_ : face_;
    const QFontMetricsF metrics(face);
    const QSizeF size(std::ceil(metrics.horizontalAdvance(key.text)) + 1, std::ceil(metrics.height()));
    QPixmap drawn((size * key.ratio).toSize());
    drawn.setDevicePixelRatio(key.ratio);
    drawn.fill(QColor::fromRgba(key.background));
    QPainter painter(&drawn);
    painter.setFont(face);
    painter.setPen(QColor::fromRgba(key.colour));
    painter.drawText(QPointF(0, metrics.ascent()), key.text);
    painter.end();
    return *drawn_.insert(std::move(key), std::move(drawn));
}

BytesModel::BytesModel(QObject* parent)
    : QAbstractTableModel(parent), face_(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      boldFace_(face_) {
    boldFace_.setBold(true);
}

std::shared_ptr<const BytesModel::UneditedSave> BytesModel::uneditedSaveOf(const ArtifactForm& loaded) {
    auto unedited = std::make_shared<UneditedSave>();
    // What a save changes even without an edit, and why, as the layout's rows say it.
    unedited->whyChanged.assign(kShownBytes, {});
    if (const Result<std::vector<SavedField>> fields = savedFields(loaded)) {
        for (const SavedField& field : *fields) {
            unedited->saved.insert(unedited->saved.end(), field.saved.begin(), field.saved.end());
            const QString why = QCoreApplication::translate("ae::SavedField", field.change.c_str());
            for (std::size_t offset = field.field.fileOffset; offset < field.field.fileEnd(); ++offset) {
                unedited->whyChanged[offset] = why;
            }
        }
    } else {
        unedited->saved = loaded.loaded().file().bytes;
    }
    return unedited;
}

BytesModel::Shown BytesModel::shownOf(const ArtifactDocument& document, const Bytes& archiveCopy,
                                      std::shared_ptr<const UneditedSave> unedited) {
    SavePreview preview = previewSave(document.edited(), document.loaded());
    Shown shown;
    shown.loaded = document.loaded().loaded().file().bytes;
    shown.unedited = std::move(unedited);
    shown.archiveCopy = archiveCopy;
    shown.bytes = std::move(preview.bytes);
    shown.invalid = std::move(preview.refused);
    return shown;
}

void BytesModel::show(Shown shown) {
    const Shown before = std::exchange(shown_, std::move(shown));
    // Only the cells whose byte or marks changed are drawn again: an edit changes a byte or two.
    // After an edit the marks' sources are as they were, and only the bytes need comparing.
    const bool marksAsBefore = before.loaded == shown_.loaded && before.archiveCopy == shown_.archiveCopy &&
                               before.unedited == shown_.unedited && before.invalid == shown_.invalid &&
                               before.bytes.size() == kShownBytes && shown_.bytes.size() == kShownBytes;
    const auto differs = [&](std::size_t offset) {
        if (marksAsBefore) {
            return before.bytes[offset] != shown_.bytes[offset];
        }
        const auto at = [offset](const Bytes& bytes) {
            return offset < bytes.size() ? int{bytes[offset]} : -1;
        };
        const auto flag = [offset](const std::vector<bool>& flags) {
            return offset < flags.size() && flags[offset];
        };
        const auto savedUnedited = [&](const Shown& of) {
            return of.unedited ? at(of.unedited->saved) : -1;
        };
        return at(before.bytes) != at(shown_.bytes) || at(before.loaded) != at(shown_.loaded) ||
               at(before.archiveCopy) != at(shown_.archiveCopy) ||
               savedUnedited(before) != savedUnedited(shown_) || flag(before.invalid) != flag(shown_.invalid);
    };
    for (int row = 0; row < rowCount(); ++row) {
        const auto first = static_cast<std::ptrdiff_t>(row * kBytesPerRow);
        const std::ptrdiff_t end = std::min<std::ptrdiff_t>(first + kBytesPerRow, kShownBytes);
        if (marksAsBefore && std::equal(before.bytes.begin() + first, before.bytes.begin() + end,
                                        shown_.bytes.begin() + first)) {
            continue; // most rows: nothing in them changed
        }
        bool rowChanged = false;
        for (int column = 0; column < kBytesPerRow; ++column) {
            const auto offset = static_cast<std::size_t>(row * kBytesPerRow + column);
            if (offset < kShownBytes && differs(offset)) {
                emit dataChanged(index(row, column), index(row, column));
                rowChanged = true;
            }
        }
        // The text shows the characters alone: a byte that changes between two control bytes, both dots,
        // leaves it as it was, and painting its line of text again is the larger part of a repaint.
        if (rowChanged && rowText(before.bytes, row) != rowText(shown_.bytes, row)) {
            emit dataChanged(index(row, kTextColumn), index(row, kTextColumn));
        }
    }
}

QString BytesModel::rowText(const Bytes& bytes, int row) {
    const auto first = std::min(static_cast<std::size_t>(row) * kBytesPerRow, bytes.size());
    const std::size_t end = std::min(first + kBytesPerRow, bytes.size());
    QString text(static_cast<qsizetype>(end - first), Qt::Uninitialized);
    QChar* character = text.data();
    for (std::size_t offset = first; offset < end; ++offset) {
        const std::uint8_t byte = bytes[offset];
        // ISO 8859-1, one character a byte; control bytes as dots.
        *character++ = (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) ? QChar(u'.') : QChar(byte);
    }
    return text;
}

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
    if (field->row->kind == FieldKind::ModifierBlock) {
        const std::string_view name =
            ae::field(kModifierFields[(offset - field->fileOffset) / kModifierWidth]).name;
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    if (field->row->kind == FieldKind::Undecoded) {
        return field->block == FileBlock::TagHeader ? tr("tag header, not interpreted")
                                                    : tr("definition, not interpreted");
    }
    return QString::fromLatin1(field->row->name.data(), static_cast<qsizetype>(field->row->name.size()));
}

std::pair<std::size_t, std::size_t> BytesModel::rangeOf(FieldId id) {
    const FileRange range = looseFileRangeOf(id);
    if (range.flagMask != 0) {
        // A flag is one bit of the flag word: the byte that holds it.
        const std::size_t byte = range.flagMask >= 0x100 ? range.fileOffset : range.fileOffset + 1;
        return std::pair(byte, byte);
    }
    return std::pair(range.fileOffset, range.fileOffset + range.width - 1);
}

int BytesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>((kShownBytes + kBytesPerRow - 1) / kBytesPerRow);
}

int BytesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kBytesPerRow + 1;
}

QString BytesModel::describe(std::size_t offset) const {
    const QString field = fieldAt(offset);
    QString text = tr("Byte %1 (%2): %3").arg(offset).arg(hexOffset(offset), field);
    if (offset >= shown_.bytes.size()) {
        return text;
    }
    if (shown_.invalid.size() > offset && shown_.invalid[offset]) {
        text += tr("\nThe field's text would be refused by Save; the byte shows as it was loaded.");
    }
    if (offset < shown_.loaded.size() && shown_.bytes[offset] != shown_.loaded[offset]) {
        text += tr("\nChanged from %1 as loaded.").arg(hexByte(shown_.loaded[offset]));
        const UneditedSave* unedited = shown_.unedited.get();
        if (unedited != nullptr && offset < unedited->whyChanged.size() &&
            !unedited->whyChanged[offset].isEmpty() && offset < unedited->saved.size() &&
            unedited->saved[offset] == shown_.bytes[offset]) {
            text += tr(" Save writes it so even without an edit: %1.").arg(unedited->whyChanged[offset]);
        }
    }
    if (offset < shown_.archiveCopy.size() && shown_.bytes[offset] != shown_.archiveCopy[offset]) {
        text += tr("\nThe archive copy has %1 here.").arg(hexByte(shown_.archiveCopy[offset]));
    }
    return text;
}

QVariant BytesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (index.column() == kTextColumn) {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return role == Qt::FontRole ? QVariant(face_) : QVariant();
        }
        return rowText(shown_.bytes, index.row());
    }
    const std::optional<std::size_t> offset = offsetOf(index);
    if (!offset || *offset >= shown_.bytes.size()) {
        return {};
    }
    const CellLook cell = look(*offset);
    switch (role) {
    case Qt::DisplayRole:
        return hexByte(cell.byte);
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1, %2").arg(hexByte(cell.byte), fieldAt(*offset));
    case Qt::ToolTipRole:
        return describe(*offset);
    case Qt::FontRole:
        return cell.changed ? boldFace_ : face_;
    case Qt::BackgroundRole: {
        const std::optional<QColor> mark = markColour(cell.mark, QGuiApplication::palette());
        return mark ? QVariant(QBrush(*mark)) : QVariant();
    }
    default:
        return {};
    }
}

BytesModel::CellLook BytesModel::look(std::size_t offset) const {
    CellLook cell;
    cell.byte = shown_.bytes[offset];
    cell.changed = offset < shown_.loaded.size() && cell.byte != shown_.loaded[offset];
    if (shown_.invalid.size() > offset && shown_.invalid[offset]) {
        cell.mark = Mark::Refused;
    } else if (cell.changed) {
        cell.mark = Mark::Changed;
    } else if (offset < shown_.archiveCopy.size() && cell.byte != shown_.archiveCopy[offset]) {
        cell.mark = Mark::OtherThanArchive;
    }
    return cell;
}

std::optional<QColor> BytesModel::markColour(Mark mark, const QPalette& palette) {
    if (mark == Mark::None) {
        return std::nullopt;
    }
    // Worked out once for the colours that they are mixed from: every painted cell of a mark asks, each with
    // a copy of the view's palette.
    static std::pair<QRgb, QRgb> mixedFrom{0, 0};
    static std::array<QColor, 3> marks;
    const std::pair<QRgb, QRgb> colours{palette.color(QPalette::Active, QPalette::Base).rgba(),
                                        palette.color(QPalette::Active, QPalette::Text).rgba()};
    if (colours != mixedFrom || !marks[0].isValid()) {
        mixedFrom = colours;
        marks = {ContrastColours::markBackground(palette, ContrastColours::refusedHue()),
                 ContrastColours::markBackground(palette, ContrastColours::changedHue()),
                 ContrastColours::markBackground(palette, ContrastColours::archiveHue())};
    }
    switch (mark) {
    case Mark::Refused:
        return marks[0];
    case Mark::Changed:
        return marks[1];
    default:
        return marks[2];
    }
}

QVariant BytesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // One numbering: a row's offset in hex ("0x10"), and the column that adds its last hex digit.
    if (orientation == Qt::Vertical) {
        return hexOffset(static_cast<std::size_t>(section) * kBytesPerRow);
    }
    return section == kTextColumn ? tr("Text") : QStringLiteral("%1").arg(section, 0, 16).toUpper();
}

BytesView::BytesView(QDockWidget& dock, QTableView& table, QLabel& fieldLabel, QObject* parent)
    : QObject(parent), dock_(dock), table_(table), fieldLabel_(fieldLabel) {
    table_.setModel(&model_);
    table_.setItemDelegate(new BytesDelegate(model_, &table_));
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
    table_.setMinimumWidth(columns->length() + metrics.horizontalAdvance(QStringLiteral("0x000")) +
                           table_.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * table_.frameWidth());
    table_.setShowGrid(false);
    table_.setMouseTracking(true); // tooltips name the field under the pointer
    connect(table_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BytesView::currentByteChanged);
    connect(&dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            refresh();
        }
    });
    placeBesideOrBelow();
}

void BytesView::placeBesideOrBelow() {
    auto* window = qobject_cast<QMainWindow*>(dock_.parentWidget());
    if (window == nullptr || window->centralWidget() == nullptr) {
        return;
    }
    // Beside the fields where the screen is wide enough for both; below them on a small screen, where side by
    // side the window would be wider than the screen.
    const int together = window->centralWidget()->minimumSizeHint().width() +
                         dock_.minimumSizeHint().width() +
                         window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
    if (together > ScreenFit::room(*window).width() &&
        window->dockWidgetArea(&dock_) != Qt::BottomDockWidgetArea) {
        window->addDockWidget(Qt::BottomDockWidgetArea, &dock_);
    }
}

bool BytesView::isShown() const {
    return dock_.isVisible();
}

void BytesView::show(ArtifactDocument* document, std::function<Bytes()> archiveCopy) {
    if (document_) {
        disconnect(document_, nullptr, this, nullptr);
    }
    document_ = document;
    archiveCopyOf_ = std::move(archiveCopy);
    archiveCopy_.reset();
    unedited_.reset();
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
    // Once per document: its loaded artifact stays as it is (a reload or a save makes a new document).
    if (!unedited_) {
        unedited_ = BytesModel::uneditedSaveOf(document_->loaded());
    }
    if (!archiveCopy_) {
        archiveCopy_ = archiveCopyOf_ ? archiveCopyOf_() : Bytes();
    }
    model_.show(BytesModel::shownOf(*document_, *archiveCopy_, unedited_));
}

void BytesView::selectField(FieldId id) {
    const auto [first, last] = BytesModel::rangeOf(id);
    // Byte by byte: a range over a row's end is the rest of that row and the start of the next.
    QItemSelection selection;
    for (std::size_t offset = first; offset <= last; ++offset) {
        selection.select(model_.indexOf(offset), model_.indexOf(offset));
    }
    table_.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    table_.scrollTo(model_.indexOf(first));
    const QString name =
        QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
    fieldLabel_.setText(first == last ? tr("%1: byte %2 (%3)").arg(name).arg(first).arg(hexOffset(first))
                                      : tr("%1: bytes %2 to %3 (%4 to %5)")
                                            .arg(name)
                                            .arg(first)
                                            .arg(last)
                                            .arg(hexOffset(first), hexOffset(last)));
}

void BytesView::currentByteChanged(const QModelIndex& index) {
    if (BytesModel::offsetOf(index)) {
        fieldLabel_.setText(model_.data(index, Qt::ToolTipRole).toString());
    }
}

} // namespace ae
