#include "artifact/ArtifactForm.h"
#include "artifact/ShownArtifact.h"
#include "support/FormFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ae {
namespace {

using Json = nlohmann::ordered_json;

// What `export` wrote for the demo install before the definition's fields were read through one table: each
// artifact's fields as the editor window shows them.
Json demoExportOracle() {
    const Bytes text = test::readFile(std::string(AE_TEST_DATA_DIR) + "/demo-export.json");
    return Json::parse(text.begin(), text.end());
}

// The oracle's values of one group, in the order it lists them: flags by bit, references in the order of the
// JSON form, modifiers in block order.
std::vector<Json> inOrder(const Json& group) {
    std::vector<Json> values;
    for (const auto& [key, value] : group.items()) {
        values.push_back(value);
    }
    return values;
}

TEST(DemoDecoding, EveryDemoArtifactShowsWhatItShowedBefore) {
    const test::FormFixture fixture;
    const Json oracle = demoExportOracle();
    ASSERT_EQ(oracle.size(), static_cast<std::size_t>(fixture.catalogue()->artiHeaderLength()));
    for (std::int32_t row = 0; row < fixture.catalogue()->artiHeaderLength(); ++row) {
        const Json& expected = oracle[static_cast<std::size_t>(row)];
        const ArtifactForm form = fixture.load(row);
        const ShownArtifact shown = ShownArtifact::of(form);
        SCOPED_TRACE("row " + std::to_string(row));

        const std::vector<Json> flags = inOrder(expected["flags"]);
        ASSERT_EQ(flags.size(), shown.flags.size());
        for (std::size_t bit = 0; bit < flags.size(); ++bit) {
            EXPECT_EQ(shown.flags[bit], flags[bit].get<bool>()) << "bit " << bit;
        }
        const std::vector<Json> references = inOrder(expected["references"]);
        ASSERT_EQ(references.size(), shown.references.size());
        for (std::size_t i = 0; i < references.size(); ++i) {
            EXPECT_EQ(shown.references[i], references[i].get<std::string>()) << "reference " << i;
        }
        EXPECT_EQ(shown.number(FieldId::initialCharges), expected["initialCharges"].get<std::int64_t>());
        EXPECT_EQ(shown.number(FieldId::initialCharges_To),
                  expected["initialCharges_To"].get<std::int64_t>());
        EXPECT_EQ(shown.number(FieldId::vanishesAfterTimePeriod_Seconds),
                  expected["vanishesAfterTimePeriod_Seconds"].get<std::int64_t>());
        EXPECT_EQ(shown.number(FieldId::specializationRestriction),
                  expected["specializationRestriction"].get<std::int64_t>());
        EXPECT_EQ(shown.number(FieldId::inventory), expected["inventory"].get<std::int64_t>());
        const std::vector<Json> modifiers = inOrder(expected["effectModifiers"]);
        ASSERT_EQ(modifiers.size(), shown.effectModifiers.size());
        for (std::size_t i = 0; i < modifiers.size(); ++i) {
            EXPECT_EQ(shown.effectModifiers[i], modifiers[i].get<std::string>()) << "modifier " << i;
        }
    }
}

} // namespace
} // namespace ae
