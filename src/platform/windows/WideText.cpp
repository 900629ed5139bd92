/*
 * Converts text between UTF-8 and the UTF-16 of the Windows API, and puts the system's error
 * codes, file times and file information into the platform's terms. Both conversions ask for the
 * length first and then fill a string of that size. systemMessage relies on utf8 for its words,
 * and identityOf on unixNanoseconds for its times.
 */
#include "WideText.h"

namespace ae::windows {

std::wstring wide(const std::string& utf8Text) {
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (utf8Text.empty()) {
        return {};
    }
    // With the size passed explicitly, no terminating null is counted or written. The result is in
    // UTF-16 units: a two-byte "é" gives 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), static_cast<int>(utf8Text.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), static_cast<int>(utf8Text.size()), text.data(), length);
    return text;
}

std::string utf8(const wchar_t* text, std::size_t length) {
    if (length == 0) {
        return {};
    }
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), result.data(), size, nullptr, nullptr);
    return result;
}

std::string utf8(const std::wstring& text) {
    return utf8(text.data(), text.size());
}

std::string systemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, hence the cast of the pointer's address, and LocalFree
    // returns it. When no message is found the pointer stays null, which LocalFree accepts.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message = length == 0 ? "system error " + std::to_string(error) : utf8(buffer, length);
    LocalFree(buffer);
    // Lets the words stand inside a longer message: "Access is denied." with its line break
    // becomes "Access is denied".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.' ||
                                message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

bool isNotFound(DWORD error) {
    // An invalid name counts as not found too, since no file can stand under it.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_NETPATH ||
           error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY;
}

std::int64_t unixNanoseconds(const FILETIME& time) {
    // FILETIME counts 100 ns steps since 1601-01-01.
    constexpr std::int64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;
    const std::int64_t steps =
        static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
    // One second after the start of 1970 is 10,000,000 steps past the constant and gives
    // 1,000,000,000; earlier times come out negative.
    return (steps - kStepsFrom1601To1970) * 100;
}

FileIdentity identityOf(HANDLE file, const BY_HANDLE_FILE_INFORMATION& information) {
    FileIdentity identity{information.dwVolumeSerialNumber,
                          (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow,
                          (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
                          unixNanoseconds(information.ftLastWriteTime)};
    FILE_BASIC_INFO basic{};
    // The change time is not in BY_HANDLE_FILE_INFORMATION and needs this second query; when it
    // fails, the identity is returned without that time.
    if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0) {
        FILETIME changed{};
        changed.dwLowDateTime = static_cast<DWORD>(basic.ChangeTime.QuadPart & 0xFFFFFFFF);
        changed.dwHighDateTime =
            static_cast<DWORD>(static_cast<std::uint64_t>(basic.ChangeTime.QuadPart) >> 32);
        identity.statusChangedNanoseconds = unixNanoseconds(changed);
    }
    return identity;
}

} // namespace ae::windows
