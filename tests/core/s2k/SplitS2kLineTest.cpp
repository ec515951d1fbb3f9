#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// The rule looked at one character at a time, as a reference for the
// splitter, which visits 16 bytes at a time.
std::vector<std::string> SplitOneByOne(const std::string& s)
{
    auto separator = [](char c) { return c == ' ' || c == '=' || c == ',' || c == '"'; };
    auto trim = [](std::string f) {
        while (!f.empty() && static_cast<unsigned char>(f.back()) <= 32) f.pop_back();
        std::size_t b = 0;
        while (b < f.size() && static_cast<unsigned char>(f[b]) <= 32) ++b;
        return f.substr(b);
    };
    std::vector<std::string> fields;
    std::size_t separators = 0, last = 0;
    auto separate = [&](std::size_t p) {
        if (separators >= 2) fields.push_back(trim(s.substr(last, p - last - 1)));
        last = p;
        ++separators;
    };
    for (std::size_t p = 0; p <= s.size(); ++p) {
        const char c = s[p == 0 ? 0 : p - 1];
        if (!s.empty() && separator(c) && (c != ' ' || separators == 0 || last + 1 != p))
            separate(p);
    }
    separate(s.size() + 1);
    return fields;
}

TEST(SplitS2kLine, AgreesWithTheOneByOneRuleAcrossBlockBordersAndStopsAtMaxFields)
{
    std::mt19937 random(7);
    const std::string alphabet = "  ==,\"A1\t";
    for (int n = 0; n < 20000; ++n) {
        std::string line(random() % 200, ' ');
        for (char& c : line) c = alphabet[random() % alphabet.size()];
        const std::vector<std::string> expected = SplitOneByOne(line);
        S2kFields fields;
        SplitS2kLine(line, fields);
        ASSERT_EQ(fields.size(), expected.size()) << '[' << line << ']';
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(fields[i], expected[i]) << '[' << line << "] field " << i;
        const std::size_t most = random() % 4 + 1;
        SplitS2kLine(line, fields, most);
        ASSERT_EQ(fields.size(), std::min(most, expected.size())) << '[' << line << ']';
        for (std::size_t i = 0; i < fields.size(); ++i) ASSERT_EQ(fields[i], expected[i]);
    }
}

}  // namespace
}  // namespace kelvo
