#pragma once

#include "codec/Result.h"
#include "codec/Translatable.h"
#include "platform/FileSystem.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ae {

// The words of a write that failed, the same on every system: each begins "Could not write PATH: ".

// What went wrong, in words of the core or of an inner error.
inline Error writeFailure(const std::string& path, TemplateArgument why) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not write %1: %2"), {path, std::move(why)});
}

// The step that failed ("cannot write the new contents") and the system's words for it.
inline Error writeFailure(const std::string& path, TextTemplate step, std::string systemWords) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not write %1: %2: %3"),
                     {path, std::move(step), std::move(systemWords)});
}

// The steps of a write, for writeFailure.
namespace writeStep {
inline TextTemplate keepTailOpen(std::uint64_t from) {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot open the old file to keep its bytes past %1"),
            {std::to_string(from)}};
}
inline TextTemplate keepTail(std::uint64_t from) {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot keep the old file's bytes past %1"),
            {std::to_string(from)}};
}
inline TextTemplate examineOld() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot examine the old file")};
}
inline TextTemplate keepPermissions() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot give the new file the old one's permissions")};
}
inline TextTemplate writeContents() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot write the new contents")};
}
inline TextTemplate flushContents() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot flush the new contents to disk")};
}
inline TextTemplate closeNew() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot close the new file")};
}
inline TextTemplate putInPlace() {
    return {AE_TRANSLATE_NOOP("ae::Error", "cannot put the new file in place")};
}
} // namespace writeStep

inline Error notAFileToWrite(const std::string& path, FileType type) {
    return writeFailure(path, nonRegularFile(type));
}

inline Error appearedMeanwhile(const std::string& path) {
    return writeFailure(path, Error::of(AE_TRANSLATE_NOOP(
                                  "ae::Error", "a file appeared there meanwhile; nothing was replaced")));
}

inline Error changedMeanwhile(const std::string& path) {
    return writeFailure(
        path, Error::of(AE_TRANSLATE_NOOP("ae::Error",
                                          "another program changed it meanwhile; nothing was replaced")));
}

// The contents of a write that keeps the old file's tail must be as long as the part that it replaces.
inline Error contentsOfWrongLength(const std::string& path, std::size_t length, std::uint64_t keepTailFrom) {
    return writeFailure(
        path,
        Error::of(
            AE_TRANSLATE_NOOP(
                "ae::Error",
                "the new contents are %1 bytes long, not the %2 after which the old file's bytes are kept"),
            {std::to_string(length), std::to_string(keepTailFrom)}));
}

} // namespace ae
