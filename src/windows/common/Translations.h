#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace ae {

// The windows in the user's language, for as long as this lives: Qt's own texts (the standard buttons, the
// file dialog) from Qt's translations folder, and the editor's from the program itself. A language without a
// translation of its own keeps the English texts. English is always loaded underneath: it gives the texts
// with a count (%n) their singular and plural forms.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the editor has its own translation for the locale's language.
    bool foundOwn() const { return foundOwn_; }

    // The languages that the editor has a translation of its own for, as "de" and "en".
    static QStringList languages();

private:
    QTranslator english_;
    QTranslator qt_;
    QTranslator own_;
    bool foundEnglish_ = false;
    bool foundQt_ = false;
    bool foundOwn_ = false;
};

} // namespace ae
