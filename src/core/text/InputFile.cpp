#include "core/text/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Error.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int Fd;
    ~Descriptor()
    {
        if (Fd >= 0) ::close(Fd);
    }
};

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason)
{
    throw Error(std::string(what) + " \"" + SafeText(path, QuotedPathBytes) + "\". " + reason);
}

// `size` 0: a stream that went on past the limit.
std::string TooLarge(std::uint64_t size, std::uint64_t most)
{
    const std::string limit = std::to_string(most) + " bytes";
    if (size == 0) return "It goes on past " + limit + ", more than this machine can sensibly hold";
    return "It has " + std::to_string(size) + " bytes, more than this machine can sensibly hold (" +
           limit + ")";
}

// Reads up to `limit` bytes and one more, to tell whether there were more.
std::string ReadUpTo(int fd, const std::string& path, std::uint64_t limit, std::size_t start)
{
    std::string bytes(start, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit) Fail("Cannot read file", path, TooLarge(0, limit));
            bytes.resize(std::min<std::uint64_t>(2 * bytes.size(), limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read file", path, std::strerror(errno));
        }
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

}  // namespace

std::uint64_t MaxInputBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return std::uint64_t{1} << 31;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 4;
}

std::string ReadWholeFile(const std::string& path)
{
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.Fd < 0) Fail("Cannot open file", path, std::strerror(errno));
    struct stat st {};
    if (::fstat(file.Fd, &st) != 0) Fail("Cannot read file", path, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) Fail("Cannot read file", path, std::strerror(EISDIR));
    const std::uint64_t limit = MaxInputBytes();
    // A regular file's size is known; a pipe or a device is read to its end.
    const bool regular = S_ISREG(st.st_mode);
    if (regular && static_cast<std::uint64_t>(st.st_size) > limit)
        Fail("Cannot read file", path, TooLarge(static_cast<std::uint64_t>(st.st_size), limit));
    return ReadUpTo(file.Fd, path, limit,
                    regular ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
}

std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    // Without O_NONBLOCK the open of a pipe waits for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.Fd < 0) Fail("Cannot open file", path, std::strerror(errno));
    struct stat st {};
    if (::fstat(file.Fd, &st) != 0) Fail("Cannot read file", path, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        Fail("Cannot read file", path,
             S_ISDIR(st.st_mode) ? std::strerror(EISDIR)
                                 : "It is not a regular file (a pipe, a device or a socket)");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes)
        Fail("Cannot read file", path,
             "It has " + std::to_string(size) + " bytes, more than the " +
                 std::to_string(maxBytes) + " such a file may hold");
    return ReadUpTo(file.Fd, path, maxBytes, static_cast<std::size_t>(size) + 1);
}

}  // namespace kelvo
