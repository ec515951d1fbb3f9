#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

// A regular file mapped read-only into memory, so that reading a large model
// copies nothing. Nullptr when the file is not a regular file, is empty or
// cannot be mapped: the caller reads it the ordinary way then, which also
// gives the usual messages.
class MappedFile {
public:
    static std::shared_ptr<const MappedFile> Map(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {data_, size_}; }
    // Gives the pages that lie wholly inside [from, to) back to the system.
    // The bytes stay readable: a later read brings them in again from the
    // page cache.
    void Release(std::size_t from, std::size_t to) const;
    // Maps the pages of [from, to) in one call, ahead of reading them: far
    // cheaper than a fault every few pages. Only a hint.
    void Populate(std::size_t from, std::size_t to) const;

private:
    MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}
    const char* data_;
    std::size_t size_;
};

}  // namespace kelvo
