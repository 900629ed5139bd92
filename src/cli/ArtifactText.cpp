/*
 * Renders artifacts, field differences and the bytes of a save, as text for a person and as JSON
 * for programs. Both views of an artifact draw on one ShownArtifact: artifactJson walks
 * kFormFields and indexes its arrays, while artifactText sorts its field texts into sections by
 * kind. Both views of a save walk the same list of SavedField in the order given, so their rows
 * correspond. Nothing is kept between calls.
 */
#include "ArtifactText.h"

#include "codec/HexDec.h"
#include "codec/Text.h"

#include <cstdio>
#include <sstream>

namespace ae {

namespace {

// The object of a group of fields ("flags", ...), made when its first field is written.
OrderedJson& groupOf(OrderedJson& object, FieldKind kind) {
    const std::string group(jsonGroup(kind));
    if (!object.contains(group)) {
        object[group] = OrderedJson::object();
    }
    // Callers write through this reference at once and ask for the group again at the next field,
    // so none is held while `object` gains further keys.
    return object[group];
}

// Values start in one column: a label of 5 characters gets 28 blanks after it. A label of 33 or
// more still gets one blank, so it never runs into its value.
void line(std::ostringstream& out, std::string_view label, const std::string& value) {
    out << "  " << label << std::string(label.size() < 33 ? 33 - label.size() : 1, ' ') << value << "\n";
}

// "0a 63": the bytes in hex, a blank between two.
std::string spacedHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        // The high half comes first, so the byte 10 gives "0a"; an empty run of bytes gives an
        // empty text.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

// These words are the "kind" values in savedBytesJson, so changing one changes that output. The
// switch has no default, which lets a compiler warn when a new kind lacks its word; a value
// outside the enumeration gives an empty text.
std::string_view kindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Undecoded:
        return "undecoded";
    case FieldKind::Name:
        return "name";
    case FieldKind::TagId:
        return "tagId";
    case FieldKind::Position:
        return "position";
    case FieldKind::Length:
        return "length";
    case FieldKind::FlagWord:
        return "flagWord";
    case FieldKind::Reference:
        return "reference";
    case FieldKind::Number:
        return "number";
    case FieldKind::ModifierBlock:
        return "modifierBlock";
    case FieldKind::Flag:
        return "flag";
    case FieldKind::Modifier:
        return "modifier";
    }
    return {};
}

// The placeholder is for the text view only: savedBytesJson writes null for the same empty name.
std::string fieldLabel(const FieldRow& row) {
    return row.name.empty() ? std::string("(undecoded)") : std::string(row.name);
}

} // namespace

OrderedJson artifactJson(const Tags& tags, std::size_t row, const ShownArtifact& shownArtifact) {
    OrderedJson object = entryJson(tags, row);
    // The fields in the order of the JSON form; a flag, reference or modifier inside its group's object.
    for (FieldId id : kFormFields) {
        // `index` counts within the array of the field's own kind, so it means something only
        // together with `kind`.
        const Field& named = field(id);
        const std::string name(named.name);
        switch (named.kind) {
        case FieldKind::Flag:
            groupOf(object, named.kind)[name] = shownArtifact.flags[named.index];
            break;
        case FieldKind::Reference:
            groupOf(object, named.kind)[name] = latin1ToUtf8(shownArtifact.references[named.index]);
            break;
        case FieldKind::Number:
            // Numbers stand directly in the object, beside what entryJson wrote, so a number named
            // like one of those keys would replace its value.
            object[name] = shownArtifact.numbers[named.index];
            break;
        // Whatever is not a flag, reference or number is looked up in effectModifiers, so a field
        // of a further kind in kFormFields needs its own case first, or its index would be applied
        // to the wrong array.
        default:
            groupOf(object, named.kind)[name] = shownArtifact.effectModifiers[named.index];
            break;
        }
    }
    return object;
}

