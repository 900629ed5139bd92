#include "artifact/NameMatch.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

NameMatcher sampleMatcher() {
    return NameMatcher({
        {"pqdt", "Quick Dart"},
        {"pqd2", "Quick Dart II"},
        {"lamp", "Ember Lantern"},
        {"LAMP", "Marsh Lantern"},
        {"vita", "\xC9lan Vital"}, // ISO 8859-1: a capital E with an acute accent
        {"twn1", "Twin"},
        {"twn2", "Twin"},
        {"mask", "pqdt Mask"},
    });
}

TEST(NameMatch, TriesTheTagIdThenTheWholeNameThenItsCaseThenAPart) {
    struct Case {
        std::string_view query;
        MatchStrictness strictness;
        std::optional<MatchRule> rule;
        std::vector<std::size_t> items;
    };
    const auto any = MatchStrictness::Any;
    const auto exact = MatchStrictness::Exact;
    const Case cases[] = {
        {"lamp", any, MatchRule::TagId, {2}}, // a TagId in its own case only
        {"LAMP", any, MatchRule::TagId, {3}},
        {"pqdt", any, MatchRule::TagId, {0}},           // before the name that holds it
        {"Quick Dart", any, MatchRule::WholeName, {0}}, // before the longer name that holds it
        {"quick dart", any, MatchRule::WholeNameIgnoringCase, {0}},
        {"\xE9lan vital", any, MatchRule::WholeNameIgnoringCase, {4}},
        {"dart ii", any, MatchRule::PartOfName, {1}},
        {"VITAL", any, MatchRule::PartOfName, {4}},
        {"lantern", any, MatchRule::PartOfName, {2, 3}}, // several
        {"Twin", any, MatchRule::WholeName, {5, 6}},     // several with one name
        {"quick", any, MatchRule::PartOfName, {0, 1}},
        {"zzz", any, std::nullopt, {}},
        {"", any, std::nullopt, {}},
        {"Quick Dart", exact, MatchRule::WholeName, {0}},
        {"lamp", exact, MatchRule::TagId, {2}},
        {"quick dart", exact, std::nullopt, {}},
        {"dart ii", exact, std::nullopt, {}},
    };
    const NameMatcher matcher = sampleMatcher();
    for (const Case& c : cases) {
        const NameMatch match = matcher.match(c.query, c.strictness);
        EXPECT_EQ(match.rule, c.rule) << c.query;
        EXPECT_EQ(match.items, c.items) << c.query;
    }
}

TEST(NameMatch, NamesThatComeCloseAreSuggestedClosestFirst) {
    const NameMatcher matcher = sampleMatcher();
    EXPECT_EQ(matcher.closest("Quik Dart").front(), 0u);
    const std::vector<std::size_t> lanterns = matcher.closest("lantren");
    EXPECT_EQ(lanterns, (std::vector<std::size_t>{2, 3}));
    EXPECT_TRUE(matcher.closest("xyzzy").empty());
    EXPECT_EQ(matcher.closest("twim", 1), (std::vector<std::size_t>{5}));
    // Case and blanks count for nothing: a name typed without its blanks comes as close as any.
    EXPECT_EQ(matcher.closest("QUICKDARTII", 1), (std::vector<std::size_t>{1}));
    EXPECT_EQ(matcher.closest("marshlantern", 1), (std::vector<std::size_t>{3}));
}

TEST(NameMatch, MessagesListAFewThenCountTheRest) {
    EXPECT_EQ(listFew({"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(listFew({"a", "b", "c", "d", "e", "f", "g"}), "a, b, c, d, e and 2 more");
    const NameMatcher matcher = sampleMatcher();
    const auto describe = [&](std::size_t item) {
        return matcher.candidates()[item].tagId + " " + matcher.candidates()[item].name;
    };
    EXPECT_EQ(unmatchedReason(matcher, matcher.match("lantern"), "lantern", "lantern", "artifact", describe),
              "\"lantern\" fits 2 artifacts (lamp Ember Lantern, LAMP Marsh Lantern)");
    EXPECT_EQ(
        unmatchedReason(matcher, matcher.match("Quik Dart"), "Quik Dart", "Quik Dart", "artifact", describe),
        "no artifact has the TagId or name \"Quik Dart\"; the closest are pqdt Quick Dart, pqd2 Quick Dart "
        "II");
    EXPECT_EQ(unmatchedReason(matcher, matcher.match("xyzzy"), "xyzzy", "xyzzy", "projectile", describe),
              "no projectile has the TagId or name \"xyzzy\"");
    // A text besides the items ("No Tag" of a reference) is named first when it comes close, and alone when
    // it differs only in case and blanks.
    EXPECT_EQ(unmatchedReason(matcher, matcher.match("NoTag"), "NoTag", "NoTag", "projectile", describe,
                              {"No Tag"}),
              "no projectile has the TagId or name \"NoTag\"; the closest is No Tag");
    EXPECT_EQ(
        unmatchedReason(matcher, matcher.match("Twim"), "Twim", "Twim", "projectile", describe, {"Twins"}),
        "no projectile has the TagId or name \"Twim\"; the closest are Twins, twn1 Twin, twn2 Twin");
}

} // namespace
} // namespace ae
