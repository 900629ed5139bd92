#pragma once

#include "codec/Bytes.h"
#include "windows/editor/ArtifactDocument.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDockWidget;
class QLabel;
class QPalette;
class QTableView;

namespace ae {

// The 232 bytes that Save would write right now, 16 to a row: offsets, hex, and each row's ISO 8859-1 text.
// Bytes that differ from those loaded are marked, and, for a loose file that overrides an archive artifact,
// so are those that differ from the archive copy; bytes of a field whose text a save would refuse show as
// they were loaded and are marked as invalid. Each byte names its field on hover.
class BytesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kBytesPerRow = 16;
    static constexpr int kTextColumn = kBytesPerRow;

    // What Save would write with no edit, and why a byte of it differs from the one loaded: the same for
    // every edit of one load, so worked out once for it.
    struct UneditedSave {
        Bytes saved;                     // what Save would write with no edit
        std::vector<QString> whyChanged; // by byte: why a save without an edit writes it otherwise
    };
    static std::shared_ptr<const UneditedSave> uneditedSaveOf(const ArtifactForm& loaded);

    // What the view shows, worked out from a document.
    struct Shown {
        Bytes bytes;       // what Save would write (invalid fields as loaded)
        Bytes loaded;      // the 232 bytes as loaded
        Bytes archiveCopy; // the archive copy's, for a loose file that overrides one; else empty
        std::shared_ptr<const UneditedSave> unedited; // marks the bytes that a save changes anyway
        std::vector<bool> invalid;                    // by byte: of a field whose text a save would refuse
    };
    // `unedited` is the document's loaded artifact's, from uneditedSaveOf.
    static Shown shownOf(const ArtifactDocument& document, const Bytes& archiveCopy,
                         std::shared_ptr<const UneditedSave> unedited);

    explicit BytesModel(QObject* parent = nullptr);

    // What a byte's cell is marked as, by the colour of its background.
    enum class Mark {
        None,
        Refused,          // of a field whose text a save would refuse
        Changed,          // differs from the byte loaded
        OtherThanArchive, // differs from the archive copy's
    };
    // How a byte's cell looks: the byte, whether it differs from the one loaded (bold), and its mark.
    struct CellLook {
        std::uint8_t byte = 0;
        bool changed = false;
        Mark mark = Mark::None;
    };
    // The background of a mark in a palette, chosen for the palette's text to stay readable on it; none for
    // Mark::None.
    static std::optional<QColor> markColour(Mark mark, const QPalette& palette);
    // For an offset below the shown bytes' size.
    CellLook look(std::size_t offset) const;

    void show(Shown shown);
    const Shown& shown() const { return shown_; }
    const QFont& face() const { return face_; }
    const QFont& boldFace() const { return boldFace_; }

    // The text column of a row: its bytes as ISO 8859-1 characters, control bytes as dots.
    static QString rowText(const Bytes& bytes, int row);

    // The byte at a cell; none for the text column and past the end.
    static std::optional<std::size_t> offsetOf(const QModelIndex& index);
    QModelIndex indexOf(std::size_t offset) const;

    // The field that holds a byte of a loose file, and the byte range [first, last] of a field by name.
    static QString fieldAt(std::size_t offset);
    static std::pair<std::size_t, std::size_t> rangeOf(FieldId id);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString describe(std::size_t offset) const;

    Shown shown_;
    QFont face_;
    QFont boldFace_;
};

// The texts of the bytes view's cells, each drawn once into a pixmap at the pixel ratio of the device that it
// is painted on, and kept by text, face, colours and ratio: the style's item painting lays each text out and
// draws its glyphs anew on every paint, which costs more than an edit.
class CellTextPixmaps {
public:
    struct Key {
        QString text;
        bool bold = false;
        QRgb colour = 0;
        QRgb background = 0; // opaque: a pixmap without alpha is copied, not blended
        qreal ratio = 1;     // device pixels to a pixel of the layout
        bool operator==(const Key&) const = default;
    };

    CellTextPixmaps(QFont face, QFont boldFace);

    // The text drawn from its top left, the font's ascent down, on its background.
    const QPixmap& drawn(Key key) const;

private:
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.text, key.bold, key.colour, key.background, key.ratio);
    }
    // The hex texts of both faces and colours, and the row texts of a few hundred edits; then it starts
    // again.
    static constexpr qsizetype kMostDrawn = 4096;

    QFont face_;
    QFont boldFace_;
    mutable QHash<Key, QPixmap> drawn_;
};

// The bytes view of the editor window (View > Bytes, a dock that is closed at first): it follows the open
// document on every edit, undo and redo while it is shown, and selects the bytes of the control that has the
// focus.
class BytesView : public QObject {
    Q_OBJECT

public:
    BytesView(QDockWidget& dock, QTableView& table, QLabel& fieldLabel, QObject* parent = nullptr);

    // The document to show (none: nothing), and where the archive copy's 232 bytes come from when it
    // overrides one (empty bytes when not): they are read when the view first shows the document.
    void show(ArtifactDocument* document, std::function<Bytes()> archiveCopy);
    // Selects the bytes of the field of a control.
    void selectField(FieldId id);

    bool isShown() const;
    const BytesModel& model() const { return model_; }

private:
    void refresh();
    void currentByteChanged(const QModelIndex& index);
    // Docks the view beside the window's fields, or below them where the screen is too narrow for both.
    void placeBesideOrBelow();

    QDockWidget& dock_;
    QTableView& table_;
    QLabel& fieldLabel_;
    BytesModel model_;
    QPointer<ArtifactDocument> document_;
    std::function<Bytes()> archiveCopyOf_;
    std::optional<Bytes> archiveCopy_;                         // read on the first refresh of the document
    std::shared_ptr<const BytesModel::UneditedSave> unedited_; // of the document's loaded artifact
};

} // namespace ae
