/*
 * Resolves all declared outlets against a built nib in two passes, first finding and checking,
 * then assigning, so a failure leaves every outlet untouched.
 */
#include "Outlets.h"

#include "NibRegistry.h"

#include <QStringList>

namespace ae {

void Outlets::connect(QObject& root, const QString& nibName) const {
    std::vector<QObject*> found;
    QStringList faults;
    for (const Binding& binding : bindings_) {
        // findChild searches only below the root, so the root's own name is compared first.
        QObject* object =
            root.objectName() == binding.objectName ? &root : root.findChild<QObject*>(binding.objectName);
        const QString wanted = QStringLiteral("%1 \"%2\"").arg(binding.type->className(), binding.objectName);
        if (object == nullptr) {
            faults << QStringLiteral("no %1").arg(wanted);
        } else if (binding.type->cast(object) == nullptr) {
            faults << QStringLiteral("no %1 (it is a %2)").arg(wanted, object->metaObject()->className());
        }
        // Pushed even when null, to keep found[i] matched with bindings_[i].
        found.push_back(object);
    }
    if (!faults.empty()) {
        throw NibError(QStringLiteral("The nib \"%1\" cannot serve its controller: it has %2")
                           .arg(nibName, faults.join(QStringLiteral(", ")))
                           .toStdString());
    }
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        bindings_[i].assign(found[i]);
    }
}

} // namespace ae
