#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "core/Error.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    const TextLines lines = SplitLines(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
    return out;
}

TEST(SplitLines, BreaksAtCrLfAndCrLfWithoutAddingAFinalEmptyLine)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines(""), V{});
    EXPECT_EQ(Lines("a"), V{"a"});
    EXPECT_EQ(Lines("a\n"), V{"a"});
    EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(Lines("a\rb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(Lines("a\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(Lines("a\n\n"), (V{"a", ""}));
    EXPECT_EQ(Lines("\r\n"), V{""});
    EXPECT_EQ(Lines("a\n\rb"), (V{"a", "", "b"}));  // LF then CR is two breaks
}

TEST(SplitLines, AByteOrderMarkIsSkippedOnlyAtTheStart)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("\xEF\xBB\xBFJOINT\r\nx"), (V{"JOINT", "x"}));
    EXPECT_EQ(Lines("\xEF\xBB\xBF"), V{});
    EXPECT_EQ(Lines("\xEF\xBB\xBF\n"), V{""});
    EXPECT_EQ(Lines("a\n\xEF\xBB\xBF"), (V{"a", "\xEF\xBB\xBF"}));
    EXPECT_EQ(Lines("\xEF\xBBJ"), V{"\xEF\xBBJ"});
}

// Lines by the rule, one byte at a time: LF, CR LF or a lone CR ends a line.
std::vector<std::string> LinesOneByOne(const std::string& text)
{
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

TEST(SplitLines, ALargeTextIndexedInTwoPartsGivesTheSameLines)
{
    // Large enough to be indexed on two threads, cut after the first LF past
    // the middle: breaks of every kind fall around the cut.
    const char* const breaks[] = {"\n", "\r\n", "\r"};
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::string text;
        while (text.size() < (std::size_t{5} << 20)) {
            text.append(random() % 40, 'x');
            text += breaks[random() % 3];
        }
        if (seed == 3) text.push_back('x');  // a last line without a break
        EXPECT_EQ(Lines(text), LinesOneByOne(text)) << seed;
    }
    // No LF after the middle: one part.
    std::string crOnly(std::size_t{5} << 20, 'x');
    for (std::size_t i = 100; i < crOnly.size(); i += 100) crOnly[i] = '\r';
    EXPECT_EQ(Lines(crOnly), LinesOneByOne(crOnly));
}

TEST(TextLines, ViewsStayValidWhenMovedOrCopied)
{
    TextLines original = SplitLines("short\nx");
    TextLines moved = std::move(original);
    const TextLines copy = moved;
    moved = TextLines{};
    EXPECT_EQ(copy[0], "short");
    EXPECT_EQ(copy[1], "x");
}

using LineFileOnDisk = ScratchFolder;

TEST_F(LineFileOnDisk, SavesEveryLineWithCrLfAndReadsItBack)
{
    const std::string path = (dir / "out.tcl").string();
    SaveLinesCrLf(path, {"wipe;", "", "model basic -ndm 3 -ndf 6;"});
    EXPECT_EQ(ReadWholeFile(path), "wipe;\r\n\r\nmodel basic -ndm 3 -ndf 6;\r\n");
    const TextLines back = LoadLines(path);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2], "model basic -ndm 3 -ndf 6;");
    // Only the target is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(LineFileOnDisk, ReadsFilesLargerThanOneReadAndRefusesFolders)
{
    std::string bytes(200000, 'x');
    for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i % 251);
    const std::string path = (dir / "big.bin").string();
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    try {
        ReadWholeFile(dir.string());
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read file \"" + dir.string() + "\". Is a directory");
    }
}

TEST_F(LineFileOnDisk, AMissingFileOrFolderIsAnErrorNamingIt)
{
    const std::string missing = (dir / "none.s2k").string();
    try {
        LoadLines(missing);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_THROW(SaveLinesCrLf((dir / "no-such-folder" / "x.tcl").string(), {"a"}), Error);
}

}  // namespace
}  // namespace kelvo
