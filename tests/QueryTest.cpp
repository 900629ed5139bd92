#include "query/Query.h"

#include "artifact/EffectModifierValue.h"
#include "demo/DemoNames.h"
#include "query/ArtifactTables.h"
#include "query/QueryHints.h"
#include "query/QuerySyntax.h"
#include "support/DemoFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::InstallFixture;

using Rows = std::vector<std::size_t>;

Rows allRowsBut(const Rows& left, std::size_t count = 32) {
    Rows rows;
    for (std::size_t row = 0; row < count; ++row) {
        if (std::find(left.begin(), left.end(), row) == left.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// A catalogue and its tables, read once for a table of queries.
struct QueryBench {
    explicit QueryBench(const InstallFixture& install)
        : tags(install.readCatalogue()), tables(ArtifactTables::of(tags)) {}

    std::variant<Query, QueryError> compile(const std::string& text, std::optional<TagKind> kind = {}) const {
        return Query::compile(text, tags, tables, kind);
    }

    Tags tags;
    ArtifactTables tables;
};

struct Selects {
    std::string query;
    Rows rows;
};

void expectSelections(const QueryBench& bench, const std::vector<Selects>& cases,
                      std::optional<TagKind> kind = {}) {
    for (const Selects& c : cases) {
        SCOPED_TRACE(c.query);
        const std::variant<Query, QueryError> compiled = bench.compile(c.query, kind);
        if (const QueryError* error = std::get_if<QueryError>(&compiled)) {
            ADD_FAILURE() << "column " << columnOf(c.query, error->offset) << ": " << error->message;
            continue;
        }
        EXPECT_EQ(std::get<Query>(compiled).select(), c.rows);
    }
}

const Rows kHolsterless = {1, 3, 4, 5, 7, 8, 11, 12, 14, 15, 18, 19, 21, 22, 25, 28, 29};

TEST(Query, SelectsTheDemoArtifactsThatEachQueryNames) {
    const InstallFixture install;
    const QueryBench bench(install);
    expectSelections(
        bench,
        {
            // Flags alone, with on and off, negated; the words of the language in any case.
            {"cannotBeHolstered", kHolsterless},
            {"flags.CannotBeHolstered=on", kHolsterless},
            {"cannotBeHolstered=off", allRowsBut(kHolsterless)},
            {"not cannotBeHolstered", allRowsBut(kHolsterless)},
            {"cannotBeHolstered != yes", allRowsBut(kHolsterless)},
            // Joined by and, by a space, by or; parentheses.
            {"cannotBeHolstered and initialCharges>3", {3, 4, 5, 7, 8, 11, 14, 15, 19, 21, 22, 25, 28, 29}},
            {"cannotBeHolstered initialCharges > 3", {3, 4, 5, 7, 8, 11, 14, 15, 19, 21, 22, 25, 28, 29}},
            {"row<3 OR row>29", {0, 1, 2, 30, 31}},
            {"(row<3 or row>29) and not source=added", {0, 1, 2, 30}},
            {"not (row>=2 and row<=30)", {0, 1, 31}},
            {"row<2 or row=5 and cannotBeHolstered", {0, 1, 5}},
            // Numbers by the values that show prints: the last charge, not the stored count.
            {"initialCharges_To>=40", {13, 14, 15, 16, 29}},
            {"vanishesAfterTimePeriod_Seconds=0 and row>20", {24, 28, 31}},
            {"inventory=0", {0}},
            {"initialCharges=3.5", {}},
            {"initialCharges<1.5 and initialCharges>0.5", {17}},
            // Effect modifiers by the values that show prints (stored 1.5 shows as 1.498039).
            {"stone=3.97647", {13}},
            {"stone>3.9", {13, 21, 29}},
            {"effectModifiers.stone<0.05", {30}},
            {"stone=2.4", {0}},
            // References: a tag of the kind picked by the matching rule, "No Tag", or ~ a part of it.
            {"collection=\"cedar keep\"", {0}},
            {"collection=caac", {0}},
            {"monsterRestrictionTag=\"Hooded Crawler\"", {2}},
            {"monsterOverrideTag=\"No Tag\"", {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
            {"references.monsterOverrideTag!=\"no tag\" and row<5", {1, 2, 4}},
            {"collection~cedar", {0, 24, 31}},
            {"projectile~BOLT", {0, 16}},
            {"monsterOverrideTag~crawler", {1, 28}},
            {"projectile~paa and row<10", {0}},
            // A tag through any reference, or one kind's.
            {"uses=maej", {10, 16}},
            {"uses=monster:\"Tusked Crawler\"", {3}},
            {"uses=\"tusked crawler\"", {3}},
            {"uses=string-list:\"lament of dawn\"", {0}},
            {"uses!=maap and row<3", {0, 1}},
            // The catalogue's own: name, TagId, source, path, row.
            {"name~lantern", {0, 19, 31}},
            {"name=\"EMBER LANTERN\"", {0}},
            {"name!=\"ember lantern\" and row<2", {1}},
            {"tagId=aaad", {3}},
            {"tagId=AAAD", {}},
            {"tagId~AAB", {1, 26, 27, 28, 29, 30}},
            {"source=override", {3}},
            {"source!=archive", {3, 31}},
            {"path~\"SMALL hours\"", {31}},
            {"path=\"local/artifacts/Mossbound Tome (revised)\"", {3}},
            {"path!=\"local/artifacts/Mossbound Tome (revised)\" and row<5", {0, 1, 2, 4}},
            // Nothing on the demo has a problem.
            {"problem", {}},
            {"not problem and row=0", {0}},
        });
}

// Every number is a value, however it is written: a comparison that no field's value can meet selects no
// row, and one that every value meets selects all, whether the number is far past the field's values, or
// past a double's range, positive or negative, with an exponent or without.
TEST(Query, ANumberOfAnySizeOrFormIsComparedByItsValue) {
    const InstallFixture install;
    const QueryBench bench(install);
    const Rows all = allRowsBut({});
    const std::string huge = "99999999999999999999999999999999";
    expectSelections(bench, {
                                {"initialCharges>" + huge, {}},
                                {"initialCharges<" + huge, all},
                                {"initialCharges>-" + huge, all},
                                {"initialCharges<-" + huge, {}},
                                {"initialCharges<-1", {}},
                                {"initialCharges!=-1", all},
                                {"initialCharges>=-1e400", all},
                                {"initialCharges<=1e400", all},
                                {"initialCharges=1e400", {}},
                                {"stone>1e308", {}},
                                {"stone<1e400", all},
                                {"stone>-1", all},
                                {"stone<-0.5", {}},
                                {"stone!=1e400", all},
                                {"effectModifiers.stone=3.97647e0", {13}},
                                {"row=1e1", {10}},
                                {"row=-0", {0}},
                                {"row<=2.5E-1", {0}},
                                {"row>1e-400", allRowsBut({0})},
                            });
    const std::size_t monsters = bench.tags.entries(TagKind::Mons).size();
    expectSelections(bench, {{"usedBy>1e9", {}}, {"usedBy>=-1e400", allRowsBut({}, monsters)}},
                     TagKind::Mons);
    for (const std::string notANumber : {"1e", "--1", "+5", "1.2.3", "1e+", "e5", "-", "0x10"}) {
        const std::variant<Query, QueryError> compiled = bench.compile("initialCharges>" + notANumber);
        ASSERT_TRUE(std::holds_alternative<QueryError>(compiled)) << notANumber;
        EXPECT_EQ(std::get<QueryError>(compiled).message,
                  "initialCharges: \"" + notANumber + "\" is not a number");
    }
}

// The nesting that the message names is the deepest that is taken.
TEST(Query, ATermInsideSixtyFourLevelsIsTakenAndOneMoreIsNot) {
    const InstallFixture install;
    const QueryBench bench(install);
    const auto parentheses = [](std::size_t levels) {
        return std::string(levels, '(') + "row<3" + std::string(levels, ')');
    };
    std::string nots;
    for (std::size_t level = 0; level < kQueryDepthLimit; ++level) {
        nots += "not ";
    }
    // An even number of nots.
    expectSelections(bench,
                     {{parentheses(kQueryDepthLimit), {0, 1, 2}}, {nots + "row>2", allRowsBut({0, 1, 2})}});
    for (const std::string& deeper :
         {parentheses(kQueryDepthLimit + 1), "not " + nots + "row>2", "(" + nots + "row>2)"}) {
        const std::variant<Query, QueryError> compiled = bench.compile(deeper);
        ASSERT_TRUE(std::holds_alternative<QueryError>(compiled)) << deeper;
        EXPECT_EQ(std::get<QueryError>(compiled).message,
                  "the query nests deeper than 64 parentheses and \"not\"s");
    }
}

TEST(Query, ProblemsAndTagsThatAreGone) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8); // 8 and 9 share a TagId
    demo::ArtifactValues values;
    values.projectile = TagId::fromText("gone");
    values.initialCharges = 7;
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(values);
    const InstallFixture install(model);
    fs::resize_file(install / "local/artifacts/Lantern of Small Hours", 200); // no longer holds 232 bytes
    const QueryBench bench(install);
    expectSelections(bench, {
                                {"problem", {2, 8, 9, 31}},
                                {"projectile=gone", {2}},
                                {"uses=gone", {2}},
                                {"projectile~GON", {2}},
                                // An artifact whose bytes cannot be read matches no term on its fields.
                                {"initialCharges>=0", allRowsBut({31})},
                                {"not initialCharges>=0", {31}},
                                {"name~lantern", {0, 19, 31}},
                            });
}

TEST(Query, SelectsTheTagsOfAKind) {
    const InstallFixture install;
    const QueryBench bench(install);
    expectSelections(bench,
                     {
                         {"name~crawler and usedBy>0", {14, 15, 21, 22}},
                         {"usedBy=2 and name~crawler", {14, 15}},
                         {"source=added", {148}},
                         {"tagId=maap or row=0", {0, 15}},
                     },
                     TagKind::Mons);
    const std::variant<Query, QueryError> unused = bench.compile("usedBy=0", TagKind::Mons);
    ASSERT_TRUE(std::holds_alternative<Query>(unused));
    EXPECT_EQ(std::get<Query>(unused).select().size(), 109u); // of 149
    expectSelections(bench, {{"usedBy>0", {}}, {"name~lantern", {0, 19, 31}}}, TagKind::Arti);
}

struct Refused {
    std::string query;
    std::size_t column;
    std::string message; // a part of it
    bool usage = true;
    std::optional<TagKind> kind = std::nullopt;
};

TEST(Query, ATextThatIsNoQuerySaysWhereAndWhatComesClosest) {
    const InstallFixture install;
    const QueryBench bench(install);
    const std::vector<Refused> cases = {
        // The syntax.
        {"", 1, "the query is empty"},
        {"(row<3", 1, "a \"(\" that is never closed"},
        {"row<3)", 6, "a \")\" without its \"(\""},
        {"name=\"Ember", 6, "a quote that is never closed"},
        {"row<", 4, "\"<\" needs a value after it"},
        {"row<3 and", 7, "\"and\" needs a term after it"},
        {"not", 1, "\"not\" needs a term after it"},
        {"=3", 1, "expected a field before \"=\""},
        {"row<3 \"x\"", 7, "a text in quotes stands only after an operator"},
        {"row<3 or or row>4", 10, "expected a term before \"or\""},
        {"()", 1, "nothing between \"(\" and \")\""},
        {std::string(70, '(') + "row<3" + std::string(70, ')'), 65, "nests deeper than 64"},
        // Fields and their operators; columns count characters, not bytes.
        {"colection=\"Cedar Keep\"", 1, "no field is called \"colection\" (did you mean collection?)"},
        {"name~\"\xC3\xA9t\xC3\xA9\" colection=1", 12, "no field is called \"colection\""},
        {"cannotBeHolstered>3", 18,
         "cannotBeHolstered is a flag: it stands alone, or takes = or != with on or off"},
        {"initialCharges", 1, "initialCharges needs an operator and a value, as initialCharges>3"},
        {"initialCharges~3", 15, "initialCharges is a number: it takes = != < <= > >="},
        {"collection>3", 11, "collection is a reference"},
        {"effectModifiers>1", 1, "effectModifiers holds the nine effect modifiers"},
        {"source~arch", 7, "where an entry comes from"},
        {"path>3", 5, "path is a text"},
        {"usedBy=0", 1, "no field is called \"usedBy\""},
        {"collection=1", 1, "no field is called \"collection\"", true, TagKind::Coll},
        // Values that name nothing.
        {"cannotBeHolstered=maybe", 19, "\"maybe\" is not on or off", false},
        {"initialCharges>three", 16, "\"three\" is not a number", false},
        {"source=arcive", 8, "\"arcive\" is not archive, override or added", false},
        {"collection=zzzz", 12, "collection: no collection has the TagId or name \"zzzz\"", false},
        {"collection=cedar", 12, "\"cedar\" fits 18 collections (caac Cedar Keep, ", false},
        {"collection=cedar", 12, "; name one by its TagId", false},
        {"uses=ing", 6, "\"ing\" fits ", false},
        {"uses=ing", 6, "; name its kind, as uses=KIND:VALUE", false},
        {"uses=monstr:\"Tusked Crawler\"", 6, "no kind is called \"monstr\"", false},
        {"uses=artifact:aaaa", 6, "no reference names a tag of kind artifact", false},
        {"uses=\"No Tag\"", 6, "\"No Tag\" names no tag", false},
        {"name=\"\xE2\x82\xAC\"", 6, "has characters that a tag cannot hold", false},
        // Whole messages, with the reasons and the hints of a tag that a value did not pick.
        {"collection=cedar", 12,
         "collection: \"cedar\" fits 18 collections (caac Cedar Keep, caba Cedar Hollow, caby Cedar Reach, "
         "cacw "
         "Cedar Fen, cadu Cedar Spire and 13 more); name one by its TagId",
         false},
        {"uses=ing", 6,
         "uses: \"ing\" fits 450 tags (projectile paaa Arcing Bolt, projectile paac Blazing Bolt, projectile "
         "paae Crackling Bolt, projectile paaf Drifting Bolt, projectile paag Echoing Bolt and 445 more); "
         "name "
         "its kind, as uses=KIND:VALUE",
         false},
        {"uses=monstr:x", 6,
         "uses: no kind is called \"monstr\"; the kinds are collection, monster, projectile and string-list",
         false},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.query);
        const std::variant<Query, QueryError> compiled = bench.compile(c.query, c.kind);
        ASSERT_TRUE(std::holds_alternative<QueryError>(compiled));
        const QueryError& error = std::get<QueryError>(compiled);
        EXPECT_EQ(columnOf(c.query, error.offset), c.column);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_EQ(error.usage, c.usage) << error.message;
        // The template that a window translates says the same in English, the reasons of a tag included.
        ASSERT_NE(error.textTemplate.text, nullptr) << error.message;
        EXPECT_EQ(error.textTemplate.filled(), error.message);
    }
}

// A comparison of an effect modifier is turned into a range of its two bytes, which holds only while the
// value that show prints never falls as the bytes rise.
TEST(Query, AModifiersShownValueNeverFallsAsItsBytesRise) {
    double last = 0;
    for (std::uint32_t word = 0; word <= 0xFFFF; ++word) {
        const std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(word >> 8),
                                                   static_cast<std::uint8_t>(word & 0xFF)};
        const std::string text = EM_dataToString(bytes);
        double shown = -1;
        std::from_chars(text.data(), text.data() + text.size(), shown); // "." whatever the locale
        ASSERT_GE(shown, last) << text;
        last = shown;
    }
    EXPECT_EQ(last, 256.0);
}

// A field's name alone in the list's filter is taken as a part of a name; the hint under it offers a query
// that asks for the field, which must itself be one that runs and names that field.
TEST(QueryText, AFieldsNameAloneGetsAnExampleThatRunsAndAsksForIt) {
    const InstallFixture install;
    const QueryBench bench(install);
    std::vector<std::string> names = {"problem"};
    for (const Field& named : kFields) {
        names.emplace_back(named.name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<FieldNameHint> hint = fieldNameHint(name);
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hint->field, name);
        EXPECT_TRUE(looksLikeQuery(hint->example)) << hint->example;
        const std::variant<Query, QueryError> compiled = bench.compile(hint->example);
        EXPECT_TRUE(std::holds_alternative<Query>(compiled)) << hint->example;
        const std::optional<FieldId> id = fieldNamed(name);
        if (id && !hint->modifierBlock) {
            EXPECT_EQ(fieldsNamedIn(hint->example), std::vector<FieldId>{*id}) << hint->example;
        }
        EXPECT_EQ(hint->modifierBlock, name == "effectModifiers");
    }
    const struct {
        std::string text;
        std::optional<std::string> example;
    } cases[] = {
        {"  CANNOTbeholstered ", "cannotBeHolstered=on"},
        {"references.Collection", "collection!=\"No Tag\""},
        {"Problem", "problem=on"},
        {"flags.stone", std::nullopt}, // under another group's key
        {"name", std::nullopt},        // not a field of the table
        {"lantern", std::nullopt},
        {"stone ward", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<FieldNameHint> hint = fieldNameHint(c.text);
        EXPECT_EQ(hint ? std::optional(hint->example) : std::nullopt, c.example) << c.text;
    }
}

// The fields that View > Columns offers first: those of the query's terms, each once, in the order they come.
TEST(QueryText, TheFieldsAQueryNamesInTheOrderTheyCome) {
    using Fields = std::vector<FieldId>;
    EXPECT_EQ(fieldsNamedIn("stone>1 and (not flags.CannotBeHolstered or STONE<3) and name~x and row<3 and "
                            "references.collection=caac"),
              (Fields{FieldId::stone, FieldId::cannotBeHolstered, FieldId::collection}));
    EXPECT_EQ(fieldsNamedIn("effectModifiers>1 or problem"), Fields{});
    EXPECT_EQ(fieldsNamedIn("stone>1 and ("), Fields{}) << "a text that does not parse names none";
}

TEST(QueryText, IsAQueryOnlyWithAnOperatorOutsideQuotes) {
    const struct {
        std::string text;
        bool query;
    } cases[] = {
        {"cannotBeHolstered=on", true},
        {"initialCharges>3", true},
        {"name~lantern", true},
        {"row!=3", true},
        {"lantern", false},
        {"lantern or bell", false}, // words alone, however they read
        {"(ember) not", false},
        {"\"a = b\"", false},      // inside quotes
        {"\"a \\\" = b\"", false}, // an escaped quote does not end them
        {"\"a\" = b", true},
        {"Wow!", false},
        {"\"never closed =", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(looksLikeQuery(c.text), c.query) << c.text;
    }
}

} // namespace
} // namespace ae
