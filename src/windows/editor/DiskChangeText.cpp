/*
 * Turns differences between artifact forms, and conflicts found on the disk, into the translated
 * texts and button sets that EditorConflictResolver puts to the user. A changed file goes through
 * two comparisons: base with theirs gives what the other program did, and theirs with mine gives
 * what an overwrite would undo. A file that went, or holds another artifact, gets its sentence
 * from diskConflictText, with the choices added around it. The functions keep no state and save
 * nothing; they return text or a Question, and the resolver maps the button pressed to an answer.
 */
#include "windows/editor/DiskChangeText.h"

#include "artifact/ShownArtifact.h"
#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "windows/common/ControlNames.h"
#include "windows/common/EntryDisplay.h"

#include <QCoreApplication>
#include <QStringList>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct DiskChangeText {
    Q_DECLARE_TR_FUNCTIONS(DiskChangeText)
};

} // namespace

namespace {

// QString::fromStdString decodes UTF-8, so the value has to pass through shownLatin1 first; raw
// Latin-1 bytes above 127 would come out garbled.
QString shownValue(const std::string& latin1) {
    return QString::fromStdString(shownLatin1(latin1));
}

// Compares the artifacts as shown, not their bytes, so two files can differ while this list is
// empty. The argument order decides which value lands in `before` and which in `after`.
std::vector<FieldDifference> changes(const ArtifactForm& before, const ArtifactForm& after) {
    return differences(ShownArtifact::of(before), ShownArtifact::of(after));
}

QStringList fieldNames(const QWidget& window, const std::vector<FieldDifference>& fields) {
    QStringList names;
    for (const FieldDifference& field : fields) {
        names << controlLabel(window, field.field);
    }
    return names;
}

} // namespace

// Returns an empty string when no shown field differs; changedOnDiskQuestion relies on that to
// choose its wording.
QString fieldChangesText(const QWidget& window, const ArtifactForm& before, const ArtifactForm& after) {
    QStringList lines;
    for (const FieldDifference& field : changes(before, after)) {
        // One arg call with three strings fills the places in a single pass, so a value that
        // itself contains "%2" is left as it is.
        lines << QStringLiteral("%1: %2 \u2192 %3")
                     .arg(controlLabel(window, field.field), shownValue(field.before),
                          shownValue(field.after));
    }
    return lines.join(QLatin1Char('\n'));
}

Question changedOnDiskQuestion(const QWidget& window, const QString& artifact, const ArtifactForm& base,
                               const ArtifactForm& mine, const ArtifactForm& theirs) {
    const QString theirChanges = fieldChangesText(window, base, theirs);
    // Overwriting undoes those of the other program's changes that this window does not hold as well.
    std::vector<FieldDifference> undone;
    // If base has 0, theirs 99 and mine 0, the field is in both lists and counts as undone. If
    // mine is 99 too, it is missing here, since overwriting leaves that value alone. With mine at
    // 50 it counts again.
    const std::vector<FieldDifference> mineAgainstTheirs = changes(theirs, mine);
    for (const FieldDifference& theirsChanged : changes(base, theirs)) {
        for (const FieldDifference& differing : mineAgainstTheirs) {
            if (differing.field == theirsChanged.field) {
                undone.push_back(differing);
            }
        }
    }
    QString details = theirChanges.isEmpty()
                          ? DiskChangeText::tr("It changed bytes that no field of this window shows.")
                          : DiskChangeText::tr("It changed:\n%1").arg(theirChanges);
    // The second paragraph is filled in before it is appended, so its arg call never touches a
    // percent sign in the field values above.
    details += QStringLiteral("\n\n");
    details += undone.empty()
                   ? DiskChangeText::tr(
                         "Apply My Changes writes the fields that you changed onto the file as it is now; "
                         "where the other program changed a field that you changed as well, your value "
                         "wins. Overwrite writes this whole window over it. Reload drops your changes and "
                         "shows the file as it is now.")
                   : DiskChangeText::tr(
                         "Apply My Changes writes the fields that you changed onto the file as it is now; "
                         "where the other program changed a field that you changed as well, your value "
                         "wins. Overwrite writes this whole window over it, which undoes the other "
                         "program's change of %1. Reload drops your changes and shows the file as it is "
                         "now.")
                         .arg(fieldNames(window, undone).join(QStringLiteral(", ")));
    // The constants are standard QMessageBox buttons under other names, so each one offered,
    // except Cancel, needs its own label here.
    return {DiskChangeText::tr("Changed on Disk"),
            DiskChangeText::tr("Another program changed %1 since you opened it.").arg(artifact),
            details,
            kApplyMyChanges | kOverwrite | kReload | QMessageBox::Cancel,
            kApplyMyChanges,
            {{kApplyMyChanges, DiskChangeText::tr("&Apply My Changes")},
             {kOverwrite, DiskChangeText::tr("&Overwrite")},
             {kReload, DiskChangeText::tr("&Reload")}}};
}

// The sentence comes back without a full stop, because fileGoneQuestion continues it with its own.
QString diskConflictText(const DiskConflict& conflict, const Globals& globals) {
    const QString file = displayedPath(globals.relativeToRoot(conflict.path));
    switch (conflict.kind) {
    case DiskConflict::Kind::Changed:
        return DiskChangeText::tr("%1 was changed by another program since the artifact was loaded")
            .arg(file);
    case DiskConflict::Kind::OtherTagId:
        return DiskChangeText::tr("%1 holds another artifact now (TagId %2)")
            .arg(file, fromLatin1(Tags::NoTagCheck(conflict.found.tagId.bytes)));
    // Leaves the switch for the return below, which adds the reason only when it has a message.
    case DiskConflict::Kind::Gone:
        break;
    }
    return conflict.reason.message.empty()
               ? DiskChangeText::tr("%1 is gone since the artifact was loaded").arg(file)
               : DiskChangeText::tr("%1 is gone since the artifact was loaded: %2")
                     .arg(file, errorText(conflict.reason));
}

// The resolver comes here for every kind but Changed, so the conflict is Gone or OtherTagId, and
// Overwrite is not offered.
Question fileGoneQuestion(const QString& artifact, const DiskConflict& conflict, const Globals& globals) {
    return {DiskChangeText::tr("File Gone"),
            DiskChangeText::tr("%1 cannot be saved to its file.").arg(artifact),
            diskConflictText(conflict, globals) +
                DiskChangeText::tr(".\n\nSave as New File keeps this window's artifact in a new file in "
                                   "local/artifacts. Reload drops your changes and shows the artifact as the "
                                   "install lists it now."),
            kSaveAsNewFile | kReload | QMessageBox::Cancel,
            kSaveAsNewFile,
            {{kSaveAsNewFile, DiskChangeText::tr("&Save as New File")},
             {kReload, DiskChangeText::tr("&Reload")}}};
}

} // namespace ae
