/*
 * Fills a map from nib name to builder with the program's three forms, and makes a new widget from
 * it on each build call.
 */
#include "NibRegistry.h"

#include "ui_ArtifactList.h"
#include "ui_Artifacts.h"
#include "ui_EffectModifiers.h"

#include <QDialog>
#include <QMainWindow>

namespace ae {

NibRegistry::NibRegistry() {
    add(QStringLiteral("ArtifactList"), fromForm<Ui::ArtifactList, QMainWindow>());
    add(QStringLiteral("Artifacts"), fromForm<Ui::Artifacts, QWidget>());
    add(QStringLiteral("EffectModifiers"), fromForm<Ui::EffectModifiers, QDialog>());
}

NibRegistry& NibRegistry::shared() {
    // Made on the first call, so the forms are registered before anyone can ask for one.
    static NibRegistry registry;
    return registry;
}

void NibRegistry::add(const QString& nibName, NibBuilder builder) {
    builders_[nibName] = std::move(builder);
}

std::unique_ptr<QWidget> NibRegistry::build(const QString& nibName) const {
    // Looked up with find, since operator[] would insert an empty builder for an unknown name.
    const auto found = builders_.find(nibName);
    if (found == builders_.end()) {
        throw NibError(QStringLiteral("There is no nib \"%1\"").arg(nibName).toStdString());
    }
    return found->second();
}

} // namespace ae
