/*
 * Captures the fields in which an edited artifact form differs from the loaded one, writes them as
 * JSON text and reads that text back. The field table drives both directions: it gives the order
 * in which fields are compared, the names that key the JSON, and the kind that decides how a value
 * is read. Reading is all or nothing, so one value that does not fit its field refuses the whole
 * copy. The remaining methods match a copy to a catalogue row, compare it with the artifact's
 * present bytes, and lay its modifiers over a present block.
 */
#include "RecoveryCopy.h"

#include "codec/HexDec.h"
#include "codec/Text.h"
#include "platform/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ae {

namespace {

using Json = nlohmann::ordered_json;

// The version of the file's form: a later program that changes it reads this one still, or says why not.
constexpr int kFormat = 1;

// An empty text gives empty bytes, not a refusal, so a caller that needs a certain length checks
// it on the result, as tagIdOf and valueOf do.
std::optional<Bytes> bytesOfHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::string_view pair = text.substr(i, 2);
        // Both characters are checked before the conversion, so hexToDec is only given pairs of
        // hex digits. The cast matters because isxdigit is undefined for negative values, which a
        // plain char may hold.
        if (!std::all_of(pair.begin(), pair.end(),
                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(HexDec::hexToDec(pair)));
    }
    return bytes;
}

Error wrong(const std::string& what) {
    return Error{"not a copy of unsaved edits: " + what, {}};
}

const char* checkText(CheckState state) {
    switch (state) {
    case CheckState::On:
        return "on";
    case CheckState::Mixed:
        return "mixed";
    default:
        return "off";
    }
}

// Tries each state against checkText, so the words stand in one place and reading cannot drift
// from writing. The match is exact: "On" is no state.
std::optional<CheckState> checkOfText(std::string_view text) {
    for (CheckState state : {CheckState::Off, CheckState::On, CheckState::Mixed}) {
        if (text == checkText(state)) {
            return state;
        }
    }
    return std::nullopt;
}

// The block must be whole, as the size is not checked here; `of` checks it before calling. Table
// offsets count from further back than the block's start, hence the subtraction: a modifier 4
// bytes past kModifierBlockOffset is bytes 4 and 5 of the block.
Bytes modifierOf(const Bytes& block, FieldId modifier) {
    const std::size_t at = field(modifier).offset - kModifierBlockOffset;
    return Bytes(block.begin() + static_cast<std::ptrdiff_t>(at),
                 block.begin() + static_cast<std::ptrdiff_t>(at + kModifierWidth));
}

// Flags, numbers and modifiers all become plain JSON strings, so the JSON alone does not tell them
// apart; valueOf needs the field's kind to read them back. A new alternative of RecoveredValue
// needs its own branch here, or it falls to hexText.
Json valueJson(const RecoveredValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, CheckState>) {
                return checkText(held);
            } else if constexpr (std::is_same_v<Held, ReferenceChoice>) {
                // A picked tag wins over typed text: only its TagId is written, and the choice
                // comes back with an empty typed text.
                if (held.picked) {
                    return Json{{"tagId", hexText(held.picked->bytes)}};
                }
                return Json{{"typed", latin1ToUtf8(held.typed)}};
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return latin1ToUtf8(held);
            } else {
                return hexText(held);
            }
        },
        value);
}

// A JSON string as the ISO 8859-1 text that toJson wrote as UTF-8.
std::optional<std::string> latin1Of(const Json& value) {
    return value.is_string() ? utf8ToLatin1(value.get<std::string>()) : std::nullopt;
}

std::optional<TagId> tagIdOf(const Json& value) {
    const std::optional<Bytes> bytes =
        value.is_string() ? bytesOfHex(value.get<std::string>()) : std::nullopt;
    // The length must be checked before the copy below, which writes as many bytes as the text
    // gave and would run past the TagId's four.
    if (!bytes || bytes->size() != 4) {
        return std::nullopt;
    }
    TagId id;
    std::copy(bytes->begin(), bytes->end(), id.bytes.begin());
    return id;
}

