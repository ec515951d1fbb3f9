#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

// Reads a whole input file: a regular file, or a pipe or device read to its
// end. A directory, a file that cannot be opened or read, or one larger than
// MaxInputBytes() is a kelvo::Error of one line naming the file and the
// reason: Cannot read file "PATH". REASON
std::string ReadWholeFile(const std::string& path);

// The most an input may hold: a quarter of the machine's memory, since the
// lines and the model built from them take several times the file's size.
std::uint64_t MaxInputBytes();

}  // namespace kelvo
