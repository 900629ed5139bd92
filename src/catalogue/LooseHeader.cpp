#include "LooseHeader.h"

#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

namespace ae {

namespace {

LooseHeader skipped(Error reason, bool unreadable, const ReadOnlyFile* file = nullptr) {
    LooseHeader header;
    header.skipReason = std::move(reason);
    header.unreadable = unreadable;
    if (file != nullptr) {
        header.identity = file->identity();
        header.linkCount = file->linkCount();
    }
    return header;
}

// How many processors the system has, asked once: on Linux the answer is read from a file, which costs more
// than reading a small folder, so it is asked only for a folder large enough to share out.
unsigned processors() {
    static const unsigned count = std::thread::hardware_concurrency();
    return count;
}

} // namespace

LooseHeader readLooseHeader(const std::string& path, bool keepStart) {
    ReadOnlyFile::Failure failure{};
    const Result<ReadOnlyFile> file = ReadOnlyFile::open(path, &failure);
    if (!file) {
        return skipped(file.error(), failure == ReadOnlyFile::Failure::Refused);
    }
    const Result<Bytes> bytes = file->readAt(0, keepStart ? kLooseArtifactStartBytes : kLooseHeaderBytes);
    if (!bytes) {
        return skipped(bytes.error(), true, &*file);
    }
    if (bytes->size() < kLooseHeaderBytes) {
        LooseHeader header =
            skipped(Error{"shorter than the " + std::to_string(kLooseHeaderBytes) +
                          " bytes of a tag header: " + std::to_string(bytes->size()) + " bytes"},
                    false, &*file);
        header.shortLength = bytes->size();
        return header;
    }
    LooseHeader header;
    header.identity = file->identity();
    header.linkCount = file->linkCount();
    std::memcpy(header.name.data(), bytes->data() + kTagNameOffset, header.name.size());
    std::memcpy(header.tagId.bytes.data(), bytes->data() + kTagIdOffsetInHeader, header.tagId.bytes.size());
    if (keepStart && bytes->size() >= kLooseArtifactStartBytes) {
        auto start = std::make_shared<LooseFileStart>();
        start->identity = header.identity;
        std::memcpy(start->bytes.data(), bytes->data(), start->bytes.size());
        header.start = std::move(start);
    }
    return header;
}

void readLooseHeaders(const std::string& folder, std::size_t count,
                      const std::function<std::string_view(std::size_t)>& name,
                      const std::function<void(std::size_t, LooseHeader&&)>& take, bool keepStart) {
    // Each thread reads this many files at the least: fewer would save less than a thread costs to start.
    constexpr std::size_t kFilesForAThread = 2048;
    constexpr unsigned kMostThreads = 4;
    const auto readRun = [&](std::size_t first, std::size_t end) {
        std::string path = folder;
        for (std::size_t i = first; i < end; ++i) {
            path.resize(folder.size());
            path += name(i);
            take(i, readLooseHeader(path, keepStart));
        }
    };
    const unsigned threads =
        count < 2 * kFilesForAThread
            ? 1u
            : std::clamp(std::min(processors(), static_cast<unsigned>(count / kFilesForAThread)), 1u,
                         kMostThreads);
    const std::size_t run = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    helpers.reserve(threads);
    std::vector<std::exception_ptr> failures(threads);
    std::size_t runsLeftToThisThread = 0;
    for (unsigned t = 1; t < threads; ++t) {
        const std::size_t first = t * run;
        const std::size_t end = std::min(count, first + run);
        try {
            helpers.emplace_back([&readRun, &failures, t, first, end] {
                try {
                    readRun(first, end);
                } catch (...) {
                    failures[t] = std::current_exception(); // rethrown by the caller, after the join
                }
            });
        } catch (...) {
            // No thread to be had (none left, or no memory for one): this one reads the runs from here on,
            // and the helpers started are joined below whatever happens.
            runsLeftToThisThread = t;
            break;
        }
    }
    try {
        readRun(0, std::min(count, run));
        if (runsLeftToThisThread != 0) {
            readRun(runsLeftToThisThread * run, count);
        }
    } catch (...) {
        failures[0] = std::current_exception();
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

std::vector<LooseHeader> readLooseHeaders(const std::string& folder, const std::vector<FolderItem>& names,
                                          bool (*skip)(std::string_view name), bool keepStart) {
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!skip(names[i].name)) {
            read.push_back(i);
        }
    }
    std::vector<LooseHeader> headers(names.size());
    readLooseHeaders(
        folder, read.size(), [&](std::size_t i) -> std::string_view { return names[read[i]].name; },
        [&](std::size_t i, LooseHeader&& header) { headers[read[i]] = std::move(header); }, keepStart);
    return headers;
}

} // namespace ae
