/*
 * Keeps a mark on each reference box or number field whose value the edited artifact's validation
 * refuses. The constructor pairs controls with marks by field name, and show sets the document
 * that they speak of. All later work runs through refresh, which validates the whole artifact once
 * and then sets or clears marks. FieldBindings::fieldLeft reaches it through markRefused, which
 * may add marks; the document's fieldChanged reaches it through follow, which only rewords or
 * removes those already shown.
 */
#include "windows/editor/FieldMarks.h"

#include "windows/common/ControlNames.h"
#include "windows/editor/FieldBindings.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace ae {

namespace {

QString nameOf(FieldId id) {
    return QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
}

} // namespace

FieldMarks::FieldMarks(QWidget& window, const FieldBindings& bindings, QObject* parent)
    : QObject(parent), bindings_(bindings) {
    // After the bindings' own handling of the field left, which takes a text that names one item as that
    // item.
    connect(&bindings, &FieldBindings::fieldLeft, this, &FieldMarks::markRefused);
    for (FieldId id : kReferenceFields) {
        auto* box = window.findChild<QComboBox*>(nameOf(id));
        // A box that is not editable has no line edit, and the mark is built on the line edit, so
        // either lack ends the construction.
        if (box == nullptr || box->lineEdit() == nullptr) {
            throw std::logic_error("the editor window has no editable box for " +
                                   std::string(field(id).name));
        }
        referenceMarks_[field(id).index] = new FieldMark(*box->lineEdit(), {box, box->lineEdit()});
    }
    for (FieldId id : kEditableNumberFields) {
        auto* line = window.findChild<QLineEdit*>(nameOf(id));
        if (line == nullptr) {
            throw std::logic_error("the editor window has no field for " + std::string(field(id).name));
        }
        numberMarks_[field(id).index] = new FieldMark(*line, {line});
    }
}

// The slots are QPointers, which turn null when a mark is destroyed, so the list holds live marks
// only. numberMarks_ has a slot for each number field, but only the editable ones are filled.
std::vector<std::pair<FieldId, FieldMark*>> FieldMarks::marks() const {
    std::vector<std::pair<FieldId, FieldMark*>> marks;
    for (FieldId id : kReferenceFields) {
        if (FieldMark* mark = referenceMarks_[field(id).index]) {
            marks.emplace_back(id, mark);
        }
    }
    for (FieldId id : kEditableNumberFields) {
        if (FieldMark* mark = numberMarks_[field(id).index]) {
            marks.emplace_back(id, mark);
        }
    }
    return marks;
}

void FieldMarks::show(ArtifactDocument* document) {
    // Without this, the earlier document's changes would still refresh marks that now speak of
    // another one.
    if (document_) {
        disconnect(document_, nullptr, this, nullptr);
    }
    document_ = document;
    for (const auto& [id, mark] : marks()) {
        mark->clear();
    }
    if (document_) {
        connect(document_, &ArtifactDocument::fieldChanged, this, &FieldMarks::follow);
    }
}

// The first refusal that carries the field's name decides. A reference whose box holds a choice
// has no typed problem, so it gets the validation's own text.
std::optional<QString> FieldMarks::refusalOf(FieldId id, const std::vector<FieldError>& refusals) const {
    for (const FieldError& refusal : refusals) {
        if (refusal.field != field(id).name) {
            continue;
        }
        if (field(id).kind == FieldKind::Reference) {
            if (std::optional<QString> why = bindings_.typedReferenceProblem(id)) {
                return why; // which items the text fits, or which come closest
            }
        }
        return problemText(refusal);
    }
    return std::nullopt;
}

void FieldMarks::markRefused() {
    refresh(true);
}

void FieldMarks::follow() {
    refresh(false);
}

// With two refused fields of which one is marked, follow rewords that one and leaves the other
// bare, while markRefused marks both.
void FieldMarks::refresh(bool markNew) {
    if (!document_) {
        return;
    }
    const std::vector<FieldError> refusals = document_->edited().validate();
    for (const auto& [id, mark] : marks()) {
        if (!markNew && !mark->isShown()) {
            continue; // a field gets its mark when the user leaves it, not while typing
        }
        if (const std::optional<QString> why = refusalOf(id, refusals)) {
            mark->show(FieldMark::Kind::Refused, *why);
        } else {
            mark->clear();
        }
    }
}

} // namespace ae
