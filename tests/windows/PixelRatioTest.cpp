// What the windows draw of their own is drawn at the pixel ratio of the screen (1, 1.5, 2), never scaled up:
// the bytes view's cell texts, each from a pixmap that it drew once and copies onto whole device pixels, and
// the program's icon.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/common/ApplicationIcon.h"
#include "windows/editor/BytesView.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QImage>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

namespace ae {
namespace {

using test::EditorSession;

// Whether `part` stands, pixel for pixel, somewhere inside `area` of `image`.
bool holdsExactly(const QImage& image, const QRect& area, const QImage& part) {
    // QImage's == finds images of different formats unequal, so both are brought to one format
    // first. RGB32 also leaves alpha out of the comparison.
    const QImage whole = image.convertToFormat(QImage::Format_RGB32);
    const QImage sought = part.convertToFormat(QImage::Format_RGB32);
    // Clipped to the image, because copy() fills whatever lies outside it with blank pixels.
    const QRect inside = area.intersected(whole.rect());
    // bottom() is the last row inside, so the + 1 lets the part end flush with the edge: 31 rows
    // hold a part of 30 at two heights. A part larger than the area is tried nowhere and gives
    // false.
    for (int y = inside.top(); y + sought.height() <= inside.bottom() + 1; ++y) {
        for (int x = inside.left(); x + sought.width() <= inside.right() + 1; ++x) {
            if (whole.copy(x, y, sought.width(), sought.height()) == sought) {
                return true;
            }
        }
    }
    return false;
}

TEST(PixelRatio, TheBytesViewsTextsAreDrawnAtTheDevicesRatioAndCopiedOntoWholePixels) {
    EditorSession session;
    session.open(test::kLanternOfHours);
    session.editorWindow().findChild<QAction*>(QStringLiteral("actionShowBytesView"))->trigger();
    session.editorControl<QCheckBox>("cannotBeHolstered")->click(); // byte 67 changes: bold on its mark
    auto* table = session.editorWindow().findChild<QTableView*>(QStringLiteral("bytesTable"));
    // A selected or current cell may be painted in other colours than the plain ones looked for
    // below.
    table->clearSelection();
    table->setCurrentIndex({});
    const BytesModel& bytes = session.editor().bytesView()->model();
    const CellTextPixmaps texts(bytes.face(), bytes.boldFace());
    const QPalette palette = table->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor changed = *BytesModel::markColour(BytesModel::Mark::Changed, palette);

    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "pixel ratio " << ratio);
        // The image has device pixels, while its ratio lets render() go on painting in logical
        // coordinates. A new QImage's pixels are undefined until filled.
        QImage painted(table->viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(ratio);
        painted.fill(base);
        table->viewport()->render(&painted);
        // The cell in device pixels, rounded outwards. At 1.5 a cell at x 33, 24 wide, spans 49.5
        // to 85.5: floor gives 49 and the width 36, which would end at 85, so the + 1 takes in the
        // last half pixel.
        const auto deviceRect = [&](std::size_t offset) {
            const QRect cell = table->visualRect(bytes.indexOf(offset));
            return QRect(static_cast<int>(std::floor(cell.x() * ratio)),
                         static_cast<int>(std::floor(cell.y() * ratio)),
                         static_cast<int>(std::ceil(cell.width() * ratio)) + 1,
                         static_cast<int>(std::ceil(cell.height() * ratio)) + 1);
        };
        const struct {
            std::size_t offset;
            bool bold;
            QColor background;
        } cells[] = {{0, false, base}, {67, true, changed}};
        for (const auto& cell : cells) {
            const QString hex = bytes.data(bytes.indexOf(cell.offset)).toString();
            // The background is asked for along with the text, so a cell painted on the wrong mark
            // colour does not match either.
            const QPixmap& drawn = texts.drawn({hex, cell.bold, text.rgba(), cell.background.rgba(), ratio});
            EXPECT_EQ(drawn.devicePixelRatio(), ratio);
            EXPECT_EQ(drawn.deviceIndependentSize().toSize(), (QSizeF(drawn.size()) / ratio).toSize());
            // The search allows any whole-pixel position in the cell, but scaling or a copy at a
            // fraction of a pixel would blend the edges and match nowhere.
            EXPECT_TRUE(holdsExactly(painted, deviceRect(cell.offset), drawn.toImage()))
                << "byte " << cell.offset << " (" << hex.toStdString() << ") is not its pixmap, copied whole";
        }
    }
}

TEST(PixelRatio, TheIconIsDrawnFromThePictureOfTheSizeThatTheRatioAsksFor) {
    const QIcon icon = applicationIcon();
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
        // 16, 24 and 32: each product is whole, so the cast drops nothing.
        const int pixels = static_cast<int>(16 * ratio);
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        ASSERT_EQ(shown.size(), QSize(pixels, pixels)) << ratio;
        // arg() replaces both %1, so a ratio of 1.5 loads the 24x24 picture.
        const QImage picture(
            QStringLiteral(":/icons/%1x%1/apps/org.artifact_editor.ArtifactEditor.png").arg(pixels));
        ASSERT_FALSE(picture.isNull()) << pixels;
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  picture.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "at " << ratio << ", not the " << pixels << "-pixel picture";
    }
}

} // namespace
} // namespace ae
