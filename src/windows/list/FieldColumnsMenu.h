#pragma once

#include "artifact/DefinitionLayout.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace ae {

// View > Columns of the list window: a checkable item for each field of the field table, by its label, in a
// submenu of its kind (flags, references, numbers, effect modifiers), and at the top the fields that the
// filter's query names, for one to see why a row matched. Made anew each time it opens, in the user's
// language, each item with a mnemonic of its own where its letters allow one.
class FieldColumnsMenu : public QObject {
    Q_OBJECT

public:
    // `shown` gives the fields that have a column now, `queryFields` those that the filter's query names.
    FieldColumnsMenu(QMenu& menu, std::function<std::vector<FieldId>()> shown,
                     std::function<std::vector<FieldId>()> queryFields, QObject* parent = nullptr);

    // Fills the menu for the columns and the query as they are now; called as the menu opens.
    void refresh();

signals:
    // An item was ticked or cleared: the field's column is to be shown, or not.
    void fieldToggled(ae::FieldId id, bool shown);
    // "Hide Field Columns": no field column at all.
    void hideAll();

private:
    QAction* addFieldItem(QMenu& menu, FieldId id, const std::vector<FieldId>& shown, QString label,
                          const QString& objectName);

    QMenu& menu_;
    std::function<std::vector<FieldId>()> shown_;
    std::function<std::vector<FieldId>()> queryFields_;
    std::array<QMenu*, 4> kindMenus_{}; // flags, references, numbers, effect modifiers
};

} // namespace ae
