/*
 * Matches the typed text against the labels of the targets and lets OK through only while exactly
 * one control is named. named() does the matching, and chosen() and status() both build on it, so
 * the button and the explanation under the field agree. Each change of the text runs textChanged,
 * which refreshes both. The dialog does not move the focus itself: chosen() hands out the control.
 */
#include "windows/dialogs/GoToFieldDialog.h"

#include "windows/common/ScreenFit.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace ae {

namespace {

// At most this many labels are listed when a text fits several.
constexpr std::size_t kListedAtMost = 4;

} // namespace

GoToFieldDialog::GoToFieldDialog(std::vector<Target> targets, QWidget* parent)
    : QDialog(parent), targets_(std::move(targets)), label_(new QLineEdit(this)), status_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("goToField"));
    setWindowTitle(tr("Go to Field"));
    // Sorted once, before the labels are copied, so that the completer's list and the fields named
    // in the status share one order.
    std::sort(targets_.begin(), targets_.end(), [](const Target& a, const Target& b) {
        return QString::localeAwareCompare(a.label, b.label) < 0;
    });
    QStringList labels;
    for (const Target& target : targets_) {
        labels << target.label;
    }

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    label_->setObjectName(QStringLiteral("goToFieldLabel"));
    label_->setAccessibleName(tr("Field"));
    auto* completer = new QCompleter(labels, label_);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    label_->setCompleter(completer);
    form->addRow(tr("&Field:"), label_);
    layout->addLayout(form);
    status_->setObjectName(QStringLiteral("goToFieldStatus"));
    status_->setAccessibleName(tr("Goes to"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    buttons_->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons_);

    connect(label_, &QLineEdit::textChanged, this, &GoToFieldDialog::textChanged);
    // Asks again, because the state of OK is refreshed only when the text changes, and the control
    // may have been destroyed since.
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (chosen() != nullptr) {
            accept();
        }
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty field sends no textChanged, so this call writes the first status and disables OK.
    textChanged();
    ScreenFit::fitEachShowing(*this);
}

// The pointers it returns lead into targets_, which stays unchanged once the constructor has
// sorted it.
std::vector<const GoToFieldDialog::Target*> GoToFieldDialog::named() const {
    const QString typed = label_->text().trimmed();
    std::vector<const Target*> holding;
    if (typed.isEmpty()) {
        return holding;
    }
    for (const Target& target : targets_) {
        // The QPointer becomes null once the control is destroyed; its label then names nothing.
        if (target.control == nullptr) {
            continue;
        }
        // Returning here drops the labels collected so far: with "Base charges" and "Charges",
        // typing "charges" names the second alone.
        if (target.label.compare(typed, Qt::CaseInsensitive) == 0) {
            return {&target}; // a whole label, though others hold it too ("Initial charges")
        }
        if (target.label.contains(typed, Qt::CaseInsensitive)) {
            holding.push_back(&target);
        }
    }
    return holding;
}

QWidget* GoToFieldDialog::chosen() const {
    const std::vector<const Target*> holding = named();
    return holding.size() == 1 ? holding.front()->control.data() : nullptr;
}

QString GoToFieldDialog::status() const {
    const QString typed = label_->text().trimmed();
    const std::vector<const Target*> holding = named();
    // Tested before the empty result, because named() returns nothing for an empty text too.
    if (typed.isEmpty()) {
        return tr("Type any part of a field's label.");
    }
    if (holding.empty()) {
        return tr("No field's label holds \"%1\".").arg(typed);
    }
    if (holding.size() == 1) {
        return tr("Goes to %1.").arg(holding.front()->label);
    }
    QStringList listed;
    for (std::size_t i = 0; i < std::min(holding.size(), kListedAtMost); ++i) {
        listed << holding[i]->label;
    }
    // Six fitting labels are shown as four and "2 more".
    if (holding.size() > kListedAtMost) {
        listed << tr("%1 more").arg(holding.size() - kListedAtMost);
    }
    // Both arguments go in at one pass, so a typed "%2" is not taken for a placeholder.
    return tr("\"%1\" fits several fields: %2.").arg(typed, listed.join(QStringLiteral(", ")));
}

void GoToFieldDialog::textChanged() {
    const QString said = status();
    status_->setText(said);
    // The focus is in the text field while the user types, so the status is attached there for a
    // screen reader too.
    label_->setAccessibleDescription(said);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen() != nullptr);
}

} // namespace ae