std::string artifactText(const Tags& tags, std::size_t row, const ShownArtifact& shownArtifact) {
    const TagEntry& entry = tags.entry(TagKind::Arti, row);
    std::ostringstream out;
    out << escapeControls(shownName(entry)) << " (" << escapeControls(tagIdText(entry)) << ")\n";
    // Stays empty for an entry that is not local; the archive case below does not print it.
    const std::string looseFile = entry.isLocal() ? escapeControls(shownPath(entry, tags.globals())) : "";
    out << "Row " << row << ", ";
    switch (tags.sourceOf(TagKind::Arti, row)) {
    case EntrySource::Archive:
        out << "archive: from the archive \"small install\"\n";
        break;
    case EntrySource::Override:
        out << "override: from the loose file " << looseFile << ", in place of the archive's\n";
        break;
    case EntrySource::Added:
        out << "added: from the loose file " << looseFile << "\n";
        break;
    }
    const std::vector<ShownArtifact::FieldText> fields = shownArtifact.fieldTexts();
    // The sections in the order of the JSON form; the numbers that the window does not show come last but
    // one, apart from the others.
    const auto section = [&](std::string_view title, auto&& belongs) {
        // The title is written even when no field belongs to the section. Each call walks all the
        // fields again, so within a section they keep the order of fieldTexts.
        out << "\n" << title << "\n";
        for (const ShownArtifact::FieldText& shown : fields) {
            if (belongs(field(shown.id))) {
                line(out, shown.field, shownLatin1(shown.value));
            }
        }
    };
    section("Flags", [](const Field& named) { return named.kind == FieldKind::Flag; });
    section("References", [](const Field& named) { return named.kind == FieldKind::Reference; });
    section("Charges and timer",
            [](const Field& named) { return named.kind == FieldKind::Number && named.editable; });
    // With the section before it, this splits the numbers by `editable`, so each appears in
    // exactly one of the two.
    section("Not editable",
            [](const Field& named) { return named.kind == FieldKind::Number && !named.editable; });
    section("Effect modifiers", [](const Field& named) { return named.kind == FieldKind::Modifier; });
    return out.str();
}

std::string differenceLine(const FieldDifference& difference) {
    return "  " + difference.field + ": " + shownLatin1(difference.before) + " -> " +
           shownLatin1(difference.after);
}

std::string savedBytesText(const HeaderArray& headerArray, const std::vector<SavedField>& fields) {
    std::ostringstream out;
    out << escapeControls(shownName(headerArray.entry)) << " ("
        << escapeControls(tagIdText(headerArray.entry)) << "): the " << kLooseArtifactFileSize
        << " bytes that a save without an edit writes\n";
    std::size_t changed = 0;
    for (const SavedField& field : fields) {
        char offsets[24];
        // The widths are minimums: offset 10 gives "  10  0x0a  ", while 256 gives " 256  0x100
        // ", one column wider. snprintf cuts at the buffer's size instead of writing past it.
        std::snprintf(offsets, sizeof offsets, "%4zu  0x%02zx  ", field.field.fileOffset,
                      field.field.fileOffset);
        out << offsets << spacedHex(field.saved) << "  " << fieldLabel(*field.field.row);
        if (field.changes()) {
            out << "  * was " << spacedHex(field.loaded) << ": " << field.change;
            ++changed;
        }
        out << "\n";
    }
    // When no field changes, no closing line is written and no row carries a star.
    if (changed > 0) {
        out << changed << (changed == 1 ? " field marked * differs" : " fields marked * differ")
            << " from the bytes that were loaded.\n";
    }
    return out.str();
}

OrderedJson savedBytesJson(const std::vector<SavedField>& fields) {
    OrderedJson array = OrderedJson::array();
    for (const SavedField& field : fields) {
        // The row is dereferenced unchecked, so each SavedField must point to its layout row,
        // which has to outlive this call; savedBytesText relies on the same.
        const FieldRow& row = *field.field.row;
        OrderedJson object = OrderedJson::object();
        object["offset"] = field.field.fileOffset;
        // Any block other than the tag header is reported as "definition".
        object["block"] = field.field.block == FileBlock::TagHeader ? "tagHeader" : "definition";
        object["field"] = row.name.empty() ? OrderedJson(nullptr) : OrderedJson(std::string(row.name));
        object["kind"] = kindName(row.kind);
        object["saved"] = hexText(field.saved);
        object["loaded"] = hexText(field.loaded);
        // "loaded" is written for every field, changed or not, so a reader tells a change by this
        // key being other than null.
        object["change"] = field.changes() ? OrderedJson(field.change) : OrderedJson(nullptr);
        array.push_back(std::move(object));
    }
    return array;
}

} // namespace ae
