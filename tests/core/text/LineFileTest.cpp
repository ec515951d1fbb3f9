#include <gtest/gtest.h>

#include <algorithm>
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

// The lines that start above the blank or are blank, by the rule, one line
// at a time.
std::vector<std::size_t> MarginOrBlankOneByOne(const std::vector<std::string>& lines)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool blank = std::all_of(line.begin(), line.end(),
                                       [](char c) { return static_cast<unsigned char>(c) <= 32; });
        if (blank || static_cast<unsigned char>(line[0]) > 32) out.push_back(i);
    }
    return out;
}

// Random text of indented rows, keyword lines, blank lines with tabs and
// blanks, bytes above 127 and every kind of break, about `bytes` long.
std::string RandomText(unsigned seed, std::size_t bytes)
{
    const char* const breaks[] = {"\n", "\r\n", "\r"};
    const char* const pieces[] = {"  ", "x", "\t", "JOINT", " ", "\xC3\xA9", "=", "\x01"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < bytes) {
        for (std::size_t k = random() % 12; k > 0; --k) text += pieces[random() % 8];
        text += breaks[random() % 3];
    }
    if (seed % 2 == 1) text += pieces[random() % 8];  // a last line without a break
    return text;
}

TEST(SplitLines, ALargeTextIndexedInTwoPartsGivesTheSameLines)
{
    // Large enough to be indexed on two threads, cut after the first LF past
    // the middle: breaks of every kind fall around the cut.
    for (const unsigned seed : {1u, 2u, 3u}) {
        const std::string text = RandomText(seed, std::size_t{5} << 20);
        const std::vector<std::string> expected = LinesOneByOne(text);
        EXPECT_EQ(Lines(text), expected) << seed;
        EXPECT_EQ(SplitLines(text).MarginOrBlankLines(), MarginOrBlankOneByOne(expected)) << seed;
    }
    // No LF after the middle: one part.
    std::string crOnly(std::size_t{5} << 20, 'x');
    for (std::size_t i = 100; i < crOnly.size(); i += 100) crOnly[i] = '\r';
    EXPECT_EQ(Lines(crOnly), LinesOneByOne(crOnly));
}

TEST(SplitLines, LinesAtTheMarginOrBlankAreNotedInOrder)
{
    using V = std::vector<std::size_t>;
    const struct {
        const char* Text;
        V Lines;
    } cases[] = {
        {"", V{}},
        {"JOINT\r\n  1  X=0\r\n\r\nEND\r\n", V{0, 2, 3}},
        {"  \t \n  a\n\tb\nc", V{0, 3}},  // blanks and tabs only; a last line with no break
        {"\xEF\xBB\xBFJOINT\n \n", V{0, 1}},
        {"\xC3\xA9\n\x01\n \x7F", V{0, 1}},  // bytes above 127 are ink; 1 is not
        {"\r\r\n\n", V{0, 1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.Text).MarginOrBlankLines(), c.Lines) << c.Text;
}

// Every line, read block by block from `first` to the end.
std::vector<std::string> LinesByBlocks(const TextLines& lines, std::size_t first)
{
    std::vector<std::string> out;
    std::vector<char> buffer;
    for (std::size_t i = first; i < lines.size();) {
        const LineBlock block = lines.Block(i, lines.size(), buffer);
        EXPECT_EQ(block.First(), i);
        EXPECT_GT(block.End(), i);
        for (; i < block.End(); ++i) out.emplace_back(block[i]);
    }
    return out;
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

TEST_F(LineFileOnDisk, AFileReadInBlocksGivesTheLinesOfTheTextInMemory)
{
    // Lines longer than a block, a break split across blocks, and a file
    // large enough to be indexed in two parts, with and without a last break.
    std::string longLines = "a\r\n" + std::string(TextLines::kBlockBytes + 5, 'y') + "\r\nz\n";
    longLines += std::string(TextLines::kBlockBytes - 1, 'w') + "\r\nend";
    // A CR LF across the border of the index's 256 KiB reads, and a CR that
    // ends a line right before it.
    std::string acrossReads(std::size_t{256} << 10, 'v');
    acrossReads[(std::size_t{256} << 10) - 1] = '\r';
    acrossReads += "\nx\r";
    acrossReads[(std::size_t{256} << 10) - 9] = '\r';
    for (const std::string& text : {longLines, acrossReads, RandomText(4, std::size_t{5} << 20),
                                    RandomText(5, std::size_t{5} << 20)}) {
        const std::string path = (dir / "lines.s2k").string();
        WriteFileAtomically(path, text);
        const TextLines inMemory = SplitLines(text);
        const TextLines fromFile = LoadLines(path);
        std::vector<std::string> all;
        for (std::size_t i = 0; i < inMemory.size(); ++i) all.emplace_back(inMemory[i]);
        ASSERT_EQ(LinesOneByOne(text), all);
        EXPECT_EQ(LinesByBlocks(fromFile, 0), all);
        EXPECT_EQ(LinesByBlocks(inMemory, 0), all);
        const std::vector<std::string> tail(all.begin() + 1, all.end());
        EXPECT_EQ(LinesByBlocks(fromFile, 1), tail);
        EXPECT_EQ(fromFile.MarginOrBlankLines(), inMemory.MarginOrBlankLines());
    }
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
