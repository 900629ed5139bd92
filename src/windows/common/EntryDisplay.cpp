/*
 * Turns a catalogue entry into window text by two routes: names and TagIds go through fromLatin1,
 * while file paths go through displayedPath and the system's encoding of file names.
 */
#include "windows/common/EntryDisplay.h"

#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFile>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct EntryDisplay {
    Q_DECLARE_TR_FUNCTIONS(EntryDisplay)
};

} // namespace

QString fromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString displayedName(const TagEntry& entry) {
    return fromLatin1(untilFirstNul(Tags::NoTagCheck(entry.name)));
}

QString displayedTagId(const TagEntry& entry) {
    return fromLatin1(Tags::NoTagCheck(entry.tagId.bytes));
}

QString displayedSource(const TagEntry& entry, const Globals& globals) {
    if (entry.isLocal()) {
        return EntryDisplay::tr("the loose file %1").arg(displayedPath(globals.relativeToRoot(entry.path())));
    }
    // Every entry that is not local gets the name of the Arti archive, without a look at its own
    // kind, so callers pass artifact entries.
    return EntryDisplay::tr("the archive \"%1\"")
        .arg(QString::fromLatin1(Globals::archiveName(TagKind::Arti)));
}

QString displayedPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(displayPath(path)));
}

} // namespace ae
