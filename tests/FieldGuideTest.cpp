// What docs/adding-a-field.md promises: a field added to the table and forgotten elsewhere fails the build
// or a test, with a message that says what to do. The checks run on the table itself, and on a copy of it
// with a new flag and a new number, as a developer would add them, forgetting one place at a time.
#include "artifact/DefinitionLayout.h"
#include "support/NewFieldTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace ae {
namespace {

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(AE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << relative;
    return text.str();
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `text` holds `word` with no name character on either side.
bool holdsWord(const std::string& text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isNameCharacter(text[at - 1])) &&
            (end == text.size() || !isNameCharacter(text[end]))) {
            return true;
        }
    }
    return false;
}

// A place outside the code that lists fields by hand: which fields it must name, and where they go.
struct FieldList {
    const char* file;
    bool (*names)(const Field&);
    const char* where;
    // The part of the file that lists them.
    std::string from;
    std::string to;
};

const std::vector<FieldList>& fieldLists() {
    static const std::vector<FieldList> lists = {
        {"data/bash-completion/artifact-tool",
         [](const Field& f) { return f.editable && f.kind != FieldKind::ModifierBlock; },
         "the names after `set ARTIFACT` (_artifact_tool_flags, _artifact_tool_references, the numbers of "
         "_artifact_tool_fields, _artifact_tool_modifiers)",
         "_artifact_tool_flags=", "_artifact_tool() {"},
        {"README.md", [](const Field&) { return true; }, "the table of names, under \"| what | names |\"",
         "| what | names |", "| the windows and their Designer files"},
        {"doc/man/artifact-tool.1", [](const Field& f) { return f.kind == FieldKind::Number; },
         "the numbers named under `set` (a count, or not editable)", "set \" \"ARTIFACT FIELD",
         "new \\-\\-from"},
    };
    return lists;
}

// What each list lacks of `fields`, as a failure says it.
std::vector<std::string> forgottenInLists(std::span<const Field> fields) {
    std::vector<std::string> forgotten;
    for (const FieldList& list : fieldLists()) {
        const std::string text = sourceFile(list.file);
        const std::size_t from = text.find(list.from);
        const std::size_t to = text.find(list.to, from);
        EXPECT_NE(from, std::string::npos) << list.file << " lost its list at \"" << list.from << "\"";
        EXPECT_NE(to, std::string::npos) << list.file << " lost the end of its list at \"" << list.to << "\"";
        const std::string part = text.substr(from, to - from);
        for (const Field& named : fields) {
            if (list.names(named) && !holdsWord(part, named.name)) {
                forgotten.push_back(std::string(list.file) + " does not name the field " +
                                    std::string(named.name) + ": add it to " + list.where);
            }
        }
    }
    return forgotten;
}

// The labels of `fields` without a finished German translation in the context of the field labels.
std::vector<std::string> untranslatedLabels(std::span<const Field> fields) {
    const std::string ts = sourceFile("src/windows/translations/artifact-editor_de.ts");
    const std::size_t context = ts.find("<name>ae::Field</name>");
    const std::string labels = ts.substr(context, ts.find("</context>", context) - context);
    std::vector<std::string> untranslated;
    for (const Field& named : fields) {
        std::string source = "<source>" + std::string(named.label) + "</source>";
        for (std::size_t quote = source.find('\''); quote != std::string::npos;
             quote = source.find('\'', quote)) {
            source.replace(quote, 1, "&apos;");
        }
        const std::size_t at = labels.find(source);
        const std::size_t translation = labels.find("<translation", at);
        if (at == std::string::npos || labels.compare(translation, 13, "<translation>") != 0) {
            untranslated.push_back(
                "the label \"" + std::string(named.label) + "\" of " + std::string(named.name) +
                " has no finished translation in src/windows/translations/artifact-editor_de.ts: "
                "run the build's update_translations target and translate it");
        }
    }
    return untranslated;
}

std::string xmlText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        escaped += c == '&' ? "&amp;" : c == '\'' ? "&apos;" : std::string(1, c);
    }
    return escaped;
}

