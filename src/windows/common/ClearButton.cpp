#include "windows/common/ClearButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct ClearButton {
    Q_DECLARE_TR_FUNCTIONS(ClearButton)
};

} // namespace

void nameClearButton(QLineEdit& filter) {
    // The field's only buttons are the clear button that Qt adds to it.
    for (QToolButton* button : filter.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        const QString name = ClearButton::tr("Clear filter");
        const QString tip = ClearButton::tr("Clear the filter (Escape)");
        // The button takes its texts from its action again whenever the action changes.
        if (QAction* action = button->defaultAction()) {
            action->setText(name);
            action->setToolTip(tip);
        }
        button->setAccessibleName(name);
        button->setToolTip(tip);
    }
}

} // namespace ae
