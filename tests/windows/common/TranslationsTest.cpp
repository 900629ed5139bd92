// The translations of the windows: complete for every text that the sources hold, and loaded by language.
// The build passes the .ts files and lupdate's options joined by "|".

#include "windows/common/Translations.h"

#include "support/RunProgram.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The texts of a .ts file that have no finished translation, as "context: text".
std::vector<std::string> untranslated(const fs::path& tsFile) {
    QFile file(QString::fromStdString(tsFile.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile;
    QXmlStreamReader xml(&file);
    std::vector<std::string> missing;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            const bool unfinished =
                xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished");
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || translation.trimmed().isEmpty()) {
                missing.push_back((context + QStringLiteral(": ") + source).toStdString());
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << tsFile << ": " << xml.errorString().toStdString();
    return missing;
}

// The committed file brought up to date with the sources as `update_translations` would do it, in a copy: a
// text added to the sources and not yet translated shows in it as unfinished.
std::vector<std::string> untranslatedAfterUpdate(const std::string& tsFile,
                                                 const std::vector<std::string>& extra) {
    const test::TempDir dir;
    const fs::path copy = dir / fs::path(tsFile).filename();
    fs::copy_file(tsFile, copy);
    std::vector<std::string> arguments{std::string("@") + AE_TRANSLATED_SOURCES_LIST};
    for (const std::string& option : split(AE_LUPDATE_OPTIONS, '|')) {
        arguments.push_back(option);
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.insert(arguments.end(), {"-silent", "-ts", copy.string()});
    const test::ProgramRun run = test::runProgram(AE_LUPDATE_PATH, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return untranslated(copy);
}

TEST(Translations, EveryTextOfTheSourcesHasAFinishedTranslation) {
    std::vector<std::pair<std::string, std::vector<std::string>>> files;
    for (const std::string& tsFile : split(AE_TRANSLATION_FILES, '|')) {
        files.push_back({tsFile, {}});
    }
    files.push_back({AE_PLURALS_FILE, {"-pluralonly"}}); // English: the forms of the counts
    for (const auto& [tsFile, extra] : files) {
        SCOPED_TRACE(tsFile);
        const std::vector<std::string> missing = untranslatedAfterUpdate(tsFile, extra);
        std::string listed;
        for (const std::string& text : missing) {
            listed += "\n  " + text;
        }
        EXPECT_TRUE(missing.empty()) << missing.size() << " texts without a translation (run the build's "
                                     << "update_translations target and translate them):" << listed;
    }
}

TEST(Translations, GermanComesFromTheProgramAndQtsOwnTextsFromQt) {
    EXPECT_TRUE(Translations::languages().contains(QStringLiteral("de")));
    {
        const Translations german{QLocale(QLocale::German, QLocale::Germany)};
        EXPECT_TRUE(german.foundOwn());
        EXPECT_EQ(QCoreApplication::translate("ae::ArtifactListModel", "Source").toStdString(), "Quelle");
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    }
    // Gone with the object; a language without a translation keeps English.
    EXPECT_EQ(QCoreApplication::translate("ae::ArtifactListModel", "Source").toStdString(), "Source");
    const Translations faroese{QLocale(QLocale::Faroese)};
    EXPECT_FALSE(faroese.foundOwn());
    EXPECT_EQ(QCoreApplication::translate("ae::ArtifactListModel", "Source").toStdString(), "Source");
}

} // namespace
} // namespace ae
