/*
 * Builds a small form for a name and an optional TagId, and judges both texts anew whenever one of
 * them changes. Each change runs textsChanged, which asks problem() for the first fault and from
 * the answer sets the message, the OK button, the TagId hint and the height. The rules for names
 * and TagIds are the core's, applied to the catalogue that the dialog holds by reference, so that
 * catalogue must outlive the dialog. names() asks problem() again before it hands anything out.
 */
#include "windows/dialogs/NewArtifactDialog.h"

#include "artifact/NewArtifact.h"
#include "windows/common/ContrastColours.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ScreenFit.h"
#include "windows/common/UserPrompts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace ae {

namespace {

// The text as ISO 8859-1, one byte a character; none when a character is not one of its 256.
std::optional<std::string> latin1Of(const QString& text) {
    // A character beyond U+FFFF is two surrogates here, both above 0xFF, so it is refused too.
    // Without this test toLatin1 would quietly replace what it cannot hold, and the artifact would
    // get a name that nobody typed.
    for (const QChar character : text) {
        if (character.unicode() > 0xFF) {
            return std::nullopt;
        }
    }
    return text.toLatin1().toStdString();
}

// A reason of the core ("the name must ...") as a sentence of the dialog, in the user's language.
QString sentence(const Error& reason) {
    QString text = errorText(reason);
    // An empty text has no first character to raise; it becomes a lone full stop.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text + QLatin1Char('.');
}

// "Copy of NAME", cut to the longest name that a new artifact takes.
QString suggestedName(const QString& sourceName) {
    // The cut comes after the name is put in, so the translated prefix counts towards the limit:
    // were the limit 10, "Copy of Lantern" would become "Copy of La".
    return NewArtifactDialog::tr("Copy of %1")
        .arg(sourceName)
        .left(static_cast<int>(kLongestNewArtifactName));
}

} // namespace

NewArtifactDialog::NewArtifactDialog(const Tags& catalogue, const QString& sourceName, QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), name_(new QLineEdit(this)), nameWarning_(new QLabel(this)),
      tagId_(new QLineEdit(this)), tagIdHint_(new QLabel(this)), problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("newArtifact"));
    setWindowTitle(tr("Duplicate as New Artifact"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("A new artifact with every value of %1 as it is saved now, "
                                "under a name and a TagId of its own.")
                                 .arg(sourceName),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    name_->setObjectName(QStringLiteral("newArtifactName"));
    name_->setAccessibleName(tr("Name"));
    name_->setText(suggestedName(sourceName));
    // The first key typed then replaces the whole suggestion.
    name_->selectAll();
    form->addRow(tr("&Name:"), name_);
    tagId_->setObjectName(QStringLiteral("newArtifactTagId"));
    tagId_->setAccessibleName(tr("TagId"));
    tagId_->setPlaceholderText(tr("chosen for you"));
    form->addRow(tr("&TagId:"), tagId_);
    tagIdHint_->setObjectName(QStringLiteral("tagIdHint"));
    tagIdHint_->setWordWrap(true);
    form->addRow(QString(), tagIdHint_);
    layout->addLayout(form);

    problem_->setObjectName(QStringLiteral("newArtifactProblem"));
    problem_->setAccessibleName(tr("Problem"));
    problem_->setWordWrap(true);
    showProblemColour();
    nameWarning_->setObjectName(QStringLiteral("newArtifactNameWarning"));
    nameWarning_->setWordWrap(true);
    layout->addWidget(nameWarning_);
    layout->addWidget(problem_);
    layout->addStretch(); // room that the wrapped notes leave goes above the buttons
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(name_, &QLineEdit::textChanged, this, &NewArtifactDialog::textsChanged);
    connect(tagId_, &QLineEdit::textChanged, this, &NewArtifactDialog::textsChanged);
    // The width is set before the texts are judged, since fitHeight works out the height of the
    // wrapped notes from it.
    resize(440, sizeHint().height());
    // The suggested name was set before textChanged was connected, so the first judgement has to
    // be started by hand.
    textsChanged();
    ScreenFit::fitEachShowing(*this);
}

// Grows the dialog and does not shrink it: when a long note goes away, the height that it needed
// stays.
void NewArtifactDialog::fitHeight() {
    // The notes wrap: at the dialog's width they may need more lines than its size hint counted.
    layout()->activate();
    // The layout was activated just before, so labels that textsChanged has shown or hidden are
    // counted. If 260 is wanted and the height is 220, the dialog grows to 260; at 300 it is left
    // alone.
    const int wanted = layout()->totalHeightForWidth(width());
    if (wanted <= height()) {
        return;
    }
    if (isVisible()) {
        ScreenFit::resizeWithinScreen(*this, QSize(width(), wanted)); // growing, it stays on the screen
    } else {
        resize(width(), wanted); // its showing fits it to the screen
    }
}

// Starts from the dialog's palette, not from the label's WindowText, which an earlier call has
// already overwritten; so it can run again for each new palette.
void NewArtifactDialog::showProblemColour() {
    // Stands out, and stays readable on the palette's window, light or dark.
    QPalette colours = problem_->palette();
    colours.setColor(QPalette::WindowText,
                     ContrastColours::noticeText(palette(), ContrastColours::refusedHue()));
    problem_->setPalette(colours);
}

void NewArtifactDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The label's setPalette sends its own change event to the label, not to the dialog, so this
    // does not call itself.
    if (event->type() == QEvent::PaletteChange) {
        showProblemColour();
    }
}

