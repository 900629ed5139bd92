#pragma once

#include "artifact/DefinitionLayout.h"
#include "windows/common/FieldMark.h"
#include "windows/editor/ArtifactDocument.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace ae {

class FieldBindings;

// The marks on the editor window's reference boxes and number fields whose values a save would refuse. A
// field is marked when the user leaves a field (the first charge that passes the last marks the last), and on
// a refused save; a mark follows its field's value at once from then on, and goes as soon as the value is
// one that a save takes. The reasons are Save's own, in the user's language.
class FieldMarks : public QObject {
    Q_OBJECT

public:
    // Finds the controls by their fields' names, as `bindings` did.
    FieldMarks(QWidget& window, const FieldBindings& bindings, QObject* parent = nullptr);

    // The document whose fields the marks speak of; a new one starts without marks.
    void show(ArtifactDocument* document);

    // Marks every field whose value a save refuses now.
    void markRefused();

private:
    // Each mark shown says what is wrong now, or goes.
    void follow();
    // As follow, and with `markNew` every field that a save refuses gets a mark.
    void refresh(bool markNew);
    // Why a save refuses the field now, among the form's `refusals`; none where it takes it.
    std::optional<QString> refusalOf(FieldId id, const std::vector<FieldError>& refusals) const;
    // The fields that have marks, the references and then the numbers, with each one's mark.
    std::vector<std::pair<FieldId, FieldMark*>> marks() const;

    const FieldBindings& bindings_;
    QPointer<ArtifactDocument> document_;
    // Each a child of its field's line edit, which may go first when the window does.
    std::array<QPointer<FieldMark>, kReferenceFields.size()> referenceMarks_; // by a reference's index
    std::array<QPointer<FieldMark>, kNumberFields.size()> numberMarks_;       // by a number's index
};

} // namespace ae
