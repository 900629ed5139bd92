/*
 * Makes and recognises the temporary names from one shared prefix, alphabet and length, so that a
 * change to any of them reaches both sides.
 */
#include "SaveTemporaryName.h"

#include <algorithm>
#include <random>

namespace ae {

namespace {

constexpr std::string_view kPrefix = ".artifact-save-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 8;

} // namespace

std::string randomSaveTemporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name(kPrefix);
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        name.push_back(kLetters[generator() % kLetters.size()]);
    }
    return name;
}

bool isSaveTemporaryName(std::string_view name) {
    // Only 15 + 8 = 23 characters pass, so the part checked below is exactly the random one.
    if (name.size() != kPrefix.size() + kRandomLength || !name.starts_with(kPrefix)) {
        return false;
    }
    const std::string_view random = name.substr(kPrefix.size());
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

} // namespace ae
