// The colours of our own, in the light Fusion palette and in a dark one: text stays readable on each mark
// and each notice on its window, with a contrast of at least 4.5:1.

#include "windows/common/ContrastColours.h"

#include "support/FormFixture.h"
#include "support/Palettes.h"
#include "windows/common/FieldMark.h"
#include "windows/dialogs/NewArtifactDialog.h"
#include "windows/editor/BytesView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace ae {
namespace {

// Sets the application's palette for as long as it lives.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : previous_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(previous_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette previous_;
};

TEST(ContrastColours, TheContrastIsWcagsRatio) {
    EXPECT_DOUBLE_EQ(ContrastColours::contrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastColours::contrast(Qt::white, Qt::white), 1.0);
    // What a dark palette's white text on the pale yellow of a fixed mark came to.
    EXPECT_NEAR(ContrastColours::contrast(Qt::white, QColor(0xFF, 0xE0, 0x8A)), 1.3, 0.05);
}

TEST(ContrastColours, EveryMarkAndNoticeKeepsItsTextReadableInALightAndADarkPalette) {
    const test::FormFixture fixture;
    // Each colour of our own, and the role of the palette that it meets: text on a mark, a notice as text.
    const struct {
        const char* what;
        std::function<QColor(const QPalette&)> colour;
        QPalette::ColorRole meets;
    } uses[] = {
        {"a byte of a value that Save refuses",
         [](const QPalette& p) { return *BytesModel::markColour(BytesModel::Mark::Refused, p); },
         QPalette::Text},
        {"a byte changed since the load",
         [](const QPalette& p) { return *BytesModel::markColour(BytesModel::Mark::Changed, p); },
         QPalette::Text},
        {"a byte other than the archive copy's",
         [](const QPalette& p) { return *BytesModel::markColour(BytesModel::Mark::OtherThanArchive, p); },
         QPalette::Text},
        {"what is wrong with a new artifact's name",
         [&fixture](const QPalette&) {
             NewArtifactDialog dialog(*fixture.catalogue(), QStringLiteral("Ember Lantern"), nullptr);
             dialog.nameField()->clear();
             return dialog.findChild<QLabel*>(QStringLiteral("newArtifactProblem"))
                 ->palette()
                 .color(QPalette::WindowText);
         },
         QPalette::Window},
        // The glyph inside a field's mark is drawn in Base, so the disc that meets Base holds it readably.
        {"the mark of a field whose value Save refuses",
         [](const QPalette& p) { return FieldMark::colour(FieldMark::Kind::Refused, p); }, QPalette::Base},
        {"the mark of a modifier stored as another value",
         [](const QPalette& p) { return FieldMark::colour(FieldMark::Kind::Note, p); }, QPalette::Base},
    };
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light Fusion", test::lightFusionPalette()}, {"dark", test::darkPalette()}};
    for (const auto& [name, palette] : palettes) {
        const ApplicationPalette shown(palette);
        QList<QColor> marks;
        for (const auto& use : uses) {
            const QColor colour = use.colour(QApplication::palette());
            const double contrast =
                ContrastColours::contrast(colour, palette.color(QPalette::Active, use.meets));
            EXPECT_GE(contrast, ContrastColours::kLeastContrast)
                << name << ": " << use.what << ", " << colour.name().toStdString();
            marks << colour;
        }
        // The marks are seen: each stands apart from the plain cells and from the others.
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GT(ContrastColours::contrast(marks[i], base), 1.15) << name << ": " << uses[i].what;
            EXPECT_NE(marks[i], marks[(i + 1) % 3]) << name;
        }
    }
}

} // namespace
} // namespace ae