// The labels that a Designer file translates apart from the table's: a field's control whose text or
// accessible name is its label, not marked notr="true" (the window gives it the table's label, translated
// once).
std::vector<std::string> labelsTranslatedApart(std::span<const Field> fields) {
    std::vector<std::string> apart;
    for (const char* file : {"src/windows/editor/Artifacts.ui", "src/windows/modifiers/EffectModifiers.ui"}) {
        const std::string ui = sourceFile(file);
        for (const Field& named : fields) {
            // The properties of the field's own control, up to the next widget.
            const std::size_t control = ui.find("name=\"" + std::string(named.name) + "\">");
            if (control == std::string::npos) {
                continue;
            }
            const std::string properties = ui.substr(control, ui.find("<widget", control) - control);
            for (const std::string& label : {xmlText(named.label), std::string(named.label)}) {
                if (properties.find("<string>" + label + "</string>") != std::string::npos) {
                    apart.push_back(std::string(file) + " translates the label \"" +
                                    std::string(named.label) + "\" of " + std::string(named.name) +
                                    " apart: mark it notr=\"true\" (untick \"translatable\" in Designer)");
                    break;
                }
            }
        }
    }
    return apart;
}

std::vector<std::string> withoutByteRows(std::span<const Field> fields) {
    if (const std::optional<FieldId> lacking = fieldWithoutItsRow(fields, kDefinitionFields)) {
        return {std::string(fields[static_cast<std::size_t>(*lacking)].name) +
                " has no row of its bytes in kDefinitionFields (src/artifact/DefinitionLayout.h): put "
                "definition_rows::of(FieldId::" +
                std::string(fields[static_cast<std::size_t>(*lacking)].name) +
                ") in place of the undecoded bytes that it takes"};
    }
    return {};
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(FieldGuide, TheListsWrittenByHandNameEveryFieldOfTheTable) {
    EXPECT_TRUE(forgottenInLists(kFields).empty()) << joined(forgottenInLists(kFields));
    EXPECT_TRUE(untranslatedLabels(kFields).empty()) << joined(untranslatedLabels(kFields));
    EXPECT_TRUE(withoutByteRows(kFields).empty());
    EXPECT_TRUE(labelsTranslatedApart(kFields).empty()) << joined(labelsTranslatedApart(kFields));
}

TEST(FieldGuide, WhatANewFieldForgetsFailsNamingWhatToDo) {
    const std::vector<Field> fields = test::tableWithNewFields();
    struct Case {
        const char* forgotten;
        std::vector<std::string> failures;
        std::vector<std::string> expected; // each a part of one failure
    };
    const Case cases[] = {
        {"its byte row",
         withoutByteRows(fields),
         {"chargeRate has no row of its bytes in kDefinitionFields"}},
        {"its completion word",
         forgottenInLists(fields),
         {"data/bash-completion/artifact-tool does not name the field glowsInDark",
          "data/bash-completion/artifact-tool does not name the field chargeRate",
          "README.md does not name the field glowsInDark", "README.md does not name the field chargeRate",
          "doc/man/artifact-tool.1 does not name the field chargeRate"}},
        {"its label's translation",
         untranslatedLabels(fields),
         {"the label \"Glows in the dark\" of glowsInDark has no finished translation",
          "the label \"Charge rate\" of chargeRate has no finished translation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forgotten);
        EXPECT_EQ(c.failures.size(), c.expected.size()) << joined(c.failures);
        for (const std::string& part : c.expected) {
            EXPECT_TRUE(std::any_of(
                c.failures.begin(), c.failures.end(),
                [&](const std::string& failure) { return failure.find(part) != std::string::npos; }))
                << part << " in" << joined(c.failures);
        }
    }
    // The flag needs nothing of the byte table: its bit is in the flag word's row.
    EXPECT_FALSE(fieldWithoutItsRow(std::span(fields).first(kFlagCount + 1), kDefinitionFields));
}

} // namespace
} // namespace ae
