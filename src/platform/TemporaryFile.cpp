#include "TemporaryFile.h"

#include "platform/SaveTemporaryName.h"
#include "platform/WriteFailure.h"

#include <utility>

namespace ae {

namespace {

// A name of eight random letters and digits is taken by chance almost never; a folder where sixteen in a row
// are taken is not one to go on trying in.
constexpr int kAttempts = 16;

} // namespace

Result<TemporaryFile> TemporaryFile::makeIn(const std::string& folder, const std::string& target) {
    const auto failure = [&](const std::string& reason) {
        return writeFailure(
            target, {AE_TRANSLATE_NOOP("ae::Error", "cannot make a temporary file in %1"), {folder}}, reason);
    };
    std::string lastReason;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = folder + "/" + randomSaveTemporaryName();
        Creation made = createNew(path);
        if (made.file.isOpen()) {
            return TemporaryFile(std::move(path), std::move(made.file));
        }
        if (!made.nameTaken) {
            return failure(made.reason);
        }
        lastReason = std::move(made.reason);
    }
    return failure(lastReason);
}

TemporaryFile::TemporaryFile(std::string path, SystemHandle file)
    : path_(std::move(path)), file_(std::move(file)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::move(other.path_)), file_(std::move(other.file_)), kept_(std::exchange(other.kept_, true)) {}

TemporaryFile::~TemporaryFile() {
    (void)file_.close(); // first: Windows removes no file that is open without sharing its removal
    if (!kept_) {
        remove(path_);
    }
}

} // namespace ae
