#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/tcl/ScriptText.h"
#include "core/tcl/TclScript.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// A script that outgrows its space moves into larger blocks, across the size
// from which blocks lie in huge pages, and keeps every byte written so far;
// a list of lines gets the same lines.
std::string Shortest(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(ScriptText, GrowingKeepsWhatWasWritten)
{
    ScriptText text;
    std::vector<std::string> lines;
    TclScript toText(text);
    TclScript toLines(lines);
    std::string expected;
    for (int i = 0; i < 160000; ++i) {
        for (TclScript* out : {&toText, &toLines})
            out->Begin("node").Int(i).Num(i * 0.5).Num(-i / 8.0).Text(" ;").End();
        const std::string line =
            "node " + std::to_string(i) + " " + Shortest(i * 0.5) + " " + Shortest(-i / 8.0) + " ;";
        ASSERT_EQ(lines.back(), line);
        expected += line + "\r\n";
    }
    ASSERT_GT(text.size(), std::size_t{4} << 20);
    EXPECT_EQ(text.View(), expected);

    ScriptText moved = std::move(text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(moved.View(), expected);
}

}  // namespace
}  // namespace kelvo
