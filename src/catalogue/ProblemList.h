#pragma once

#include "codec/Result.h"
#include "codec/Translatable.h"
#include "install/TagKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ae {

// Something the catalogue met and could not use: a file skipped, an archive cut short, a folder that is a
// file.
struct CatalogueProblem {
    std::string path;
    std::string reason;
    // What `reason` was filled from, marked with AE_TRANSLATE_NOOP("ae::CatalogueProblem", ...); none for a
    // reason in the system's own words.
    TextTemplate reasonTemplate{};

    // A problem whose reason is `reason` filled in.
    static CatalogueProblem of(std::string path, TextTemplate reason) {
        std::string english = reason.filled();
        return {std::move(path), std::move(english), std::move(reason)};
    }

    // A problem whose reason is an Error, translated as Errors are.
    static CatalogueProblem of(std::string path, const Error& reason) {
        return {std::move(path), reason.message, reason.translatable()};
    }

    std::string describe() const { return path + ": " + reason; }
    // `reason` as an argument of another text, with its template.
    TemplateArgument reasonArgument() const { return {reason, reasonTemplate, "ae::CatalogueProblem"}; }

    // The template says nothing that the reason does not.
    friend bool operator==(const CatalogueProblem& a, const CatalogueProblem& b) {
        return a.path == b.path && a.reason == b.reason;
    }
};

// The catalogue's problems in the order a full read meets them: those of the install's folders and archives
// first, then those of each kind folder in kind order, the files of one folder in name order.
class ProblemList {
public:
    void clear();

    // Appends a problem as a full read meets it: without a kind, one of the install's folders and archives;
    // with a kind, one of its kind folder.
    void append(std::optional<TagKind> kind, CatalogueProblem problem);

    // Gives one file of a kind folder the problem `problem`, or none when its reason is empty, keeping the
    // kind's problems in path order. Returns whether the list changed.
    bool setFileProblem(TagKind kind, CatalogueProblem problem);

    // Replaces every problem of a kind folder.
    void replaceKind(TagKind kind, std::vector<CatalogueProblem> problems);

    const std::vector<CatalogueProblem>& all() const { return problems_; }

private:
    // Where the kind's problems lie in problems_: [first, last).
    std::pair<std::size_t, std::size_t> rangeOf(TagKind kind) const;

    std::vector<CatalogueProblem> problems_;
    // For each problem, 0 for the install's own and 1 + the kind's index for a kind folder's: never
    // decreasing, so that a kind's problems are found by binary search.
    std::vector<std::uint8_t> groups_;
};

} // namespace ae
