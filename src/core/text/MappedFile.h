#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

// A regular file mapped read-only into memory, for reading here and there
// without a copy, and open for reading long runs of it into a buffer. Nullptr
// when the file is not a regular file, is empty or cannot be mapped: the
// caller reads it the ordinary way then, which also gives the usual messages.
class MappedFile {
public:
    static std::shared_ptr<const MappedFile> Map(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {data_, size_}; }
    // Copies bytes [from, from + count) to `out`. Every page of the mapping
    // that is read costs a fault, which on a virtual machine is dearer than
    // copying the page: a run read from start to end is copied instead. A
    // file that has shrunk since it was opened is an Error.
    void ReadAt(std::size_t from, std::size_t count, char* out) const;

private:
    MappedFile(const char* data, std::size_t size, int fd) : data_(data), size_(size), fd_(fd) {}
    const char* data_;
    std::size_t size_;
    int fd_;
};

}  // namespace kelvo
