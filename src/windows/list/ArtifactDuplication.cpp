#include "windows/list/ArtifactDuplication.h"

#include "artifact/ArtifactForm.h"
#include "artifact/NewArtifact.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/InstallLockPrompt.h"

#include <QCoreApplication>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct ArtifactDuplication {
    Q_DECLARE_TR_FUNCTIONS(ArtifactDuplication)
};

} // namespace

namespace {

// The source's row in the catalogue as read now: the same row when it still holds the same entry, or else
// the row that the source's TagId names now.
std::optional<std::int32_t> rowNow(const Tags& now, const TagEntry& source, std::int32_t listedRow) {
    const auto index = static_cast<std::size_t>(listedRow);
    if (index < now.entries(TagKind::Arti).size() && now.entry(TagKind::Arti, index) == source) {
        return listedRow;
    }
    if (const std::optional<std::size_t> found = now.firstEntryWithTagId(TagKind::Arti, source.tagId)) {
        return static_cast<std::int32_t>(*found);
    }
    return std::nullopt;
}

} // namespace

std::optional<CreatedArtifact> duplicateAsNewArtifact(QWidget* parent, const UserPrompts& prompts,
                                                      const Tags& listed, std::int32_t sourceRow) {
    const TagEntry source = listed.entry(TagKind::Arti, static_cast<std::size_t>(sourceRow));
    const QString sourceName = displayedName(source);
    const std::optional<NewArtifactNames> names = prompts.askNewArtifact(parent, listed, sourceName);
    if (!names) {
        return std::nullopt;
    }
    const auto notMade = [&](QMessageBox::Icon icon, const QString& why) {
        prompts.tell(
            parent, {icon, ArtifactDuplication::tr("Not Created"),
                     ArtifactDuplication::tr("The new artifact was not made from %1.").arg(sourceName), why});
        return std::nullopt;
    };
    // The TagId is chosen, and the file name found, under the lock and against the install as it is now,
    // so that nothing that another program or window wrote meanwhile is taken or replaced.
    const QString newName =
        QString::fromLatin1(names->name.data(), static_cast<qsizetype>(names->name.size()));
    const std::optional<InstallLock> lock = lockInstallAsking(
        parent, prompts, listed.globals(), ArtifactDuplication::tr("The new artifact %1").arg(newName));
    if (!lock) {
        return std::nullopt;
    }
    const auto catalogue = std::make_shared<Tags>(listed.globals());
    catalogue->ReadTagHeaders();
    const Tags& now = *catalogue;
    const std::optional<std::int32_t> row = rowNow(now, source, sourceRow);
    if (!row) {
        return notMade(QMessageBox::Warning,
                       ArtifactDuplication::tr("the artifact is no longer in the install"));
    }
    const Result<NewArtifactPlan> plan = planNewArtifact(now, *row, names->name, names->tagId);
    if (!plan) {
        return notMade(QMessageBox::Warning, errorText(plan.error()));
    }
    const Result<std::string> written = writeNewArtifact(*plan, catalogue, *lock);
    if (!written) {
        return notMade(QMessageBox::Critical, errorText(written.error()));
    }
    return CreatedArtifact{*written, plan->tagId};
}

QString duplicationWarning(const ArtifactForm* open, const TagEntry& source) {
    const bool editingSource = open != nullptr && open->loaded().headerArray().entry.tagId == source.tagId;
    return editingSource
               ? ArtifactDuplication::tr("The new artifact is made from %1 as it is saved. Your changes "
                                         "are lost if you don't save them.")
                     .arg(displayedName(source))
               : QString();
}

} // namespace ae