// Stops at the first fault, and looks at the name before the TagId: with both wrong, the user
// reads about the name first.
std::optional<QString> NewArtifactDialog::problem() const {
    const std::optional<std::string> name = latin1Of(name_->text());
    if (!name) {
        return tr("The name has a character that a tag cannot hold.");
    }
    if (name->empty()) {
        return tr("Type a name for the new artifact.");
    }
    if (Status named = checkNewArtifactName(*name); !named) {
        return sentence(named.error());
    }
    // An empty TagId is no fault, as one is then chosen for the user.
    if (tagId_->text().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<std::string> tagId = latin1Of(tagId_->text());
    if (!tagId) {
        return tr("The TagId has a character that a tag cannot hold.");
    }
    // Only the error matters here; the TagId that the check makes is dropped, and names() hands on
    // the typed text.
    if (Result<TagId> id = checkNewTagId(catalogue_, *tagId); !id) {
        return sentence(id.error());
    }
    return std::nullopt;
}

// Says nothing of a name that is itself refused, since problem() then speaks of it. It does not
// look at the TagId, so the warning shows even while the TagId is wrong.
QString NewArtifactDialog::nameWarning() const {
    const std::optional<std::string> name = latin1Of(name_->text());
    if (!name || !checkNewArtifactName(*name)) {
        return {};
    }
    const std::vector<std::size_t> rows = artifactsNamedAlike(catalogue_, *name);
    if (rows.empty()) {
        return {};
    }
    QStringList named;
    for (std::size_t row : rows) {
        const TagEntry& entry = catalogue_.entry(TagKind::Arti, row);
        // A row might read "#12 aaaa Ember Lantern". The TagId and the name go in with one arg
        // call, so a "%3" inside the TagId is not taken for the name's place.
        named << QStringLiteral("#%1 %2 %3").arg(row).arg(displayedTagId(entry), displayedName(entry));
    }
    // No count in the text, so that it reads right without a translation's plural forms.
    const QString others = rows.size() == 1 ? tr("Another artifact has this name: %1.")
                                            : tr("Other artifacts have this name: %1.");
    return others.arg(named.join(QStringLiteral(", "))) + QLatin1Char(' ') +
           tr("The new artifact may have it too, but the name then fits several artifacts: the editor and "
              "artifact-tool tell them apart by their TagIds.");
}

std::optional<NewArtifactNames> NewArtifactDialog::names() const {
    if (problem()) {
        return std::nullopt;
    }
    // The dereference holds because problem() has just refused a name that latin1Of cannot
    // convert. A tagId left unset means that the user typed none.
    NewArtifactNames names{*latin1Of(name_->text()), std::nullopt};
    if (!tagId_->text().isEmpty()) {
        names.tagId = latin1Of(tagId_->text());
    }
    return names;
}

void NewArtifactDialog::textsChanged() {
    const std::optional<QString> why = problem();
    problem_->setText(why.value_or(QString()));
    problem_->setVisible(why.has_value());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!why);
    QString hint;
    // With no problem the name is known to convert, which the dereference below relies on.
    if (tagId_->text().isEmpty() && !why) {
        // The TagId found is an example for the hint and is not kept; names() still leaves the
        // TagId unset. If none is found, the hint stays empty and hidden.
        if (Result<TagId> fresh = freshTagId(catalogue_, *latin1Of(name_->text()))) {
            hint = tr("Left empty, it is one that no tag uses, such as \"%1\".")
                       .arg(QString::fromLatin1(reinterpret_cast<const char*>(fresh->bytes.data()),
                                                static_cast<qsizetype>(fresh->bytes.size())));
        }
    }
    tagIdHint_->setText(hint);
    tagIdHint_->setVisible(!hint.isEmpty());
    const QString warning = nameWarning(); // whatever is wrong with the TagId

    nameWarning_->setText(warning);
    nameWarning_->setVisible(!warning.isEmpty());
    name_->setAccessibleDescription(warning);
    // Last, because the height depends on which labels show by now and on what they say.
    fitHeight();
}

} // namespace ae
