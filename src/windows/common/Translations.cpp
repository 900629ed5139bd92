/*
 * Puts up to three translators on the application in the constructor and takes them off again in
 * the destructor. Qt asks the translator installed last first, so the editor's own texts win over
 * Qt's, and English answers what neither has.
 */
#include "windows/common/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace ae {

namespace {

// Where the build puts the editor's .qm files among the program's resources, and their names' start.
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnName = QStringLiteral("artifact-editor");

// False when no file fits the locale or the install fails; the destructor then has nothing to
// remove.
bool load(QTranslator& translator, const QLocale& locale, const QString& name, const QString& folder) {
    return translator.load(locale, name, QStringLiteral("_"), folder) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace

Translations::Translations(const QLocale& locale)
    : foundEnglish_(load(english_, QLocale(QLocale::English), kOwnName, kOwnFolder)),
      foundQt_(
          load(qt_, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))),
      foundOwn_(load(own_, locale, kOwnName, kOwnFolder)) {}

Translations::~Translations() {
    if (foundOwn_) {
        QCoreApplication::removeTranslator(&own_);
    }
    if (foundQt_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    if (foundEnglish_) {
        QCoreApplication::removeTranslator(&english_);
    }
}

QStringList Translations::languages() {
    QStringList result;
    const QString start = kOwnName + QLatin1Char('_');
    for (const QString& file : QDir(kOwnFolder).entryList({start + QStringLiteral("*.qm")}, QDir::Files)) {
        // "artifact-editor_de.qm" loses the 16 characters of its start and the 3 of ".qm", which
        // leaves "de".
        result.append(file.mid(start.size()).chopped(3));
    }
    return result;
}

} // namespace ae
