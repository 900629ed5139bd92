/*
 * Turns a fuzzer's flat bytes into an install folder on disk. The input is a run of records, each
 * a type byte, a big-endian 16-bit length and a payload: appendRecord writes that form and
 * splitRecords reads it. writeInstall makes the usual folders first, then applies the records in
 * input order, so a later one can overwrite what an earlier one wrote. Layout records only set
 * bits, acted on after the loop, so that no record's file brings back a folder they take away.
 */
#include "InstallRecords.h"

#include "install/Globals.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace ae::fuzz {

namespace {

// The payload is a view into the input, which must outlive the record.
struct Record {
    RecordType type;
    ByteView payload;
};

std::vector<Record> splitRecords(ByteView input) {
    std::vector<Record> records;
    std::size_t pos = 0;
    while (pos + 3 <= input.size()) {
        const auto type = static_cast<RecordType>(input[pos]);
        const std::size_t length = readBig16(input, pos + 1);
        // A length past the end is cut to what is left: in 10 bytes of input, a first record that
        // claims 500 gets 7.
        const std::size_t available = std::min(length, input.size() - pos - 3);
        records.push_back({type, input.subspan(pos + 3, available)});
        pos += 3 + available;
    }
    return records;
}

TagKind kindOf(std::uint8_t byte) {
    return kAllTagKinds[byte % kAllTagKinds.size()];
}

// A file name from fuzzed bytes that stays one name inside its folder.
std::string safeName(ByteView bytes) {
    std::string name;
    for (std::uint8_t byte : bytes) {
        name.push_back(byte == '/' || byte == 0 ? '_' : static_cast<char>(byte));
    }
    // These names would mean the folder itself or its parent; ".." becomes "_..".
    if (name.empty() || name == "." || name == "..") {
        name = "_" + name;
    }
    return name;
}

// Nothing is truncated, so bytes outside the written range stay. With no bytes it still creates
// the file.
void writeAt(const fs::path& path, std::uint64_t offset, ByteView bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Whatever stands at the path goes first, as a folder there could not be opened for writing.
void makeFile(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    writeAt(path, 0, Bytes{'x'});
}

} // namespace

void appendRecord(Bytes& input, RecordType type, const Bytes& payload) {
    input.push_back(static_cast<std::uint8_t>(type));
    input.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
    input.push_back(static_cast<std::uint8_t>(payload.size() & 0xFF));
    input.insert(input.end(), payload.begin(), payload.end());
}

void writeInstall(ByteView input, const fs::path& root) {
    const Globals layout = Globals::fromInstallRoot(root.string());
    std::error_code error;
    fs::create_directories(root / "tags", error);
    for (TagKind kind : kAllTagKinds) {
        fs::create_directories(root / "local" / std::string(kindFolderName(kind)), error);
    }
    std::uint8_t layoutBits = 0;
    std::uint8_t missingKinds = 0;
    const std::vector<Record> records = splitRecords(input);
    for (const Record& record : records) {
        if (record.payload.empty()) {
            continue;
        }
        switch (record.type) {
        case RecordType::Table: {
            const TagKind kind = kindOf(record.payload[0]);
            writeAt(layout.archivePath(kind), layout.headerStart(kind), record.payload.subspan(1));
            break;
        }
        case RecordType::ArchiveSize: {
            if (record.payload.size() < 5) {
                break;
            }
            const fs::path archive = root / "tags" / kArchives[record.payload[0] % kArchives.size()].fileName;
            // resize_file needs an existing file.
            writeAt(archive, 0, {});
            // The size stays below 262,144 bytes: 262,149 gives 5.
            fs::resize_file(archive, readBig32(record.payload, 1) % (1u << 18), error);
            break;
        }
        case RecordType::Loose: {
            if (record.payload.size() < 2) {
                break;
            }
            const TagKind kind = kindOf(record.payload[0]);
            // A name takes at most 39 bytes. In a payload of 10 with a length byte of 45, the name
            // gets 5 and the contents the last 3.
            const std::size_t nameLength =
                std::min<std::size_t>(record.payload[1] % 40, record.payload.size() - 2);
            const std::string name = safeName(record.payload.subspan(2, nameLength));
            const fs::path path = root / "local" / std::string(kindFolderName(kind)) / name;
            fs::remove_all(path, error);
            writeAt(path, 0, record.payload.subspan(2 + nameLength));
            break;
        }
        case RecordType::Layout:
            // The last Layout record replaces both values, and one without a second byte sets
            // missingKinds back to 0.
            layoutBits = record.payload[0];
            missingKinds = record.payload.size() > 1 ? record.payload[1] : 0;
            break;
        }
    }
    for (TagKind kind : kAllTagKinds) {
        if (((unsigned{missingKinds} >> kindIndex(kind)) & 1U) != 0) {
            fs::remove_all(root / "local" / std::string(kindFolderName(kind)), error);
        }
    }
    // Done while "local" is still a folder; bits 4 and 8 below may then take it away whole.
    if ((layoutBits & 16U) != 0) {
        makeFile(root / "local" / "artifacts");
    }
    // Removal wins over replacement: with bits 1 and 2 both set, no file is made.
    if ((layoutBits & 1U) != 0) {
        fs::remove_all(root / "tags", error);
    } else if ((layoutBits & 2U) != 0) {
        makeFile(root / "tags");
    }
    if ((layoutBits & 4U) != 0) {
        fs::remove_all(root / "local", error);
    } else if ((layoutBits & 8U) != 0) {
        makeFile(root / "local");
    }
}

} // namespace ae::fuzz
