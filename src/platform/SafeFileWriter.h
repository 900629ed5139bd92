#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ae {

struct WriteOptions {
    // Keep the bytes of the file now at `path` from this offset on, after `contents` (the caller makes
    // `contents` exactly this long): copied in blocks, never read whole, and holes stay holes, so that a
    // sparse tail stays sparse. A file that has since become shorter keeps what it has; no file keeps
    // nothing.
    std::optional<std::uint64_t> keepTailFrom{};
    // A first save to a name where nothing stood: fail, replacing nothing, when something stands at `path`
    // (a link to nothing included) by the time of the rename.
    bool mustBeNew = false;
    // Called once the new file is written and flushed, right before it is put in place: a program that
    // does not take the install's lock may have changed the file at `path` while the new one was written.
    // False stops the save: the new file is removed, nothing is replaced, and the write fails.
    std::function<bool()> stillAsChecked{};
};

// The points of a write at which a test can act as another program would, so that no test of a race depends
// on timing: after the new file is flushed, and after the last check, right before the rename. The programs
// set none.
enum class WriteStage { Flushed, Checked };
void setWriteStageHookForTests(std::function<void(WriteStage stage, const std::string& path)> hook);
// Runs the hook, if one is set; the writers call it.
void reachWriteStage(WriteStage stage, const std::string& path);

// Replaces the file at `path` with `contents` so that the path holds, at every moment and after a crash,
// either the old file whole or the new one whole: the bytes go to a temporary file in the same folder (of the
// pattern of SaveTemporaryName.h, hidden from the catalogue), are flushed to disk and renamed over the path.
// A file that existed keeps its permissions, and its owner and group as far as the process may set them (root
// may; others may keep a group they belong to). A new one gets the usual permissions (0666 less the umask);
// made by root, it takes the owner and group of its folder. On failure the temporary file is removed, the old
// file is untouched, and the Error names the path and the system's reason. (What stillAsChecked cannot close:
// a program that skips the lock and replaces the file between that check and the rename, a few system calls
// later, is still replaced.)
//
// On Windows the new file is flushed (FlushFileBuffers) and moved over the old one with MoveFileExW
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); it takes the permissions that its folder hands down,
// and a tail is copied whole, holes included. Windows refuses the move while another program holds the old
// file open without sharing its removal: the Error then says so and names the file.
Status writeFileAtomically(const std::string& path, ByteView contents, const WriteOptions& options = {});

// Contents made a piece at a time, for a file that is never to be held whole in memory: called once, it hands
// each piece in turn to `write`, which gives false when the piece could not be written (the write then fails
// with the system's reason, whatever the producer returns). An Error that it returns fails the write with
// that Error as it is, and nothing is replaced.
using ContentsProducer = std::function<Status(const std::function<bool(ByteView piece)>& write)>;
// The same safe write, of contents so made.
Status writeFileAtomically(const std::string& path, const ContentsProducer& contents,
                           const WriteOptions& options = {});

} // namespace ae
