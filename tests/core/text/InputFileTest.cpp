/*
 * Checks ReadWholeFile, in a ScratchFolder fixture named InputFile: each unreadable path gives one
 * line naming it and the system's reason, and a FIFO is read to its end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ScratchFolder.h"
#include "core/Error.h"
#include "core/text/InputFile.h"

namespace kelvo {
namespace {

using InputFile = ScratchFolder;

// Returns the Error's message, or "no error" when the read succeeds.
std::string ErrorOf(const std::string& path)
{
    try {
        ReadWholeFile(path);
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(InputFile, WhatIsNotAReadableFileIsAOneLineErrorNamingIt)
{
    const std::string big = Path("big.s2k");
    {
        std::ofstream(big) << "JOINT\n";
    }
    // Sparse: a terabyte that takes no room on the disk.
    std::filesystem::resize_file(big, std::uint64_t{1} << 40);
    const std::string missing = Path("none.s2k");
    // A folder opens but fails on reading, hence "Cannot read". A missing file fails at opening,
    // hence "Cannot open". The sparse file has 1 << 40 = 1099511627776 bytes, above
    // MaxInputBytes(), so it is refused by its size.
    const struct {
        std::string path, says;
    } cases[] = {
        {dir.string(), "Cannot read file \"" + dir.string() + "\". Is a directory"},
        {missing, "Cannot open file \"" + missing + "\". No such file or directory"},
        {big, "Cannot read file \"" + big +
                  "\". It has 1099511627776 bytes, more than this machine can sensibly hold (" +
                  std::to_string(MaxInputBytes()) + " bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.path), c.says);
}

TEST_F(InputFile, AFileWithoutReadPermissionIsRefused)
{
    // The superuser ignores permission bits, so the refusal cannot be observed there.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    const std::string locked = Path("locked.s2k");
    std::ofstream(locked) << "JOINT\n";
    ::chmod(locked.c_str(), 0);
    EXPECT_EQ(ErrorOf(locked), "Cannot open file \"" + locked + "\". Permission denied");
}

// A model through a pipe (/dev/stdin, <(cat m.s2k)) is read to its end,
// however much more than one read it holds.
TEST_F(InputFile, APipeIsReadToItsEnd)
{
    std::string bytes(300000, 'x');
    // A newline every 13 bytes over 300000 bytes; the reader has to loop until end of file to get
    // it all.
    for (std::size_t i = 0; i < bytes.size(); i += 13) bytes[i] = '\n';
    const std::string fifo = Path("model.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer needs its own thread because opening a FIFO for writing blocks until the reader
    // opens it.
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << bytes; });
    const std::string read = ReadWholeFile(fifo);
    writer.join();
    EXPECT_EQ(read, bytes);
}

}  // namespace
}  // namespace kelvo
