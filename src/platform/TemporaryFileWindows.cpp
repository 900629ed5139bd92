#include "TemporaryFile.h"
#include "platform/windows/WideText.h"

namespace ae {

TemporaryFile::Creation TemporaryFile::createNew(const std::string& path) {
    Creation made;
    made.file = windows::Handle(CreateFileW(windows::wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!made.file.isOpen()) {
        const DWORD error = GetLastError();
        made.nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        // A name taken is told in one set of words, whichever of the two codes the system gave.
        made.reason = windows::systemMessage(made.nameTaken ? DWORD{ERROR_FILE_EXISTS} : error);
    }
    return made;
}

void TemporaryFile::remove(const std::string& path) {
    DeleteFileW(windows::wide(path).c_str());
}

} // namespace ae
