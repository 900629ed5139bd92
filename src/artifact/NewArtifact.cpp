/*
 * Makes a new artifact as a copy of an existing one under another name and TagId. planNewArtifact
 * checks or chooses both, then builds the complete contents in memory without writing;
 * writeNewArtifact takes that plan and sends it through the ordinary save, marked as a new file.
 * The caller passes in the install lock for the write. A TagId counts as taken when an entry of
 * any kind has it, not just an artifact.
 */
#include "NewArtifact.h"

#include "artifact/ArtifactData.h"
#include "artifact/DefinitionLayout.h"
#include "artifact/GivingUpResolver.h"
#include "artifact/NameMatch.h"
#include "artifact/SaveProtocol.h"
#include "artifact/SaveTarget.h"
#include "codec/Text.h"
#include "install/Log.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <cctype>

namespace ae {

namespace {

// A character's place is its value as a base 36 digit in freshTagId, so the digits are tried
// before the letters.
constexpr std::string_view kVariations = "0123456789abcdefghijklmnopqrstuvwxyz";

// The entry of any kind that holds `id`, named for a message: "the collection #0 caaa Amber Keep Restored".
std::optional<TextTemplate> holderOf(const Tags& catalogue, const TagId& id) {
    for (TagKind kind : kAllTagKinds) {
        if (const std::optional<std::size_t> index = catalogue.firstEntryWithTagId(kind, id)) {
            const TagEntry& entry = catalogue.entry(kind, *index);
            return TextTemplate{AE_TRANSLATE_NOOP("ae::Error", "the %1 #%2 %3 %4"),
                                {kindNounText(kind), std::to_string(*index),
                                 shownLatin1(Tags::NoTagCheck(entry.tagId.bytes)),
                                 shownLatin1(untilFirstNul(Tags::NoTagCheck(entry.name)))}};
        }
    }
    return std::nullopt;
}

// Makes the same search as holderOf without wording a message, as freshTagId may ask it a great
// many times.
bool isTaken(const Tags& catalogue, const TagId& id) {
    for (TagKind kind : kAllTagKinds) {
        if (catalogue.firstEntryWithTagId(kind, id)) {
            return true;
        }
    }
    return false;
}

// The name's first four letters and digits, in small letters, padded with 0.
std::string tagIdStem(std::string_view name) {
    std::string stem;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // "Ring of Fire" gives "ring", and "+5 Ax" gives "5ax0". The test against 0x80 keeps
        // accented letters out, whatever the C locale says of them.
        if (stem.size() < 4 && byte < 0x80 && std::isalnum(byte) != 0) {
            stem.push_back(static_cast<char>(std::tolower(byte)));
        }
    }
    // A name without a usable character gives four '0' characters, which are not the four 00 bytes
    // of no tag.
    stem.resize(4, '0');
    return stem;
}

} // namespace

Status checkNewArtifactName(std::string_view name) {
    // planNewArtifact copies the name into its field without a bound of its own, so this limit
    // must not exceed kTagNameSize.
    if (name.empty() || name.size() > kLongestNewArtifactName) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "the name must have 1 to %1 characters, not %2"),
                         {std::to_string(kLongestNewArtifactName), std::to_string(name.size())});
    }
    // Names are read up to their first NUL, so whatever followed it would be lost.
    if (name.find('\0') != std::string_view::npos) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "the name must not hold a NUL character"));
    }
    if (name.size() >= 4 && name.substr(0, 4) == "\xFF\xFF\xFF\xFF") {
        return Error::of(
            AE_TRANSLATE_NOOP("ae::Error", "a name whose first four bytes are FF reads as no name"));
    }
    return {};
}

std::vector<std::size_t> artifactsNamedAlike(const Tags& catalogue, std::string_view name) {
    const std::string folded = foldCase(name);
    std::vector<std::size_t> rows;
    const std::vector<TagEntry>& entries = catalogue.entries(TagKind::Arti);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        // Whole names are compared, not parts. Finding one refuses nothing here; the rows are for
        // the caller to judge.
        if (foldCase(untilFirstNul(Tags::NoTagCheck(entries[row].name))) == folded) {
            rows.push_back(row);
        }
    }
    return rows;
}

Result<TagId> checkNewTagId(const Tags& catalogue, std::string_view text) {
    if (text.size() != 4) {
        return Error::of(
            AE_TRANSLATE_NOOP("ae::Error",
                              "the TagId \"%1\" is malformed: a TagId has four characters, not %2"),
            {shownLatin1(text), std::to_string(text.size())});
    }
    const TagId id = TagId::fromText(text);
    if (id.isNoTag()) {
        return Error::of(
            AE_TRANSLATE_NOOP("ae::Error",
                              "the TagId \"%1\" is malformed: four 00 or four FF bytes name no tag"),
            {shownLatin1(text)});
    }
    if (std::optional<TextTemplate> holder = holderOf(catalogue, id)) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "the TagId \"%1\" is taken by %2"),
                         {shownLatin1(text), std::move(*holder)});
    }
    return id;
}

