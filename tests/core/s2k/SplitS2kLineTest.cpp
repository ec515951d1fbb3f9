#include <gtest/gtest.h>

#include "S2kTestText.h"
#include "core/s2k/S2kTable.h"

namespace kelvo {
namespace {

// Fields are joined with "|", an empty field shown as "()".
std::string Split(std::string_view dotted)
{
    const std::string line = test::Undot(dotted);
    S2kFields fields;
    SplitS2kLine(line, fields);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) joined += '|';
        joined += fields[i].empty() ? std::string("()") : std::string(fields[i]);
    }
    return joined;
}

TEST(SplitS2kLine, WorkedExamples)
{
    const struct {
        const char* line;
        const char* fields;
    } cases[] = {
        {"··1··X=0··Y=0··Z=0", "1|X|0|Y|0|Z|0"},
        {"··ADD=1··DOF=U1,U2,U3,R1,R2,R3", "ADD|1|DOF|U1|U2|U3|R1|R2|R3"},
        {"····ADD=5", "()|ADD|5"},
        {"······ADD=3··UX=10", "()|()|ADD|3|UX|10"},
        {"··A·=5", "A|()|5"},
        {"··A=·5", "A|5"},
        {"··A=··5", "A|()|5"},
        {"··A···B", "A|()|B"},
        {"·1··X=0", "X|0"},
        {"··a=1··b=2··c=3··d=4,5", "a|1|b|2|c|3|d|4|5"},
        // A quoted blank separates, and a closing quote at the end leaves an empty last field.
        {"··NAME=\"C·1\"", "NAME|()|C|1|()"},
        // Quotes add an empty field before and after the quoted word.
        {"··key=W1··key=CONC··key=\"Shell\"··key=0.3", "key|W1|key|CONC|key|()|Shell|()|key|0.3"},
        {"", ""},
        {"··", "()"},
        // Tabs are not separators; they are trimmed from the ends of a field only.
        {"··A\tB··C", "A\tB|C"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.fields) << c.line;
}

TEST(SplitS2kLine, LeadingBlanksDecideWhereTheFirstWordLands)
{
    const struct {
        const char* line;
        const char* fields;
    } cases[] = {
        {"ONE··TWO··THREE", "THREE"},  // no indent: the first two words are lost
        {"·ONE··TWO", "TWO"},         {"··ONE··TWO", "ONE|TWO"}, {"···ONE··TWO", "ONE|TWO"},
        {"····ONE", "()|ONE"},        {"·····ONE", "()|ONE"},    {"······ONE", "()|()|ONE"},
        {"·······ONE", "()|()|ONE"},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.fields) << c.line;
}

TEST(SplitS2kLine, ReadingPastTheLastFieldGivesEmptyFieldsAndLongRowsKeepEveryField)
{
    S2kFields fields;
    std::string line = " ";
    for (int i = 0; i < 100; ++i) line += " k=" + std::to_string(i);
    SplitS2kLine(line, fields);
    ASSERT_EQ(fields.size(), 200u);
    EXPECT_EQ(fields[199], "99");
    EXPECT_EQ(fields[200], "");
    EXPECT_EQ(fields[100000], "");
}

}  // namespace
}  // namespace kelvo
