/*
 * The Windows calls behind the file system functions, with paths converted to wide text at each
 * call and GetLastError turned into a message. Looking at a path opens a handle and asks that
 * handle for its identity, attributes and type, so the answers all concern one file even if the
 * name is replaced meanwhile.
 */
#include "FileSystem.h"
#include "platform/windows/WideText.h"

namespace ae {

using windows::Handle;

PathLook lookAt(const std::string& path, Links links) {
    PathLook look;
    // FILE_READ_ATTRIBUTES: no other program's sharing mode keeps this open out; backup semantics: folders
    // open too.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const Handle file(CreateFileW(windows::wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, flags, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    // The second call is made only on an open handle, so the error read next belongs to whichever
    // step failed.
    if (!file.isOpen() || GetFileInformationByHandle(file.get(), &information) == 0) {
        const DWORD error = GetLastError();
        // A path that is not found keeps the initial outcome, Missing, with no reason.
        if (!windows::isNotFound(error)) {
            look.outcome = PathLook::Outcome::Failed;
            look.reason = windows::systemMessage(error);
        }
        return look;
    }
    look.outcome = PathLook::Outcome::Found;
    look.identity = windows::identityOf(file.get(), information);
    // Tested before the folder attribute, because a junction or a link to a folder carries both:
    // unfollowed it is a Link, followed it is the Folder it leads to.
    if (links == Links::DoNotFollow && (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        look.type = FileType::Link;
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        look.type = FileType::Folder;
    } else {
        // Attributes do not tell a disk file from a pipe or a character device, so the handle is
        // asked.
        switch (GetFileType(file.get())) {
        case FILE_TYPE_DISK:
            look.type = FileType::Regular;
            break;
        case FILE_TYPE_PIPE:
            look.type = FileType::NamedPipe;
            break;
        case FILE_TYPE_CHAR:
            look.type = FileType::Device;
            break;
        default:
            look.type = FileType::Other;
            break;
        }
    }
    return look;
}

Status makeFolder(const std::string& path, bool& alreadyThere) {
    alreadyThere = false;
    if (CreateDirectoryW(windows::wide(path).c_str(), nullptr) != 0) {
        return {};
    }
    const DWORD error = GetLastError();
    // Success is returned here whether a folder or a file holds the name; alreadyThere tells the
    // caller to look. A missing parent gives another error and fails.
    if (error == ERROR_ALREADY_EXISTS) {
        alreadyThere = true;
        return {};
    }
    return Error{windows::systemMessage(error)};
}

Status removeFile(const std::string& path) {
    // DeleteFileW deletes a symbolic link itself, not its target, and fails on a folder.
    if (DeleteFileW(windows::wide(path).c_str()) == 0) {
        return Error{windows::systemMessage(GetLastError())};
    }
    return {};
}

Status moveWithoutReplacing(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails where anything stands at `to`.
    if (MoveFileExW(windows::wide(from).c_str(), windows::wide(to).c_str(), 0) == 0) {
        // The flags also leave out MOVEFILE_COPY_ALLOWED, so a move to another volume fails and is
        // not carried out as a copy and a delete.
        return Error{windows::systemMessage(GetLastError())};
    }
    return {};
}

} // namespace ae
