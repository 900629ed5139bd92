#include "SafeFileWriter.h"

#include <utility>

namespace ae {

namespace {

std::function<void(WriteStage, const std::string&)>& stageHook() {
    static std::function<void(WriteStage, const std::string&)> hook;
    return hook;
}

} // namespace

void setWriteStageHookForTests(std::function<void(WriteStage stage, const std::string& path)> hook) {
    stageHook() = std::move(hook);
}

void reachWriteStage(WriteStage stage, const std::string& path) {
    if (const auto& hook = stageHook()) {
        hook(stage, path);
    }
}

} // namespace ae
