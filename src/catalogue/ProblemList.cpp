/*
 * Holds problems and their group numbers in two parallel vectors, so each change is made to both
 * at the same index. Because the groups never decrease, rangeOf finds a kind's stretch by binary
 * search, and setFileProblem and replaceKind work inside that stretch.
 */
#include "ProblemList.h"

#include <algorithm>
#include <iterator>

namespace ae {

namespace {

std::uint8_t groupOf(TagKind kind) {
    return static_cast<std::uint8_t>(1 + kindIndex(kind));
}

} // namespace

void ProblemList::clear() {
    problems_.clear();
    groups_.clear();
}

// Nothing is sorted here: the caller must append in group order, and by path within a kind, or the
// later searches miss entries.
void ProblemList::append(std::optional<TagKind> kind, CatalogueProblem problem) {
    problems_.push_back(std::move(problem));
    groups_.push_back(kind ? groupOf(*kind) : std::uint8_t{0});
}

std::pair<std::size_t, std::size_t> ProblemList::rangeOf(TagKind kind) const {
    // A kind without problems yields an empty range at the place where its first one belongs:
    // groups 0, 0, 1, 3 searched for 2 give 3 and 3.
    const auto [first, last] = std::equal_range(groups_.begin(), groups_.end(), groupOf(kind));
    return {static_cast<std::size_t>(first - groups_.begin()),
            static_cast<std::size_t>(last - groups_.begin())};
}

bool ProblemList::setFileProblem(TagKind kind, CatalogueProblem problem) {
    const auto [first, last] = rangeOf(kind);
    const auto begin = problems_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = problems_.begin() + static_cast<std::ptrdiff_t>(last);
    const auto at = std::lower_bound(
        begin, end, problem.path,
        [](const CatalogueProblem& held, const std::string& wanted) { return held.path < wanted; });
    const bool present = at != end && at->path == problem.path;
    // Taken now because the erase or insert on problems_ invalidates at, and groups_ needs the
    // same position.
    const auto index = at - problems_.begin();
    if (problem.reason.empty()) {
        if (!present) {
            return false;
        }
        problems_.erase(at);
        groups_.erase(groups_.begin() + index);
        return true;
    }
    if (present) {
        if (at->reason == problem.reason) {
            return false;
        }
        *at = std::move(problem);
        return true;
    }
    problems_.insert(at, std::move(problem));
    groups_.insert(groups_.begin() + index, groupOf(kind));
    return true;
}

void ProblemList::replaceKind(TagKind kind, std::vector<CatalogueProblem> problems) {
    const auto [first, last] = rangeOf(kind);
    const auto begin = static_cast<std::ptrdiff_t>(first);
    const auto end = static_cast<std::ptrdiff_t>(last);
    // Offsets, not iterators, carry the place across the erasures and insertions. The new problems
    // go in as given, so they must already be in path order for setFileProblem.
    problems_.erase(problems_.begin() + begin, problems_.begin() + end);
    groups_.erase(groups_.begin() + begin, groups_.begin() + end);
    groups_.insert(groups_.begin() + begin, problems.size(), groupOf(kind));
    problems_.insert(problems_.begin() + begin, std::make_move_iterator(problems.begin()),
                     std::make_move_iterator(problems.end()));
}

} // namespace ae
