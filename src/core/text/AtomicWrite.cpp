#include "core/text/AtomicWrite.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/Error.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason)
{
    throw Error("Cannot write file \"" + SafeText(path, QuotedPathBytes) + "\". " + reason);
}

[[noreturn]] void FailErrno(const std::string& path, int error)
{
    Fail(path, std::strerror(error));
}

// Writes everything or gives the errno of the first failure (0 when done).
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// A character device or a FIFO takes the bytes where it is: replacing it
// by a regular file would break whatever it stands for (/dev/null).
void WriteThrough(const std::string& path, const PieceWriter& write)
{
    std::string bytes;
    write([&](std::string_view piece) { bytes.append(piece); });
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) FailErrno(path, errno);
    const int error = WriteAll(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closed != 0) FailErrno(path, error != 0 ? error : closed);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void ReplaceRegular(const std::string& path, const PieceWriter& write, mode_t mode)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + "." + name + ".kelvo-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) FailErrno(path, errno);
    int error = 0;
    try {
        write([&](std::string_view piece) {
            if (error == 0) error = WriteAll(fd, piece);
        });
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        FailErrno(path, error);
    }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    WriteFileAtomically(path, [&](const PieceSink& put) { put(bytes); });
}

void WriteFileAtomically(const std::string& path, const PieceWriter& write)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) FailErrno(path, errno);
        ReplaceRegular(path, write, NewFileMode());
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr),
                                                                 &std::free);
        if (!target)
            Fail(path, "It is a symbolic link to a file that cannot be reached: " +
                           std::string(std::strerror(errno)));
        WriteFileAtomically(target.get(), write);
        return;
    }
    if (S_ISREG(st.st_mode)) {
        ReplaceRegular(path, write, st.st_mode & 07777);
    } else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        WriteThrough(path, write);
    } else if (S_ISDIR(st.st_mode)) {
        FailErrno(path, EISDIR);
    } else {
        Fail(path, "It is a block device or a socket, not a file");
    }
}

void CheckNotInput(const std::string& output, const std::string& input)
{
    struct stat out {
    }, in{};
    if (::stat(output.c_str(), &out) != 0 || ::stat(input.c_str(), &in) != 0) return;
    // Only a regular file is destroyed by writing: a terminal may well be
    // both (kelvo tcl /dev/stdin -o /dev/stdout).
    if (S_ISREG(in.st_mode) && out.st_dev == in.st_dev && out.st_ino == in.st_ino)
        Fail(output,
             "It is the model file \"" + SafeText(input, QuotedPathBytes) + "\" being read");
}

}  // namespace kelvo
