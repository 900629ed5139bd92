#include "windows/list/FieldColumnsMenu.h"

#include "windows/list/ArtifactListModel.h"

#include <QAction>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace ae {

namespace {

constexpr std::array<FieldKind, 4> kMenuKinds = {FieldKind::Flag, FieldKind::Reference, FieldKind::Number,
                                                 FieldKind::Modifier};

// The label with a mnemonic: its first letter or digit that no other item of the menu has taken, in any
// case; none when every one of them is taken. An "&" of the label itself stays an "&".
QString withMnemonic(const QString& label, QSet<QChar>& taken) {
    QString text = QString(label).replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i; // an escaped "&"
            continue;
        }
        const QChar key = text[i].toLower();
        if (key.isLetterOrNumber() && !taken.contains(key)) {
            taken.insert(key);
            return text.insert(i, QLatin1Char('&'));
        }
    }
    return text;
}

QString nameText(FieldId id) {
    return QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
}

} // namespace

FieldColumnsMenu::FieldColumnsMenu(QMenu& menu, std::function<std::vector<FieldId>()> shown,
                                   std::function<std::vector<FieldId>()> queryFields, QObject* parent)
    : QObject(parent), menu_(menu), shown_(std::move(shown)), queryFields_(std::move(queryFields)) {
    for (QMenu*& kindMenu : kindMenus_) {
        kindMenu = new QMenu(&menu_);
    }
    kindMenus_[0]->setObjectName(QStringLiteral("menuFlagColumns"));
    kindMenus_[1]->setObjectName(QStringLiteral("menuReferenceColumns"));
    kindMenus_[2]->setObjectName(QStringLiteral("menuNumberColumns"));
    kindMenus_[3]->setObjectName(QStringLiteral("menuModifierColumns"));
    connect(&menu_, &QMenu::aboutToShow, this, &FieldColumnsMenu::refresh);
    refresh();
}

QAction* FieldColumnsMenu::addFieldItem(QMenu& menu, FieldId id, const std::vector<FieldId>& shown,
                                        QString label, const QString& objectName) {
    QAction* item = menu.addAction(label);
    item->setObjectName(objectName);
    item->setCheckable(true);
    item->setChecked(std::find(shown.begin(), shown.end(), id) != shown.end());
    //: The tooltip of an item of View > Columns; %1 is the field's name as queries write it.
    item->setToolTip(tr("A column of %1 in the list").arg(nameText(id)));
    connect(item, &QAction::toggled, this, [this, id](bool checked) { emit fieldToggled(id, checked); });
    return item;
}

void FieldColumnsMenu::refresh() {
    menu_.clear(); // the kinds' submenus are the menu's children, and stay
    const std::vector<FieldId> shown = shown_();
    QSet<QChar> taken;
    // The fields of the query first, so that one sees why a row matched.
    for (FieldId id : queryFields_()) {
        addFieldItem(menu_, id, shown, withMnemonic(ArtifactListModel::fieldLabel(id), taken),
                     QStringLiteral("queryColumn_") + nameText(id));
    }
    if (!menu_.actions().isEmpty()) {
        menu_.addSeparator();
    }
    const QString titles[] = {tr("Flags"), tr("References"), tr("Numbers"), tr("Effect Modifiers")};
    for (std::size_t i = 0; i < kMenuKinds.size(); ++i) {
        QMenu& kindMenu = *kindMenus_[i];
        kindMenu.clear();
        kindMenu.setTitle(withMnemonic(titles[i], taken));
        QSet<QChar> takenInKind;
        for (FieldId id : kFormFields) {
            if (field(id).kind == kMenuKinds[i]) {
                addFieldItem(kindMenu, id, shown,
                             withMnemonic(ArtifactListModel::fieldLabel(id), takenInKind),
                             QStringLiteral("column_") + nameText(id));
            }
        }
        menu_.addMenu(&kindMenu);
    }
    menu_.addSeparator();
    QAction* hide = menu_.addAction(withMnemonic(tr("Hide Field Columns"), taken));
    hide->setObjectName(QStringLiteral("actionHideFieldColumns"));
    hide->setEnabled(!shown.empty());
    connect(hide, &QAction::triggered, this, &FieldColumnsMenu::hideAll);
}

} // namespace ae
