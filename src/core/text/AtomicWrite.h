#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvo {

// Writes `bytes` to `path` whole or not at all. A regular file (or none yet)
// is written to a temporary file of a unique name in the same folder,
// flushed to the disk and closed with every error checked, given the old
// file's mode (a new file the mode the umask leaves), then renamed over the
// target: two writers at once leave one complete file, and a failed write
// leaves the old file and no temporary one. A symbolic link is followed and
// the file it names written so; a character device or a FIFO is written
// through in place, never replaced; a folder, a block device or a socket is
// refused. Throws kelvo::Error: Cannot write file "PATH". REASON
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same with the bytes made while they are written: `write` hands each
// piece in turn to the function it is given, so that a large text need not
// be held whole. When `write` throws, the error goes on and a regular file
// is left as it was, as after a failed write; a device or a FIFO is given
// nothing, its pieces being gathered first.
using PieceSink = std::function<void(std::string_view)>;
using PieceWriter = std::function<void(const PieceSink&)>;
void WriteFileAtomically(const std::string& path, const PieceWriter& write);

// Refuses an output that is the input file itself (the same regular file by
// any name), which writing would destroy. Throws kelvo::Error.
void CheckNotInput(const std::string& output, const std::string& input);

}  // namespace kelvo
