#include "SafeFileWriter.h"

#include "platform/WriteFailure.h"

#include <utility>

namespace ae {

namespace {

std::function<void(WriteStage, const std::string&)>& stageHook() {
    static std::function<void(WriteStage, const std::string&)> hook;
    return hook;
}

} // namespace

// The same on every system: the bytes in memory are the one piece of a producer.
Status writeFileAtomically(const std::string& path, ByteView contents, const WriteOptions& options) {
    if (options.keepTailFrom && *options.keepTailFrom != contents.size()) {
        return contentsOfWrongLength(path, contents.size(), *options.keepTailFrom);
    }
    return writeFileAtomically(path, ContentsProducer([contents](const std::function<bool(ByteView)>& write) {
                                   (void)write(contents); // a failure is the writer's to report
                                   return Status{};
                               }),
                               options);
}

void setWriteStageHookForTests(std::function<void(WriteStage stage, const std::string& path)> hook) {
    stageHook() = std::move(hook);
}

void reachWriteStage(WriteStage stage, const std::string& path) {
    if (const auto& hook = stageHook()) {
        hook(stage, path);
    }
}

} // namespace ae
