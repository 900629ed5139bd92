#include "cli/ImportFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ae {
namespace {

// What a read of `text` as an import file gives: the values handed over, each dumped (a number as written
// in its place), or the error after the file's name.
struct ReadResult {
    std::vector<std::string> values;
    std::string error;
};

std::string dumped(const OrderedJson& value) {
    if (const std::optional<std::string_view> written = writtenNumberText(value)) {
        return "number " + std::string(*written);
    }
    if (value.is_object() || value.is_array()) {
        std::string text = value.is_object() ? "{" : "[";
        for (const auto& [key, inner] : value.items()) {
            text += (text.size() == 1 ? "" : ",") + (value.is_object() ? key + ":" : "") + dumped(inner);
        }
        return text + (value.is_object() ? "}" : "]");
    }
    return value.dump();
}

ReadResult readImport(const std::string& text) {
    const test::TempDir dir;
    const std::string path = (dir / "import.json").string();
    test::writeFile(path, Bytes(text.begin(), text.end()));
    ReadResult result;
    const Result<ImportFile> file = ImportFile::open(path);
    if (!file) {
        result.error = file.error().message.substr(path.size() + 2);
        return result;
    }
    const Result<OrderedJson::value_t> read =
        file->read([&](JsonDocument& value, std::optional<std::size_t>) {
            result.values.push_back(dumped(value.json()));
        });
    if (!read) {
        result.error = read.error().message.substr(path.size() + 2);
    }
    return result;
}

std::string nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// An object whose key "k" holds an array of `count` numbers: `count` + 2 values in all.
std::string manyValues(std::size_t count) {
    std::string text = "{\"k\":[";
    for (std::size_t i = 0; i < count; ++i) {
        text += i == 0 ? "1" : ",1";
    }
    return text + "]}";
}

// That object as the reader's values show it.
std::string manyValuesRead(std::size_t count) {
    std::string text = "k:[";
    for (std::size_t i = 0; i < count; ++i) {
        text += i == 0 ? "1" : ",1";
    }
    return text + "]";
}

TEST(ImportFile, ReadsJsonAndRefusesWhatPassesItsLimits) {
    const std::string longest(kLongestImportText, 'a');
    // A run of the longest length between two numbers, "," and "{}," again and again, and one a run longer.
    const auto objectsBetween = [](std::size_t objects) {
        std::string text = "[0,";
        for (std::size_t i = 0; i < objects; ++i) {
            text += "{},";
        }
        return text + "1]";
    };
    constexpr std::size_t kObjectsInLongestRun = (kLongestImportRun - 1) / 3;
    std::vector<std::string> objectsRead(kObjectsInLongestRun + 1, "{}");
    objectsRead.front() = "0";
    const std::string longestNumber = "1" + std::string(kLongestImportNumber - 1, '0');
    const std::string ellipsis = "\xE2\x80\xA6";
    const struct {
        std::string text;
        std::vector<std::string> values;
        std::string error = {};
    } cases[] = {
        // Numbers are kept as written, save whole numbers of 64 bits; a number no double holds is one too.
        {R"([1, -2, 1.5, 1e400, -1e400, 18446744073709551616, 4.0])",
         {"1", "-2", "number 1.5", "number 1e400", "number -1e400", "number 18446744073709551616",
          "number 4.0"}},
        {"\xEF\xBB\xBF{\"k\": \"caf\\u00e9 \\uD83D\\uDE00\\t\"}",
         {"{k:\"caf\xC3\xA9 \xF0\x9F\x98\x80\\t\"}"}},
        {"[{},\n {x", {"{}"}, "not valid JSON at line 2, column 3"},
        {"[1,", {"1"}, "not valid JSON at line 1, column 4"},
        {"[\"\\uDE00\"]", {}, "not valid JSON at line 1, column 8"},
        {"[\"caf\xE9\"]", {}, "not valid JSON at line 1, column 7"},
        {"[01]", {"0"}, "not valid JSON at line 1, column 3"},
        {"[1] [2]", {"1"}, "not valid JSON at line 1, column 5"},
        // Whitespace that parts two tokens is seen, as is whitespace before a byte order mark; a NUL byte
        // does not end the text.
        {"[1 2]", {"1"}, "not valid JSON at line 1, column 4"},
        {"[1," + std::string(100, ' ') + "\n  x]", {"1"}, "not valid JSON at line 2, column 3"},
        {"[tr\nue]", {}, "not valid JSON at line 1, column 4"},
        {" \xEF\xBB\xBF[1]", {}, "not valid JSON at line 1, column 2"},
        {std::string("[1]\0[2]", 7), {"1"}, "not valid JSON at line 1, column 4"},
        // The longest string and number are read; one byte more is refused as it passes the limit.
        {"[{\"tagId\":\"" + longest + "\"}]", {"{tagId:\"" + longest + "\"}"}},
        {"[{\"tagId\":\"" + longest + "a\"}]",
         {},
         "object 0, key \"tagId\": a text of more than 2,048 bytes (\"" + std::string(40, 'a') + ellipsis +
             "\"), longer than any field holds; nothing was imported"},
        // An escape counts as the bytes it is written in.
        {"[{\"tagId\":\"" + std::string(kLongestImportText - 5, 'b') + "\\u00e9\"}]",
         {},
         "object 0, key \"tagId\": a text of more than 2,048 bytes (\"" + std::string(40, 'b') + ellipsis +
             "\"), longer than any field holds; nothing was imported"},
        {"[{\"flags\":{\"" + longest + "a\":true}}]",
         {},
         "object 0, key \"flags\": a key of more than 2,048 bytes (\"" + std::string(40, 'a') + ellipsis +
             "\"), longer than any field holds; nothing was imported"},
        {"[0, {\"effectModifiers\":{\"stone\":" + longestNumber + "}}]",
         {"0", "{effectModifiers:{stone:number " + longestNumber + "}}"}},
        {"[0, {\"effectModifiers\":{\"stone\":" + longestNumber + "0}}]",
         {"0"},
         "object 1, key \"effectModifiers.stone\": a number of more than 256 characters (\"1" +
             std::string(39, '0') + ellipsis + "\"), longer than any field holds; nothing was imported"},
        {"[[0, 1" + std::string(kLongestImportNumber, '2') + "]]",
         {},
         "object 0, key \"[1]\": a number of more than 256 characters (\"1" + std::string(39, '2') +
             ellipsis + "\"), longer than any field holds; nothing was imported"},
        // A run of brackets, commas and literals as long as the limit is read; a longer one is refused as it
        // passes the limit.
        {objectsBetween(kObjectsInLongestRun),
         [&] {
             std::vector<std::string> values = objectsRead;
             values.push_back("1");
             return values;
         }()},
        {objectsBetween(kObjectsInLongestRun + 1), objectsRead,
         "object " + std::to_string(kObjectsInLongestRun + 1) +
             ": more than 1,024 bytes of brackets, commas, colons, true, false and null with no string or "
             "number between them, more than any import file holds; nothing was imported"},
        // An object holds at most kMostImportValues values, its own included, at every level.
        {"[0, " + manyValues(kMostImportValues - 2) + "]",
         {"0", "{" + manyValuesRead(kMostImportValues - 2) + "}"}},
        {"[0, " + manyValues(kMostImportValues - 1) + "]",
         {"0"},
         "object 1: holds more than 512 values, where an artifact's object holds about fifty; nothing was "
         "imported"},
        {manyValues(kMostImportValues - 1),
         {},
         "the document: holds more than 512 values, where an artifact's object holds about fifty; nothing "
         "was "
         "imported"},
        // The nesting limit is the deepest nesting taken.
        {"[" + nested(kDeepestImportNesting - 1) + "]", {nested(kDeepestImportNesting - 1)}},
        {"[" + nested(kDeepestImportNesting) + "]",
         {},
         "nested deeper than 32 levels, where an import file needs three"},
    };
    for (const auto& c : cases) {
        const ReadResult read = readImport(c.text);
        const std::string shown = c.text.substr(0, 60);
        EXPECT_EQ(read.values, c.values) << shown;
        EXPECT_EQ(read.error, c.error) << shown;
    }
}

// A file that another program writes while it is imported is refused, whichever way it changes: what was read
// may be only a part of what it holds. Each case changes the file once, as the first value is handed over;
// the file is longer than the first block read, so that a file cut short is found too.
TEST(ImportFile, RefusesAFileThatChangesItsLengthWhileItIsRead) {
    std::string text = "[0";
    while (text.size() < 100'000) {
        text += ",0";
    }
    text += "]";
    const struct {
        const char* what;
        std::uintmax_t lengthAfter;
        const char* error;
    } cases[] = {
        {"longer", text.size() + 1, "it became longer while it was read"},
        {"shorter", 70'000, "it became shorter while it was read"},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const std::filesystem::path path = dir / "import.json";
        test::writeFile(path, Bytes(text.begin(), text.end()));
        const Result<ImportFile> file = ImportFile::open(path.string());
        ASSERT_TRUE(file) << file.error().message;
        bool changed = false;
        const Result<OrderedJson::value_t> read = file->read([&](JsonDocument&, std::optional<std::size_t>) {
            if (!std::exchange(changed, true)) {
                std::filesystem::resize_file(path, c.lengthAfter);
            }
        });
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error().message, path.string() + ": " + c.error) << c.what;
    }
}

} // namespace
} // namespace ae