// Gives the variant alternative that belongs to the field's kind, or none when the JSON has
// another shape. Later code relies on this pairing: modifierBlockOnto, for one, looks for Bytes in
// a modifier's edit.
std::optional<RecoveredValue> valueOf(FieldId id, const Json& value) {
    switch (field(id).kind) {
    case FieldKind::Flag:
        if (value.is_string()) {
            if (const std::optional<CheckState> state = checkOfText(value.get<std::string>())) {
                return *state;
            }
        }
        return std::nullopt;
    case FieldKind::Reference:
        // Exactly one key is allowed, so an object with both "tagId" and "typed" is refused and no
        // choice between them has to be made.
        if (value.is_object() && value.size() == 1 && value.contains("tagId")) {
            if (const std::optional<TagId> picked = tagIdOf(value["tagId"])) {
                return ReferenceChoice{*picked, {}};
            }
        } else if (value.is_object() && value.size() == 1 && value.contains("typed")) {
            if (std::optional<std::string> typed = latin1Of(value["typed"])) {
                return ReferenceChoice{std::nullopt, std::move(*typed)};
            }
        }
        return std::nullopt;
    case FieldKind::Number:
        // `of` skips fields that are not editable, so a number that names one did not come from
        // there and is refused. The text itself is not parsed: whatever the user had typed, even
        // if no number, is kept.
        if (std::optional<std::string> text = latin1Of(value); text && field(id).editable) {
            return std::move(*text);
        }
        return std::nullopt;
    case FieldKind::Modifier:
        if (value.is_string()) {
            if (std::optional<Bytes> bytes = bytesOfHex(value.get<std::string>());
                bytes && bytes->size() == kModifierWidth) {
                return std::move(*bytes);
            }
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The hash of a text that names a file: FNV-1a, 64 bits. It only has to tell the artifacts of a few copies
// apart, and the file itself says whose edits it holds.
std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Without the cast, a byte such as E9 would be sign-extended where char is signed and flip
        // the upper bits of the hash too, and the same artifact would get another file name there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

RecoveryCopy RecoveryCopy::of(const std::string& installRoot, const ArtifactForm& loaded,
                              const ArtifactForm& edited, std::vector<RecoveredPanelText> panelTexts,
                              std::int64_t savedAt) {
    const LoadedArtifact& artifact = loaded.loaded();
    RecoveryCopy copy;
    copy.installRoot = installKey(installRoot);
    copy.row = artifact.headerArray().row;
    copy.tagId = artifact.headerArray().entry.tagId;
    const TagEntry& entry = artifact.headerArray().entry;
    // The entry's name field has a fixed width, so it is cut at its first NUL; a name that fills
    // the field has none and is taken whole.
    copy.name = std::string(
        untilFirstNul(std::string_view(reinterpret_cast<const char*>(entry.name.data()), entry.name.size())));
    copy.loadedFrom = artifact.file().path;
    // Header first, then definition, in one run. asLoaded compares against this, so its caller
    // must join the two parts in the same order.
    copy.loadedBytes = artifact.ArtiHeadData();
    copy.loadedBytes.insert(copy.loadedBytes.end(), artifact.ArtiMainData().begin(),
                            artifact.ArtiMainData().end());
    copy.savedAt = savedAt;
    // Walking the table puts the edits in table order without a sort. An edit that was undone by
    // hand compares equal to the loaded value and leaves no entry.
    for (const Field& named : kFields) {
        if (!named.editable) {
            continue;
        }
        switch (named.kind) {
        case FieldKind::Flag:
            if (edited.check(named.id) != loaded.check(named.id)) {
                copy.edits.push_back({named.id, edited.check(named.id)});
            }
            break;
        case FieldKind::Reference:
            if (!(edited.value<ReferenceChoice>(named.id) == loaded.value<ReferenceChoice>(named.id))) {
                copy.edits.push_back({named.id, edited.value<ReferenceChoice>(named.id)});
            }
            break;
        case FieldKind::Number:
            // Texts are compared, not values: "5" changed to "05" counts as an edit.
            if (edited.text(named.id) != loaded.text(named.id)) {
                copy.edits.push_back({named.id, edited.text(named.id)});
            }
            break;
        case FieldKind::Modifier:
            // The panel's OK always gives a whole block; one of another size was never edited.
            if (edited.modifierBlock().size() == kModifierBlockSize &&
                loaded.modifierBlock().size() == kModifierBlockSize &&
                modifierOf(edited.modifierBlock(), named.id) !=
                    modifierOf(loaded.modifierBlock(), named.id)) {
                copy.edits.push_back({named.id, modifierOf(edited.modifierBlock(), named.id)});
            }
            break;
        default:
            break;
        }
    }
    // The caller may give the panel's texts in any order. Sorting them gives the order that
    // fromJson also restores, which matters because operator== compares the lists element by
    // element.
    std::sort(
        panelTexts.begin(), panelTexts.end(),
        [](const RecoveredPanelText& a, const RecoveredPanelText& b) { return a.modifier < b.modifier; });
    copy.panelTexts = std::move(panelTexts);
    return copy;
}

std::string RecoveryCopy::installKey(const std::string& root) {
    std::error_code failed;
    // The error_code overloads keep a file system error from throwing. If links cannot be
    // resolved, the absolute path with its "." and ".." parts folded serves instead, and if that
    // fails too, the root as given. Keys are compared as plain text, so both sides of a comparison
    // must come through here.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(utf8Path(root), failed);
    if (!failed) {
        return utf8Text(resolved);
    }
    const std::filesystem::path absolute = std::filesystem::absolute(utf8Path(root), failed);
    return failed ? root : utf8Text(absolute.lexically_normal());
}

std::optional<std::int32_t> RecoveryCopy::rowIn(const Tags& catalogue) const {
    // The range is tested before the entry is looked up, since the catalogue may have fewer rows
    // now than when the copy was made. The copy's own row goes first because several rows can
    // share a TagId: if rows 12 and 40 both hold it and the copy says 40, the answer is 40, not
    // 12.
    if (row >= 0 && row < catalogue.artiHeaderLength() &&
        catalogue.entry(TagKind::Arti, static_cast<std::size_t>(row)).tagId == tagId) {
        return row;
    }
    if (const std::optional<std::size_t> first = catalogue.firstEntryWithTagId(TagKind::Arti, tagId)) {
        return static_cast<std::int32_t>(*first);
    }
    return std::nullopt;
}

bool RecoveryCopy::asLoaded(ByteView bytes) const {
    // With both ends given, std::equal finds runs of different lengths unequal and does not read
    // past the shorter one.
    return std::equal(bytes.begin(), bytes.end(), loadedBytes.begin(), loadedBytes.end());
}

Bytes RecoveryCopy::modifierBlockOnto(Bytes now) const {
    for (const RecoveredEdit& edit : edits) {
        const auto* pair = std::get_if<Bytes>(&edit.value);
        // Edits of other kinds are passed over. A block of another size comes back unchanged,
        // because the offsets used below fit only a whole one.
        if (field(edit.field).kind != FieldKind::Modifier || pair == nullptr ||
            now.size() != kModifierBlockSize) {
            continue;
        }
        std::copy(pair->begin(), pair->end(),
                  now.begin() + static_cast<std::ptrdiff_t>(field(edit.field).offset - kModifierBlockOffset));
    }
    return now;
}

std::string RecoveryCopy::fileName(std::string_view session) const {
    std::string key = installRoot;
    // The line breaks keep neighbouring parts from running together: without them, root "/games2"
    // with row 3 and root "/games" with row 23 would both begin "/games23". Neither the edits nor
    // the time go into the key, so a later copy of the same artifact gets the same name.
    key += '\n';
    key += std::to_string(row);
    key += '\n';
    key += hexText(tagId.bytes);
    key += '\n';
    key += loadedFrom;
    const std::uint64_t hash = nameHash(key);
    Bytes hashBytes;
    // Highest byte first, whatever the machine's byte order. All eight bytes are taken, so leading
    // zeros stay and the hash part of the name has a fixed length.
    for (int shift = 56; shift >= 0; shift -= 8) {
        hashBytes.push_back(static_cast<std::uint8_t>(hash >> shift));
    }
    return "edits-" + hexText(hashBytes) + "-" + std::string(session) + ".json";
}

std::string RecoveryCopy::toJson() const {
    // Starts as an object, not as null: with no edits it is written as {}, which fromJson demands.
    // The same holds for the panel.
    Json edited = Json::object();
    for (const RecoveredEdit& edit : edits) {
        edited[std::string(field(edit.field).name)] = valueJson(edit.value);
    }
    Json panel = Json::object();
    for (const RecoveredPanelText& typed : panelTexts) {
        panel[std::string(field(typed.modifier).name)] = latin1ToUtf8(typed.text);
    }
    // Paths and names are bytes: written as ISO 8859-1 characters, each byte one, they come back as they were
    // whatever their encoding.
    const Json document = {
        {"format", kFormat},
        {"install", latin1ToUtf8(installRoot)},
        {"row", row},
        {"tagId", hexText(tagId.bytes)},
        {"name", latin1ToUtf8(name)},
        {"loadedFrom", latin1ToUtf8(loadedFrom)},
        {"loaded", hexText(loadedBytes)},
        {"savedAt", savedAt},
        {"edits", std::move(edited)},
        {"panel", std::move(panel)},
    };
    // dump throws on a string that is not valid UTF-8, which is one more reason why the stored
    // texts pass through latin1ToUtf8 above.
    return document.dump(2) + "\n";
}

Result<RecoveryCopy> RecoveryCopy::fromJson(std::string_view text) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which the
    // next check turns into an Error.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return wrong("not a JSON object");
    }
    // The format is checked before any other member, so a file of another form is refused for that
    // reason and not for a member it lacks. Here and below, contains must come before [], which on
    // a const document is undefined for a missing key.
    if (!document.contains("format") || !document["format"].is_number_integer() ||
        document["format"] != kFormat) {
        return wrong("no format " + std::to_string(kFormat));
    }
    RecoveryCopy copy;
    const auto latin1Text = [&](const char* key, std::string& into) {
        if (!document.contains(key)) {
            return false;
        }
        std::optional<std::string> value = latin1Of(document[key]);
        if (value) {
            into = std::move(*value);
        }
        return value.has_value();
    };
    if (!latin1Text("install", copy.installRoot) || copy.installRoot.empty()) {
        return wrong("no install");
    }
    // The row is checked as 64 bits before it is narrowed: 3000000000 is refused here, where
    // reading it straight into 32 bits would wrap to a negative row.
    if (!document.contains("row") || !document["row"].is_number_integer() ||
        document["row"].get<std::int64_t>() < 0 || document["row"].get<std::int64_t>() > INT32_MAX) {
        return wrong("no row");
    }
    copy.row = document["row"].get<std::int32_t>();
    const std::optional<TagId> tagId = document.contains("tagId") ? tagIdOf(document["tagId"]) : std::nullopt;
    if (!tagId) {
        return wrong("no TagId");
    }
    copy.tagId = *tagId;
    // Unlike the install, these two may be empty: an archive artifact has no loose file to name.
    if (!latin1Text("name", copy.name) || !latin1Text("loadedFrom", copy.loadedFrom)) {
        return wrong("no name or file");
    }
    std::optional<Bytes> loaded = document.contains("loaded") && document["loaded"].is_string()
                                      ? bytesOfHex(document["loaded"].get<std::string>())
                                      : std::nullopt;
    if (!loaded) {
        return wrong("no bytes as loaded");
    }
    copy.loadedBytes = std::move(*loaded);
    if (!document.contains("savedAt") || !document["savedAt"].is_number_integer()) {
        return wrong("no time");
    }
    copy.savedAt = document["savedAt"].get<std::int64_t>();
    if (!document.contains("edits") || !document["edits"].is_object() || !document.contains("panel") ||
        !document["panel"].is_object()) {
        return wrong("no edits");
    }
    for (const auto& [key, value] : document["edits"].items()) {
        const std::optional<FieldId> id = fieldNamed(key);
        // A name that the field table does not know gives no value either, so it is refused just
        // like a value of the wrong shape.
        std::optional<RecoveredValue> recovered = id ? valueOf(*id, value) : std::nullopt;
        if (!recovered) {
            return wrong("the edit of \"" + key + "\" cannot be read");
        }
        copy.edits.push_back({*id, std::move(*recovered)});
    }
    for (const auto& [key, value] : document["panel"].items()) {
        const std::optional<FieldId> id = fieldNamed(key);
        std::optional<std::string> typed = latin1Of(value);
        // Only modifiers have panel texts. The text need not be a valid value, since it is kept as
        // typed before the panel's OK took it.
        if (!id || field(*id).kind != FieldKind::Modifier || !typed) {
            return wrong("the panel's text for \"" + key + "\" cannot be read");
        }
        copy.panelTexts.push_back({*id, std::move(*typed)});
    }
    // In table order, whatever order the file gives.
    std::stable_sort(copy.edits.begin(), copy.edits.end(),
                     [](const RecoveredEdit& a, const RecoveredEdit& b) { return a.field < b.field; });
    std::stable_sort(
        copy.panelTexts.begin(), copy.panelTexts.end(),
        [](const RecoveredPanelText& a, const RecoveredPanelText& b) { return a.modifier < b.modifier; });
    return copy;
}

} // namespace ae
