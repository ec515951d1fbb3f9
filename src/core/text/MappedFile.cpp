#include "core/text/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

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
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    ::madvise(data, static_cast<std::size_t>(st.st_size), MADV_SEQUENTIAL);
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const char*>(data), static_cast<std::size_t>(st.st_size)));
}

MappedFile::~MappedFile()
{
    ::munmap(const_cast<char*>(data_), size_);
}

void MappedFile::Release(std::size_t from, std::size_t to) const
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t base = reinterpret_cast<std::uintptr_t>(data_);
    const std::size_t first = (base + from + page - 1) / page * page;
    const std::size_t last = (base + std::min(to, size_)) / page * page;
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void MappedFile::Populate(std::size_t from, std::size_t to) const
{
#if defined(MADV_POPULATE_READ)
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t base = reinterpret_cast<std::uintptr_t>(data_);
    const std::size_t first = (base + from) / page * page;
    const std::size_t last = base + std::min(to, size_);
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_READ);
#else
    (void)from, (void)to;
#endif
}

}  // namespace kelvo
