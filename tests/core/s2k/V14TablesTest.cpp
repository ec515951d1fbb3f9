#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/s2k/RowLabels.h"
#include "core/s2k/TableReader.h"
#include "core/s2k/V14Tables.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

// A record as "line: key=value key=value ...", for comparing whole tables.
std::vector<std::string> Records(const V14Tables& tables, std::string_view name)
{
    std::vector<std::string> out;
    tables.ForEachRow(tables.Find(name), [&](const V14Row& row) {
        std::string text = std::to_string(row.Line + 1) + ":";
        for (const V14Pair& pair : row.Pairs)
            text.append(" ").append(pair.Key).append("=").append(pair.Value);
        out.push_back(text);
    });
    return out;
}

// Rows continued with " _" (onto a blank line too), an underscore that
// continues nothing, a row at the margin, a quoted value with blanks: each
// line break in turn, since a lone CR ends a line as well as LF does.
TEST(V14Tables, RowsAndTheirCountAgreeWhateverEndsTheLines)
{
    const std::vector<std::string> lines = {
        "File x.$2k was saved on m/d/yy",
        "TABLE:  \"A\"",
        "   Joint=1   Name=A_B   X=1 _",
        "      Y=2   Z=3",
        "   Joint=2   Note=\"two words\"   X=_",
        "Joint=3   X=4 _  ",
        "",
        "   Joint=4   X=5",
        "   Joint=5   X=6\t_",
        "   Y=7 _",
        "   Z=8",
        " ",
        "TABLE:  \"B\"",
        "   Frame=1 _",
        "   JointI=1",
        "END TABLE DATA",
    };
    const std::vector<std::string> a = {
        "3: Joint=1 Name=A_B X=1 Y=2 Z=3",
        "5: Joint=2 Note=two words X=_",
        "6: Joint=3 X=4",
        "8: Joint=4 X=5",
        "9: Joint=5 X=6 Y=7 Z=8",
    };
    const std::vector<std::string> b = {"14: Frame=1 JointI=1"};
    for (const std::string_view br : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& line : lines) text += line + std::string(br);
        const TextLines split = SplitLines(text);
        const V14Tables tables(split);
        ASSERT_EQ(tables.All().size(), 2U);
        EXPECT_EQ(tables.Find("A")->RecordCount, 5) << int(br[0]);
        EXPECT_EQ(tables.Find("A")->End, 11U) << int(br[0]);
        EXPECT_EQ(tables.Find("B")->RecordCount, 1) << int(br[0]);
        EXPECT_EQ(Records(tables, "A"), a) << int(br[0]);
        EXPECT_EQ(Records(tables, "B"), b) << int(br[0]);
    }
}

// A file whose last row has no line break, and a lone CR in the middle of a
// file of LF lines: the rows after it are still found on their own lines.
TEST(V14Tables, ALastLineWithoutABreakAndALoneCarriageReturn)
{
    const TextLines lines =
        SplitLines("TABLE:  \"A\"\n   Joint=1   X=1\r   Joint=2   X=2\n   Joint=3 _\n   X=3");
    const V14Tables tables(lines);
    EXPECT_EQ(tables.Find("A")->RecordCount, 3);
    EXPECT_EQ(Records(tables, "A"),
              (std::vector<std::string>{"2: Joint=1 X=1", "3: Joint=2 X=2", "4: Joint=3 X=3"}));
}

TEST(V14Tables, ABadPairNamesItsLine)
{
    const TextLines lines = SplitLines("TABLE:  \"A\"\n   Joint=1 _\n   X=1   Y\n");
    const V14Tables tables(lines);
    try {
        Records(tables, "A");
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_EQ(e.Line(), 3U);
        EXPECT_EQ(e.Message(), "'Y' is not a key=value pair");
    }
}

// Labels 1, 2, 3 ... on lines one after another keep nothing; from the first
// row that breaks either run the rows are stored. Every way gives the same
// labels, lines and lookups.
TEST(RowLabels, LabelsAndLinesWhetherOrNotTheyRunInOrder)
{
    struct Case {
        const char* What;
        std::vector<std::string> Labels;
        std::vector<std::size_t> Lines;
    };
    const Case cases[] = {
        {"numbers on following lines", {"1", "2", "3", "4"}, {7, 8, 9, 10}},
        {"a gap in the lines", {"1", "2", "3", "4"}, {7, 8, 10, 11}},
        {"a label out of turn", {"1", "2", "7", "4"}, {7, 8, 9, 10}},
        {"names", {"A", "B", "2", "1"}, {3, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        RowLabels labels("T");
        labels.Reserve(static_cast<long long>(c.Labels.size()));
        for (std::size_t k = 0; k < c.Labels.size(); ++k) labels.Add(c.Labels[k], c.Lines[k]);
        labels.Finish("joint");
        ASSERT_EQ(labels.Count(), 4) << c.What;
        for (std::int32_t row = 1; row <= 4; ++row) {
            const auto k = static_cast<std::size_t>(row - 1);
            EXPECT_EQ(labels.LabelOf(row), c.Labels[k]) << c.What << " row " << row;
            EXPECT_EQ(labels.LineOf(row), c.Lines[k]) << c.What << " row " << row;
            EXPECT_EQ(labels.Require(c.Labels[k], "joint"), row) << c.What;
        }
        EXPECT_THROW(labels.Require("5", "joint"), Error) << c.What;
    }
}

TEST(RowLabels, ALabelGivenTwiceNamesBothLines)
{
    struct Case {
        std::vector<std::string> Labels;
        std::string Message;
    };
    const Case cases[] = {
        {{"1", "2", "3", "2"}, "line 14: frame '2' is already the label of line 12"},
        {{"A", "B", "A", "C"}, "line 13: frame 'A' is already the label of line 11"},
    };
    for (const Case& c : cases) {
        RowLabels labels("T");
        for (std::size_t k = 0; k < c.Labels.size(); ++k) labels.Add(c.Labels[k], 10 + k);
        try {
            labels.Finish("frame");
            ADD_FAILURE() << c.Message;
        } catch (const ImportError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

// A few names are compared one by one, more are hashed: both ways number
// them alike and keep the first of a name given twice.
TEST(NameTable, NumbersNamesInOrderFewOrMany)
{
    for (const int count : {1, 3, 8, 9, 40}) {
        std::vector<std::string> names;
        for (int k = 0; k < count; ++k)
            names.push_back(std::string("S").append(std::to_string(k * 7)));
        NameTable table;
        for (const std::string& name : names) EXPECT_TRUE(table.Add(name));
        EXPECT_FALSE(table.Add(names.front())) << count;
        ASSERT_EQ(table.Count(), count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(table.Find(names[static_cast<std::size_t>(k)]), k + 1) << count;
            EXPECT_EQ(table.NameOf(k + 1), names[static_cast<std::size_t>(k)]) << count;
        }
        EXPECT_EQ(table.Find("S1"), 0) << count;
        EXPECT_THROW(table.Require("S1", "section", "T"), Error) << count;
    }
}

}  // namespace
}  // namespace kelvo
