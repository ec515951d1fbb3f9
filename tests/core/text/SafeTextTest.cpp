/*
 * Checks SafeText: control bytes and 0x7F become \xHH, UTF-8 passes unchanged, and text over 60
 * bytes (or a given limit) is cut and ends in "...". Also checks that ParseDouble and ImportModel
 * quote bad values through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

TEST(SafeText, EscapesControlBytesAndCutsLongText)
{
    // The literals are split so an escape cannot take the next character with it: "\0" "7" stays a
    // NUL and a '7', and "\x7F" "d" does not become one hex escape. The explicit length 5 keeps
    // the embedded NUL in the string.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"C40X40", "C40X40"},
        {std::string("1.5\0"
                     "7",
                     5),
         "1.5\\x007"},
        {"a\r\nb\tc\x7F"
         "d\x1B[2J",
         "a\\x0D\\x0Ab\\x09c\\x7Fd\\x1B[2J"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // UTF-8 is left alone
        {std::string(60, '9'), std::string(60, '9')},
        {std::string(61, '9'), std::string(60, '9') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeText(c.text), c.shown);
    EXPECT_EQ(SafeText("abcdef", 3), "abc...");
}

// What the user sees of a value the import cannot read: one short line.
TEST(SafeText, ImportMessagesQuoteValuesSafely)
{
    // 50 million digits, yet the message shows only the first 60 and "...".
    const std::string digits(50'000'000, '7');
    try {
        ParseDouble(digits + "x");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(60, '7') + "...' is not a valid floating point value");
    }
    const std::string model(
        "JOINT\n  1  X=0  Y=0  Z=1\0"
        "5\n",
        27);
    try {
        ImportModel(SplitLines(model));
        ADD_FAILURE();
    } catch (const ImportError& e) {
        EXPECT_EQ(std::string(e.what()), "line 2: '1\\x005' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace kelvo
