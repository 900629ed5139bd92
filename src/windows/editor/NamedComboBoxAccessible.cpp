/*
 * Gives chosen combo boxes an accessible interface that tells name and value apart. nameBox sets a
 * property on the box, and the factory installed with Qt answers only for boxes that carry it. Qt
 * then asks the resulting interface for texts and actions, and whatever this class does not handle
 * goes to QAccessibleWidget.
 */
#include "windows/editor/NamedComboBoxAccessible.h"

#include <QComboBox>
#include <QLineEdit>

namespace ae {

namespace {

constexpr const char* kNamedBoxProperty = "ae_namedBox";

QAccessibleInterface* namedBoxFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* box = qobject_cast<QComboBox*>(object);
    if (box != nullptr && box->property(kNamedBoxProperty).toBool()) {
        return new NamedComboBoxAccessible(box);
    }
    // Null tells Qt that this factory has no interface for the object, so it goes on to its
    // others.
    return nullptr;
}

} // namespace

NamedComboBoxAccessible::NamedComboBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* NamedComboBoxAccessible::box() const {
    // The cast holds because the constructor takes nothing but a QComboBox.
    return static_cast<QComboBox*>(widget());
}

QString NamedComboBoxAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        // A box without an accessible name falls through to the base class's answer.
        if (!box()->accessibleName().isEmpty()) {
            return box()->accessibleName();
        }
        break;
    case QAccessible::Value:
        return box()->isEditable() && box()->lineEdit() != nullptr ? box()->lineEdit()->text()
                                                                   : box()->currentText();
    default:
        break;
    }
    return QAccessibleWidget::text(kind);
}

QStringList NamedComboBoxAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
}

void NamedComboBoxAccessible::doAction(const QString& actionName) {
    // Show menu and press both open the list, so a reader that knows either one can reach the
    // items.
    if (actionName == QAccessibleActionInterface::showMenuAction() ||
        actionName == QAccessibleActionInterface::pressAction()) {
        box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void NamedComboBoxAccessible::nameBox(QComboBox& box) {
    // A static local's initializer runs once, so the factory is installed by the first call and
    // not again for each box.
    static const bool installed = [] {
        QAccessible::installFactory(namedBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The property must be set before the query below. If Qt keeps no interface yet, that query
    // builds one through the factory, and the cast then finds the right class and leaves it in
    // place.
    box.setProperty(kNamedBoxProperty, true);
    // Qt makes and keeps an interface of a widget as soon as it is built (setting its name does that): the
    // kept one goes, so that the next question about the box gets this one.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&box);
        kept != nullptr && dynamic_cast<NamedComboBoxAccessible*>(kept) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    }
}

} // namespace ae
