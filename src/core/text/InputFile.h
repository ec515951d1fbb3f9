#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

// Reads a whole input file: a regular file, or a pipe or device read to its
// end. A directory, a file that cannot be opened or read, or one larger than
// MaxInputBytes() is a kelvo::Error of one line naming the file and the
// reason: Cannot read file "PATH". REASON
std::string ReadWholeFile(const std::string& path);

// Reads a small file that is found by its name beside another: only a
// regular file (a link to one is followed) of at most `maxBytes`, so that a
// pipe cannot hold the program up nor a device feed it without end. Errors
// as ReadWholeFile.
std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// The most an input may hold: a quarter of the machine's memory, since the
// lines and the model built from them take several times the file's size.
std::uint64_t MaxInputBytes();

}  // namespace kelvo
