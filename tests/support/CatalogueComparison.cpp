/*
 * Compares two catalogues piece by piece and returns the first difference as a gtest result that
 * describes both sides. sameContents runs sameKind for each tag kind, then compares the shadowed
 * loose files and the problems. Every step returns at its first mismatch, so later steps can rely
 * on what earlier ones found equal. The describe overloads let sameList print whichever item type
 * it is given.
 */
#include "CatalogueComparison.h"

#include "codec/HexDec.h"
#include "codec/Text.h"

#include <sstream>

namespace ae::test {

namespace {

// The name is cut at its first NUL and its control characters are escaped, so that it cannot
// garble a failure message. A local entry is told apart by its path, any other by its length.
std::string describe(const TagEntry& entry) {
    std::ostringstream text;
    text << '"' << escapeControls(untilFirstNul(Tags::NoTagCheck(entry.name))) << "\" "
         << hexText(entry.tagId.bytes) << " at " << entry.signedPosition() << ", ";
    if (entry.isLocal()) {
        text << entry.path();
    } else {
        text << entry.length() << " bytes";
    }
    return text.str();
}

std::string describe(const TagEntry* entry) {
    return entry == nullptr ? "none" : describe(*entry);
}

std::string describe(const ShadowedLooseFile& shadowed) {
    return std::string(kindNoun(shadowed.kind)) + " " + std::to_string(shadowed.index) + " " + shadowed.path;
}

std::string describe(const CatalogueProblem& problem) {
    return problem.describe();
}

// Runs to the longer list's length, so a missing or extra item at the end counts as a difference:
// with 2 updated items and 3 fresh ones, i = 2 fails and the update's side reads "nothing". Item
// needs operator== and a describe overload.
template <typename Item>
testing::AssertionResult sameList(const char* what, const std::vector<Item>& updated,
                                  const std::vector<Item>& fresh) {
    for (std::size_t i = 0; i < std::max(updated.size(), fresh.size()); ++i) {
        if (i >= updated.size() || i >= fresh.size() || !(updated[i] == fresh[i])) {
            auto item = [i](const std::vector<Item>& list) {
                return i < list.size() ? describe(list[i]) : std::string("nothing");
            };
            return testing::AssertionFailure() << what << " " << i << ": the update has " << item(updated)
                                               << ", a fresh read " << item(fresh);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult sameKind(TagKind kind, const Tags& updated, const Tags& fresh,
                                  const std::vector<TagId>& alsoProbe) {
    const std::string noun(kindNoun(kind));
    const auto& entries = updated.entries(kind);
    const auto& freshEntries = fresh.entries(kind);
    if (testing::AssertionResult same = sameList((noun + " entry").c_str(), entries, freshEntries); !same) {
        return same;
    }
    std::vector<std::string> probes = {"No Tag"};
    // One side's entries are enough here, because the two lists have just compared equal.
    for (const TagEntry& entry : entries) {
        probes.push_back(Tags::NoTagCheck(entry.tagId.bytes));
    }
    for (const TagId& id : alsoProbe) {
        probes.push_back(Tags::NoTagCheck(id.bytes));
    }
    for (const std::string& probe : probes) {
        if (updated.stringForTag(kind, probe) != fresh.stringForTag(kind, probe)) {
            return testing::AssertionFailure()
                   << noun << " stringForTag(\"" << escapeControls(probe) << "\"): the update gives "
                   << updated.stringForTag(kind, probe) << ", a fresh read "
                   << fresh.stringForTag(kind, probe);
        }
    }
    // The index is valid for both catalogues, since sameList has already ruled out different
    // lengths.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TagEntry* replaced = updated.replacedArchiveEntry(kind, i);
        const TagEntry* freshReplaced = fresh.replacedArchiveEntry(kind, i);
        // Two nulls match and a single null is a difference. The entries are dereferenced only
        // when both pointers are set.
        if ((replaced == nullptr) != (freshReplaced == nullptr) ||
            (replaced != nullptr && !(*replaced == *freshReplaced))) {
            return testing::AssertionFailure()
                   << noun << " " << i << " replaced an archive entry: the update has " << describe(replaced)
                   << ", a fresh read " << describe(freshReplaced);
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult sameContents(const Tags& updated, const Tags& fresh,
                                      const std::vector<TagId>& alsoProbe) {
    for (TagKind kind : kAllTagKinds) {
        if (testing::AssertionResult same = sameKind(kind, updated, fresh, alsoProbe); !same) {
            return same;
        }
    }
    if (testing::AssertionResult same =
            sameList("shadowed loose file", updated.shadowedLooseFiles(), fresh.shadowedLooseFiles());
        !same) {
        return same;
    }
    return sameList("problem", updated.problems(), fresh.problems());
}

} // namespace ae::test
