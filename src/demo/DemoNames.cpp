/*
 * Turns a kind and an index into a name and a TagId by arithmetic alone, with no changing state,
 * so the same arguments give the same results on each run. Names come from the fixed artifact list
 * or from two word lists, where the index picks a word in each; TagIds spell the index in letters.
 * Both lean on the order and nouns of the kinds table, and the static_asserts stop the build when
 * the tables here no longer fit it.
 */
#include "DemoNames.h"

#include <array>
#include <string_view>

namespace ae::demo {

namespace {

constexpr std::array<std::string_view, 31> kArtifactNames = {
    "Ember Lantern",   "Glass Compass",     "Tidecaller Horn", "Mossbound Tome",   "Quiet Bell",
    "Sunstone Shard",  "Wraithglass Lens",  "Copper Beetle",   "Frostpetal Charm", "Hollow Crown",
    "Thornwood Staff", "Duskfeather Quill", "Cinder Flask",    "Pale Moth Lamp",   "Ironroot Seed",
    "Storm Jar",       "Velvet Dagger",     "Salt Idol",       "Brass Orrery",     "Marsh Lantern",
    "Whisper Stone",   "Gloam Cloak",       "Ashen Key",       "Riverglass Bead",  "Lichen Ward",
    "Starling Mask",   "Cobalt Spindle",    "Bramble Totem",   "Owl-eye Lens",     "Vesper Chime",
    "Tallow Effigy",
};

// The arrays are sized for the longest lists, so shorter lists leave empty views at the end and
// the counts say where the words stop. A word added without raising its count is never picked; a
// count set too high would put an empty word into a name.
struct WordPairs {
    std::array<std::string_view, 30> first;
    std::size_t firstCount;
    std::array<std::string_view, 24> second;
    std::size_t secondCount;
};

// 24 first words and 18 second words make 432 pairs, enough for the demo's 424 collections without
// a number.
constexpr WordPairs kCollectionWords = {
    {"Amber",  "Basalt",  "Cedar", "Dune",    "Elder",  "Fallow", "Granite", "Heath",
     "Indigo", "Juniper", "Kelp",  "Loam",    "Marble", "Nettle", "Ochre",   "Pewter",
     "Quartz", "Rust",    "Sable", "Thistle", "Umber",  "Vellum", "Willow",  "Yarrow"},
    24,
    {"Keep", "Hollow", "Reach", "Fen", "Spire", "Vale", "Ford", "Barrow", "Mire", "Crag", "Glade", "Moor",
     "Warren", "Bluff", "Cairn", "Dell", "Hythe", "Tarn"},
    18,
};

constexpr WordPairs kMonsterWords = {
    {"Gaunt", "Mottled", "Feral", "Hooded", "Brindled", "Spined", "Pallid", "Horned", "Scaled", "Ragged",
     "Tusked", "Veiled"},
    12,
    {"Stalker", "Crawler", "Warden", "Shrike", "Drake", "Hound", "Wisp", "Golem", "Wretch", "Lurker",
     "Serpent", "Harrier", "Brute"},
    13,
};

constexpr WordPairs kProjectileWords = {
    {"Arcing",   "Barbed",     "Blazing",  "Chilled",  "Crackling", "Drifting", "Echoing", "Fizzing",
     "Gleaming", "Glowing",    "Heavy",    "Hissing",  "Humming",   "Jagged",   "Keening", "Lilting",
     "Molten",   "Murky",      "Piercing", "Pulsing",  "Quick",     "Roaring",  "Searing", "Shimmering",
     "Silent",   "Spiralling", "Tumbling", "Venomous", "Whirling",  "Wailing"},
    30,
    {"Bolt",  "Dart", "Orb", "Shard",   "Spark",  "Flare", "Needle", "Pellet", "Lance", "Comet",
     "Ember", "Hail", "Ray", "Quarrel", "Sliver", "Stone", "Bead",   "Mote",   "Spike", "Wave"},
    20,
};

constexpr WordPairs kStringListWords = {
    {"Greeting", "Warning", "Lore", "Riddle", "Rumour",  "Ballad",  "Oath",   "Prayer", "Taunt", "Lament",
     "Notice",   "Verse",   "Omen", "Toast",  "Proverb", "Epitaph", "Decree", "Chant",  "Jest",  "Vow"},
    20,
    {"of Dawn", "of Dusk", "of Ash", "of Salt", "of Reeds", "of Iron", "of Glass", "of Moss", "of Bones",
     "of Rain", "of Wells", "of Frost", "of Bells", "of Tides", "of Thorns", "of Lamps"},
    16,
};

// The word pairs of each kind, in kind order. Artifacts past their fixed names take the string lists' words.
struct KindWords {
    TagKind kind;
    const WordPairs* words;
};

constexpr auto kWordsOfKind = std::to_array<KindWords>({
    {TagKind::Arti, &kStringListWords},
    {TagKind::Coll, &kCollectionWords},
    {TagKind::Mons, &kMonsterWords},
    {TagKind::Proj, &kProjectileWords},
    {TagKind::Stli, &kStringListWords},
});

// wordsFor indexes the table by kind and does not look at the kind field, so a row out of place
// would silently give one kind another's words.
constexpr bool everyKindHasWords() {
    if (kWordsOfKind.size() != kAllTagKinds.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kWordsOfKind.size(); ++i) {
        if (kWordsOfKind[i].kind != kAllTagKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(everyKindHasWords(), "each kind of the kinds table needs its words here, in kind order");

const WordPairs& wordsFor(TagKind kind) {
    return *kWordsOfKind[kindIndex(kind)].words;
}

// The first letter of the kind's noun: "a" for artifacts, "s" for string lists.
char kindLetter(TagKind kind) {
    return kindNoun(kind).front();
}

// demoTagId puts this letter in byte 0, so differing letters keep the ids of two kinds apart even
// at the same index.
constexpr bool kindLettersDiffer() {
    for (std::size_t i = 0; i < kTagKinds.size(); ++i) {
        for (std::size_t j = i + 1; j < kTagKinds.size(); ++j) {
            if (kTagKinds[i].noun.front() == kTagKinds[j].noun.front()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(kindLettersDiffer(), "the demo's TagIds of two kinds would share their first letter");

} // namespace

std::string demoTagName(TagKind kind, std::size_t index) {
    if (kind == TagKind::Arti && index < kArtifactNames.size()) {
        return std::string(kArtifactNames[index]);
    }
    const WordPairs& words = wordsFor(kind);
    // The first word changes with each index, the second after a full run of first words:
    // collection 25 takes word 1 of both lists, "Basalt Hollow". Artifacts do not restart at 0
    // after their fixed names, so artifact 31 is "Verse of Dusk".
    const std::size_t first = index % words.firstCount;
    const std::size_t second = (index / words.firstCount) % words.secondCount;
    std::string name(words.first[first]);
    name.append(" ").append(words.second[second]);
    // Collection 432 is the first past its pairs: round is 1, which gives "Amber Keep 2".
    if (const std::size_t round = index / (words.firstCount * words.secondCount); round > 0) {
        name.append(" ").append(std::to_string(round + 1)); // past the pairs, a number keeps names unique
    }
    return name;
}

TagId demoTagId(TagKind kind, std::size_t index) {
    TagId id;
    id.bytes[0] = static_cast<std::uint8_t>(kindLetter(kind));
    std::size_t rest = index;
    // Fills from the last letter back, so the lowest digit lands in byte 3: artifact 27 is "aabb".
    // Three letters reach index 17575; 17576 would start again at "aaa".
    for (std::size_t i = 3; i >= 1; --i) {
        id.bytes[i] = static_cast<std::uint8_t>('a' + rest % 26);
        rest /= 26;
    }
    return id;
}

} // namespace ae::demo