Result<TagId> freshTagId(const Tags& catalogue, std::string_view name) {
    const std::string stem = tagIdStem(name);
    if (!isTaken(catalogue, TagId::fromText(stem))) {
        return TagId::fromText(stem);
    }
    // Keeps the first `kept` characters of the stem and counts through every ending of the others.
    for (std::size_t kept = 3;; --kept) {
        // If "ring" is taken, the 36 endings "rin0" to "rinz" come first, then 1,296 from "ri00",
        // 46,656 from "r000", and at last all four characters vary.
        const std::size_t varied = 4 - kept;
        std::size_t endings = 1;
        for (std::size_t i = 0; i < varied; ++i) {
            endings *= kVariations.size();
        }
        for (std::size_t ending = 0; ending < endings; ++ending) {
            std::string candidate = stem.substr(0, kept);
            std::size_t digits = ending;
            std::string tail(varied, '0');
            // Writes `ending` in base 36 from the last place to the first: with two places, 37
            // becomes "11".
            for (std::size_t i = varied; i-- > 0;) {
                tail[i] = kVariations[digits % kVariations.size()];
                digits /= kVariations.size();
            }
            candidate += tail;
            if (!isTaken(catalogue, TagId::fromText(candidate))) {
                return TagId::fromText(candidate);
            }
        }
        // The test stands before the decrement because `kept` is unsigned: it would wrap round at
        // 0, and a condition of "kept >= 0" would never end the loop.
        if (kept == 0) {
            break;
        }
    }
    return Error::of(
        AE_TRANSLATE_NOOP("ae::Error", "every TagId of letters and digits is taken; give one with --tag-id"));
}

Result<NewArtifactPlan> planNewArtifact(const Tags& catalogue, std::int32_t sourceRow, std::string_view name,
                                        const std::optional<std::string>& tagIdText) {
    if (Status named = checkNewArtifactName(name); !named) {
        return named.error();
    }
    // A text that is given but empty is still checked, and refused for its length; an id is chosen
    // only when there is no text.
    Result<TagId> id = tagIdText ? checkNewTagId(catalogue, *tagIdText) : freshTagId(catalogue, name);
    if (!id) {
        return id.error();
    }
    const HeaderArray source{catalogue.artiDataAtIndex(sourceRow), sourceRow};
    Result<ArtifactData> data = readArtifactData(source, catalogue.globals());
    if (!data) {
        return data.error();
    }
    NewArtifactPlan plan;
    plan.contents = std::move(data->header);
    // Header first, definition straight after: writeNewArtifact cuts the contents apart again at
    // kTagHeaderSize.
    plan.contents.insert(plan.contents.end(), data->definition.begin(), data->definition.end());
    const auto nameField = plan.contents.begin() + static_cast<std::ptrdiff_t>(kTagNameOffset);
    // The whole field is cleared first, or the end of a longer old name would stay: "Ring" over
    // "Amber Keep" would read "Ringr Keep".
    std::fill_n(nameField, kTagNameSize, std::uint8_t{0});
    std::copy(name.begin(), name.end(), nameField);
    std::copy(id->bytes.begin(), id->bytes.end(),
              plan.contents.begin() + static_cast<std::ptrdiff_t>(kTagIdOffsetInHeader));
    plan.name = std::string(name);
    plan.tagId = *id;
    // This is the file that the source was read from; the new file's path is known only once
    // writeNewArtifact returns it.
    plan.sourcePath = std::move(data->sourcePath);
    return plan;
}

Result<std::string> writeNewArtifact(const NewArtifactPlan& plan,
                                     const std::shared_ptr<const Tags>& catalogue, const InstallLock& lock) {
    const auto split = plan.contents.begin() + static_cast<std::ptrdiff_t>(kTagHeaderSize);
    // Wrapping the bytes as a loaded artifact lets the usual form and save take them; a definition
    // that is too short fails here, before anything is written.
    Result<std::shared_ptr<const LoadedArtifact>> planned = LoadedArtifact::planned(
        Bytes(plan.contents.begin(), split), Bytes(split, plan.contents.end()), catalogue);
    if (!planned) {
        return planned.error();
    }
    // A new file, never one that replaces another: the save of a TagId that no loose file holds.
    PendingSave pending = PendingSave::of(ArtifactForm(std::move(*planned)));
    pending.expected.asNewFile = true;
    pending.exactContents = plan.contents; // the source's bytes, with the new name and TagId, as they are
    HeldLock held(lock);
    // A new artifact's TagId is chosen against the catalogue under the lock; a loose file that holds it all
    // the same (one that the catalogue could not read, or that another program put there since) ends the
    // write.
    GivingUpResolver resolver;
    Result<SaveEnd> end = saveResolvingConflicts(std::move(pending), catalogue->globals(), held, resolver);
    if (!end) {
        return end.error();
    }
    // The save can run without an Error and still end unsaved, so its kind is tested separately.
    // Such an end is logged and becomes an Error, which names the other file's path when the end
    // carries a conflict.
    if (end->kind != SaveEnd::Kind::Saved) {
        Log::writeSaveLine("Could not Write to file");
        const std::string tagId = shownLatin1(Tags::NoTagCheck(plan.tagId.bytes));
        if (!end->conflict) {
            return Error::of(
                AE_TRANSLATE_NOOP(
                    "ae::Error",
                    "Could not save: the TagId %1 is taken by a loose file; nothing was written"),
                {tagId});
        }
        return Error::of(AE_TRANSLATE_NOOP(
                             "ae::Error", "Could not save: the TagId %1 is taken by %2; nothing was written"),
                         {tagId, end->conflict->path});
    }
    return end->path;
}

} // namespace ae
