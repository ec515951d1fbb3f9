/*
 * Checks WriteFileAtomically and CheckNotInput, each test in its own scratch folder from the
 * ScratchFolder fixture under the name AtomicWrite. A replaced regular file must keep its mode and
 * a new one takes the umask. A failed write, or a failed piece generator, must leave the old
 * content and no temporary file. Devices, FIFOs and symbolic links are written through. An output
 * that is the model file under another name is refused, and two concurrent writers must leave one
 * complete file. Others() counts every other entry in the folder, so a leftover temporary file
 * shows up as a count above the expected one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ScratchFolder.h"
#include "core/Error.h"
#include "core/text/AtomicWrite.h"
#include "core/text/InputFile.h"

namespace kelvo {
namespace {

using AtomicWrite = ScratchFolder;

// Uses lstat, not stat, so a symbolic link reports its own type; the link test needs this to see
// S_ISLNK. A failed call is reported and leaves st zeroed, so the result is then 0.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// Turns the outcome into a string: the Error's message, or "no error" on success. This lets the
// writer threads of the last test return a result that is checked after join.
std::string ErrorOf(const std::string& path, std::string_view bytes)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(AtomicWrite, AReplacedFileKeepsItsModeAndANewOneTakesTheUmasks)
{
    const std::string kept = Path("kept.tcl");
    WriteFileAtomically(kept, "old");
    // The second write must carry this 0640 over to the replacement, not fall back to the default
    // mode a new file would get.
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    WriteFileAtomically(kept, "new");
    EXPECT_EQ(ReadWholeFile(kept), "new");
    EXPECT_EQ(ModeOf(kept) & 07777, 0640u);

    // With umask 027 a new file gets 0666 & ~027 = 0640, which is the value checked below. The old
    // mask is restored at once so later tests are not affected.
    const mode_t mask = ::umask(027);
    const std::string fresh = Path("fresh.tcl");
    WriteFileAtomically(fresh, "x");
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh) & 07777, 0640u);
    EXPECT_EQ(Others("kept.tcl"), 1);  // fresh.tcl, and no temporary file
}

// A full disk, a quota, a file-size limit: the old file stays, no temporary
// file is left, and the message gives the system's reason.
TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    const std::string target = Path("out.tcl");
    WriteFileAtomically(target, "old script");
    ::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored first, so exceeding RLIMIT_FSIZE makes the write fail with "File too
    // large" instead of ending the process.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered, to 1000 bytes, so the 5000-byte write must fail part way.
    // The saved limit is restored before any check.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string says = ErrorOf(target, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(says, "Cannot write file \"" + target + "\". File too large");
    EXPECT_EQ(ReadWholeFile(target), "old script");
    EXPECT_EQ(Others("out.tcl"), 0);

    // A missing parent folder fails with the system's "No such file or directory".
    const std::string folder = Path("no-such-folder/x.tcl");
    EXPECT_EQ(ErrorOf(folder, "a"),
              "Cannot write file \"" + folder + "\". No such file or directory");
    // The scratch folder itself as the target gives "Is a directory".
    EXPECT_EQ(ErrorOf(dir.string(), "a"),
              "Cannot write file \"" + dir.string() + "\". Is a directory");
}

// A text made while it is written: its pieces make the file, and a failure
// in the making leaves the old file and no temporary one.
TEST_F(AtomicWrite, PiecesMadeWhileWritingMakeTheFileOrNothing)
{
    const std::string target = Path("out.tcl");
    WriteFileAtomically(target, "old script");
    // The callable form receives a PieceSink, and the file holds the pieces in call order.
    WriteFileAtomically(target, [](const PieceSink& put) {
        put("new ");
        put("script");
    });
    EXPECT_EQ(ReadWholeFile(target), "new script");
    // The callable throws after one piece. The Error passes out of WriteFileAtomically, and the
    // half-written text never replaces the file.
    EXPECT_THROW(WriteFileAtomically(target,
                                     [](const PieceSink& put) {
                                         put("half a script");
                                         throw Error("made no more");
                                     }),
                 Error);
    EXPECT_EQ(ReadWholeFile(target), "new script");
    EXPECT_EQ(Others("out.tcl"), 0);
}

// What is not a regular file is written through, never replaced.
TEST_F(AtomicWrite, DevicesFifosAndLinksAreWrittenThrough)
{
    // /dev/null must still be a character device afterwards, so it was written to, not renamed
    // over.
    WriteFileAtomically("/dev/null", "script");
    EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));

    const std::string fifo = Path("out.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    // Opening a FIFO blocks until both ends are open, so the reader runs on its own thread. `read`
    // is only looked at after join.
    std::thread reader([&] { read = ReadWholeFile(fifo); });
    WriteFileAtomically(fifo, "through the fifo");
    reader.join();
    EXPECT_EQ(read, "through the fifo");
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    const std::string target = Path("target.tcl"), link = Path("link.tcl");
    WriteFileAtomically(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    // The link target is relative, so it resolves inside the scratch folder. Writing through the
    // link must change only the target's content and keep the target's 0600.
    std::filesystem::create_symlink("target.tcl", link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    EXPECT_EQ(ReadWholeFile(target), "new");
    EXPECT_EQ(ModeOf(target) & 07777, 0600u);

    const std::string dangling = Path("dangling.tcl");
    // The dangling link's target folder does not exist, and the message adds the system's reason
    // after the link explanation.
    std::filesystem::create_symlink("nowhere/x.tcl", dangling);
    EXPECT_EQ(ErrorOf(dangling, "a"),
              "Cannot write file \"" + dangling +
                  "\". It is a symbolic link to a file that cannot be reached: No such file or "
                  "directory");
}

TEST_F(AtomicWrite, TheInputModelIsNoOutput)
{
    const std::string model = Path("m.s2k"), alias = Path("alias.s2k");
    WriteFileAtomically(model, "JOINT\n");
    std::filesystem::create_hard_link(model, alias);
    // Three spellings of the same file: the path itself, a hard link with another name, and a path
    // through "./". All must be refused, so the check cannot go by the path text alone. The
    // message quotes the output as given.
    for (const std::string& output : {model, alias, dir.string() + "/./m.s2k"}) {
        try {
            CheckNotInput(output, model);
            ADD_FAILURE() << output;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + output +
                                                 "\". It is the model file \"" + model +
                                                 "\" being read");
        }
    }
    // A path that does not exist yet passes the check.
    EXPECT_NO_THROW(CheckNotInput(Path("m.tcl"), model));
    EXPECT_EQ(ReadWholeFile(model), "JOINT\n");
}

// Two writers at once each finish with their own complete file in place for
// a moment; what stays is one of the two, never a mix, and nothing else.
TEST_F(AtomicWrite, TwoWritersAtOnceLeaveOneCompleteFile)
{
    const std::string target = Path("same.tcl");
    // Writes of several megabytes take long enough to overlap. The two lengths differ, so an
    // interleaved or truncated result cannot equal either one.
    const std::string a(4'000'000, 'a'), b(3'000'000, 'b');
    for (int round = 0; round < 10; ++round) {
        std::string errorA, errorB;
        std::thread first([&] { errorA = ErrorOf(target, a); });
        std::thread second([&] { errorB = ErrorOf(target, b); });
        first.join();
        second.join();
        EXPECT_EQ(errorA, "no error");
        EXPECT_EQ(errorB, "no error");
        const std::string result = ReadWholeFile(target);
        // Only the size is printed on failure, not megabytes of text.
        EXPECT_TRUE(result == a || result == b) << "round " << round << ": " << result.size();
        EXPECT_EQ(Others("same.tcl"), 0);
    }
}

}  // namespace
}  // namespace kelvo
