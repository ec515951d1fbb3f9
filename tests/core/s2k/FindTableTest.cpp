#include <gtest/gtest.h>

#include "S2kTestText.h"
#include "core/s2k/S2kTable.h"

namespace kelvo {
namespace {

using test::S2k;

TEST(FindTable, RowsRunFromTheKeywordLineToTheFirstBlankLine)
{
    const TextLines lines = S2k({"title", "JOINT", "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0",
                                 " \t ", "FRAME", "··1··J=1,2"});
    const TableRange joint = FindTable(lines, "JOINT");
    EXPECT_TRUE(joint.Found);
    EXPECT_EQ(joint.Head, 1u);
    EXPECT_EQ(joint.End, 4u);  // a line of blanks and tabs is blank
    EXPECT_EQ(joint.RowCount(), 2);

    // The last table needs no blank line after it: it ends with the file.
    const TableRange frame = FindTable(lines, "FRAME");
    EXPECT_EQ(frame.RowCount(), 1);
    EXPECT_EQ(frame.End, lines.size());
}

TEST(FindTable, TheKeywordMustBeTheWholeLineExactly)
{
    const TextLines lines =
        S2k({"JOINT·", "joint", "FRAME SECTION", "··1", "", "SHELL SECTION", ""});
    EXPECT_FALSE(FindTable(lines, "JOINT").Found);
    EXPECT_FALSE(FindTable(lines, "FRAME").Found);
    EXPECT_FALSE(FindTable(lines, "SHELL").Found);
    EXPECT_EQ(FindTable(lines, "FRAME SECTION").RowCount(), 1);
    EXPECT_EQ(FindTable(lines, "SHELL SECTION").RowCount(), 0);
    EXPECT_EQ(FindTable(lines, "LOAD").RowCount(), 0);  // absent
}

TEST(FindTable, AKeywordOnTheFirstLineIsFound)
{
    const TableRange load = FindTable(S2k({"LOAD", "··NAME=DEAD", ""}), "LOAD");
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.RowCount(), 1);
}

TEST(FindTable, ARepeatedKeywordTakesTheLastKeywordAndTheFirstEnd)
{
    // Without a blank line between, the rows after the second keyword are read.
    EXPECT_EQ(FindTable(S2k({"MASS", "··a", "MASS", "··b", "··c", ""}), "MASS").RowCount(), 2);
    // With one between, the range is negative.
    const TableRange twice = FindTable(S2k({"MASS", "··a", "", "MASS", "··b", ""}), "MASS");
    EXPECT_EQ(twice.Head, 3u);
    EXPECT_EQ(twice.RowCount(), -2);
}

}  // namespace
}  // namespace kelvo
