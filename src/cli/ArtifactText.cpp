#include "ArtifactText.h"

#include "codec/Text.h"

#include <sstream>

namespace ae {

namespace {

// The object of a group of fields ("flags", ...), made when its first field is written.
OrderedJson& groupOf(OrderedJson& object, FieldKind kind) {
    const std::string group(jsonGroup(kind));
    if (!object.contains(group)) {
        object[group] = OrderedJson::object();
    }
    return object[group];
}

void line(std::ostringstream& out, std::string_view label, const std::string& value) {
    out << "  " << label << std::string(label.size() < 33 ? 33 - label.size() : 1, ' ') << value << "\n";
}

} // namespace

OrderedJson artifactJson(const HeaderArray& headerArray, const ShownArtifact& shownArtifact,
                         const Globals& globals) {
    OrderedJson object = entryJson(headerArray.entry, static_cast<std::size_t>(headerArray.row), globals);
    // The fields in the order of the JSON form; a flag, reference or modifier inside its group's object.
    for (const NamedField& field : allNamedFields()) {
        const std::string name(field.name);
        switch (field.kind) {
        case FieldKind::FlagWord:
            groupOf(object, field.kind)[name] = shownArtifact.flags[field.index];
            break;
        case FieldKind::Reference:
            groupOf(object, field.kind)[name] = latin1ToUtf8(shownArtifact.references[field.index]);
            break;
        case FieldKind::Number:
            object[name] = shownArtifact.numbers[field.index];
            break;
        default:
            groupOf(object, field.kind)[name] = shownArtifact.effectModifiers[field.index];
            break;
        }
    }
    return object;
}

std::string artifactText(const HeaderArray& headerArray, const ShownArtifact& shownArtifact,
                         const Globals& globals) {
    const TagEntry& entry = headerArray.entry;
    std::ostringstream out;
    out << escapeControls(shownName(entry)) << " (" << escapeControls(tagIdText(entry)) << ")\n";
    out << "Row " << headerArray.row << ", "
        << (entry.isLocal() ? "from the loose file " + escapeControls(shownPath(entry, globals))
                            : std::string("from the archive \"small install\""))
        << "\n";
    const std::vector<ShownArtifact::FieldText> fields = shownArtifact.fieldTexts();
    // The sections in the order of the JSON form; the numbers that the window does not show come last but
    // one, apart from the others.
    const auto section = [&](std::string_view title, auto&& belongs) {
        out << "\n" << title << "\n";
        for (const ShownArtifact::FieldText& field : fields) {
            if (belongs(field.named)) {
                line(out, field.field, escapeControls(latin1ToUtf8(field.value)));
            }
        }
    };
    section("Flags", [](const NamedField& field) { return field.kind == FieldKind::FlagWord; });
    section("References", [](const NamedField& field) { return field.kind == FieldKind::Reference; });
    section("Charges and timer",
            [](const NamedField& field) { return field.kind == FieldKind::Number && field.editable; });
    section("Not editable",
            [](const NamedField& field) { return field.kind == FieldKind::Number && !field.editable; });
    section("Effect modifiers",
            [](const NamedField& field) { return field.kind == FieldKind::ModifierBlock; });
    return out.str();
}

} // namespace ae
