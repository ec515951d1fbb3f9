#include "core/text/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/Error.h"
#include "core/text/InputFile.h"

namespace kelvo {

std::shared_ptr<const MappedFile> MappedFile::Map(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    // A file too large to import is left to the ordinary read, which says so.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::uint64_t>(st.st_size) <= MaxInputBytes())
        data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const char*>(data), static_cast<std::size_t>(st.st_size), fd));
}

MappedFile::~MappedFile()
{
    ::munmap(const_cast<char*>(data_), size_);
    ::close(fd_);
}

void MappedFile::ReadAt(std::size_t from, std::size_t count, char* out) const
{
    while (count > 0) {
        const ::ssize_t got = ::pread(fd_, out, count, static_cast<::off_t>(from));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            throw Error(got < 0 ? std::string("Cannot read the model file. ") + std::strerror(errno)
                                : std::string("The model file became shorter while it was read"));
        out += got;
        from += static_cast<std::size_t>(got);
        count -= static_cast<std::size_t>(got);
    }
}

}  // namespace kelvo
