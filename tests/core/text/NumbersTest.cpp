#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Error.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

TEST(ParseDouble, AcceptsDecimalNumbersWithOptionalExponent)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0.0},           {"12", 12.0},      {"-3.5", -3.5},
        {"+2.25", 2.25},      {"1.", 1.0},       {".5", 0.5},
        {"1E3", 1000.0},      {"2.5e-2", 0.025}, {"-1.5E+002", -150.0},
        {"0.000035", 3.5e-5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.value) << c.text;
}

TEST(ParseDouble, RejectsAnythingElseWithTheConversionMessage)
{
    for (const char* text : {"", "abc", " 1", "1 ", "1,5", "1e", "1e+", "--1", ".", "E5", "0x10",
                             "1.2.3", "inf", "nan", "1e999"}) {
        try {
            ParseDouble(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(ParseInt, AcceptsSigned32BitDecimals)
{
    EXPECT_EQ(ParseInt("0"), 0);
    EXPECT_EQ(ParseInt("+17"), 17);
    EXPECT_EQ(ParseInt("-42"), -42);
    EXPECT_EQ(ParseInt("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
}

TEST(ParseInt, RejectsNonIntegersAndOverflowWithTheConversionMessage)
{
    for (const char* text :
         {"", "D1", "1.0", "1e3", " 1", "-", "2147483648", "-2147483649", "99999999999999999999"}) {
        try {
            ParseInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(FormatE, GivesSignificantDigitsAndAtLeastThreeExponentDigits)
{
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {1234.56, 4, "1.235E+003"}, {0.0, 4, "0.000E+000"},          {-0.0, 4, "0.000E+000"},
        {25000, 4, "2.500E+004"},   {-0.00012346, 4, "-1.235E-004"}, {1e-120, 4, "1.000E-120"},
        {3.0, 5, "3.0000E+000"},    {0.2, 3, "2.00E-001"},           {-9.9996, 4, "-1.000E+001"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatE(c.value, c.digits), c.text) << c.value;
}

TEST(FormatFixed, RoundsToTheDecimalsAndNeverPrintsNegativeZero)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.0, 3, "1.000"},    {-1.2e-16, 3, "0.000"}, {-0.0004, 3, "0.000"}, {-0.0006, 3, "-0.001"},
        {-12.5, 2, "-12.50"}, {2.5, 0, "2"},          {3.5, 0, "4"},         {-0.4, 0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

// What a window shows it must read back as the same value.
TEST(FormatExact, AddsDigitsUntilTheTextReadsBackTheSameValue)
{
    const struct {
        double value;
        const char* e;
        const char* general;
    } cases[] = {
        {1.0, "1.00E+000", "1"},
        {0.05, "5.00E-002", "0.05"},
        {1234.5, "1.2345E+003", "1234.5"},
        {0.1 + 0.2, "3.0000000000000004E-001", "0.30000000000000004"},
        {-2.0 / 3, "-6.666666666666666E-001", "-0.6666666666666666"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatEExact(c.value, 3), c.e) << c.value;
        EXPECT_EQ(FormatGeneralExact(c.value), c.general) << c.value;
        EXPECT_EQ(ParseDouble(FormatEExact(c.value, 3)), c.value);
        EXPECT_EQ(ParseDouble(FormatGeneralExact(c.value)), c.value);
    }
}

TEST(FormatNumbers, RefuseValuesThatAreNotFinite)
{
    EXPECT_THROW(FormatE(std::numeric_limits<double>::infinity(), 4), Error);
    EXPECT_THROW(FormatFixed(std::nan(""), 3), Error);
}

}  // namespace
}  // namespace kelvo
