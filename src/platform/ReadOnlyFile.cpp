/*
 * Keeps one process-wide hook, which reachOpen calls with the path, or skips when empty.
 */
#include "ReadOnlyFile.h"

#include <utility>

namespace ae {

namespace {

// Built on first use, so it exists even for calls during static initialization.
std::function<void(const std::string&)>& openHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

} // namespace

void setOpenHookForTests(std::function<void(const std::string& path)> hook) {
    openHook() = std::move(hook);
}

void reachOpen(const std::string& path) {
    if (const auto& hook = openHook()) {
        hook(path);
    }
}

} // namespace ae
