/*
 * Checks number parsing (ParseDouble, ParseInt) and formatting (FormatE, FormatFixed, their exact
 * and for-people forms, AppendInt, WriteShortest). Results are compared with snprintf,
 * std::from_chars and std::to_chars, or with fixed tables. A rejected text throws Error with a
 * message quoting it, and the formatters refuse NaN and infinity.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/text/NumberWriters.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

TEST(ParseDouble, AcceptsDecimalNumbersWithOptionalExponent)
{
    // A leading '+' is allowed, either side of the point may be empty ("1.", ".5"), and the
    // exponent may have a sign and leading zeros.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0.0},           {"12", 12.0},      {"-3.5", -3.5},
        {"+2.25", 2.25},      {"1.", 1.0},       {".5", 0.5},
        {"1E3", 1000.0},      {"2.5e-2", 0.025}, {"-1.5E+002", -150.0},
        {"0.000035", 3.5e-5},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place; the test after this one demands exact
    // equality.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.value) << c.text;
}

// Short decimals take a quicker way through parsing and formatting; every
// way must give what the general conversion of the C library gives.
std::vector<double> ShortAndNearlyShortValues()
{
    // Values around the edges of the short paths: both sides of 15 digits, tiny and repeating
    // fractions, and halves at a rounding position.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e15,
                                  999999999999999.0,
                                  1e-300,
                                  0.1,
                                  0.3,
                                  2.0 / 3.0,
                                  0.0005,
                                  0.0015,
                                  12345.0,
                                  12355.0,
                                  99995.0,
                                  123456789012345.0,
                                  4503599627370497.0};
    // Digits beyond those asked for: zeros, others (a tie), and at 16 or 17
    // significant digits or 3 decimals of 1E14, the error of the short form.
    values.insert(values.end(), {123450000.0, -12340000.0, 100000000000000.0, 99999999999999.9,
                                 0.001, -0.0001, 0.00125});
    // A step of 7 from -20000 gives 5715 integers, each turned into five values. The last one, i *
    // 1000 + 5, makes ties. For example, i = 13 gives 13005, which at 4 significant digits lies
    // exactly halfway between 1.300E+04 and 1.301E+04, so FormatE must break the tie as snprintf
    // does.
    for (int i = -20000; i <= 20000; i += 7) {
        values.push_back(i);
        values.push_back(i / 10.0);
        values.push_back(i / 100.0);
        values.push_back(i / 1000.0);
        values.push_back(i * 1000.0 + 5);
    }
    return values;
}

TEST(ParseDouble, ShortDecimalsParseAsTheGeneralConversionDoes)
{
    for (const char* text : {"0.1", "0.3", "12.5", "-0.875", "123456789012345", "999999999999.999",
                             "1.00000000000001", "0.000000000000001", "-0", "7.", "+.25"}) {
        double expected = 0;
        // std::from_chars does not accept a leading '+', so it is skipped before the reference
        // conversion.
        const char* first = text + (text[0] == '+');
        std::from_chars(first, first + std::char_traits<char>::length(first), expected);
        const double parsed = ParseDouble(text);
        EXPECT_EQ(parsed, expected) << text;
        // EXPECT_EQ treats 0.0 and -0.0 as equal; signbit tells "-0" apart.
        EXPECT_EQ(std::signbit(parsed), std::signbit(expected)) << text;
    }
}

TEST(FormatE, AgreesWithTheCLibraryOnShortAndLongDecimals)
{
    for (const double v : ShortAndNearlyShortValues()) {
        for (const int significant : {1, 2, 4, 6, 15, 17}) {
            char buf[64];
            // The %E precision counts digits after the point, hence significant - 1.
            std::snprintf(buf, sizeof buf, "%.*E", significant - 1, v);
            std::string expected = buf;  // "1.235E+03": three exponent digits here
            const std::size_t e = expected.find('E');
            // snprintf writes at least two exponent digits. When there are exactly two ("E+03"), a
            // zero goes after the sign, so "1.235E+03" becomes "1.235E+003".
            if (expected.size() - e == 4)
                expected = expected.substr(0, e + 2) + "0" + expected.substr(e + 2);
            // A sign in front of an all-zero mantissa is dropped. For example, -0.0 gives
            // "-0.000E+00" from snprintf, and FormatE gives "0.000E+000".
            if (expected.starts_with("-") && FormatFixed(std::stod(expected), 0) == "0" &&
                expected.find_first_of("123456789") > e)
                expected.erase(0, 1);
            EXPECT_EQ(FormatE(v, significant), expected) << v << " " << significant;
        }
        for (const int decimals : {0, 1, 2, 3}) {
            char buf[400];
            std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
            std::string expected = buf;
            // Likewise, FormatFixed prints no "-0": -0.001 at 2 decimals is "-0.00" from snprintf
            // but "0.00" here.
            if (expected.starts_with("-") &&
                expected.find_first_of("123456789") == std::string::npos)
                expected.erase(0, 1);
            EXPECT_EQ(FormatFixed(v, decimals), expected) << v << " " << decimals;
        }
    }
}

TEST(ParseDouble, RejectsAnythingElseWithTheConversionMessage)
{
    // Rejected forms include blanks on either side, a comma, a bare exponent, hex, inf and nan,
    // and 1e999, which overflows a double.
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
    // "2147483648" and "-2147483649" are one past each end of int32, and a decimal point or
    // exponent makes a text no integer.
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
    // -0.0 prints without a sign. -9.9996 rounds to 10.00 at 4 digits, so the carry moves into the
    // exponent: "-1.000E+001".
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
    // -0.0006 rounds away from zero and keeps its sign, while -0.0004 rounds to zero and loses it.
    // The exact halves 2.5 and 3.5 go to the even neighbour: "2" and "4".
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
    // Both exact forms start from their short form (three decimals in E) and add digits only as
    // needed. 0.1 + 0.2 needs 17 significant digits before it reads back as the same double.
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

// People read "2.5e-4", not "2.50E-004" nor "0.00025000": digits rounded,
// trailing zeros dropped, an exponent only where zeros would pile up.
TEST(FormatForPeople, RoundsTrimsAndUsesShortExponentsOnlyAtTheEnds)
{
    // Rounding can carry a digit: -0.00099951 at 3 digits becomes "-0.001". Exponents are
    // lower-case, with no '+' and no padding.
    const struct {
        double value;
        int significant;
        const char* text;
    } cases[] = {
        {1.0, 6, "1"},
        {0.02, 6, "0.02"},
        {2.5e-4, 6, "2.5e-4"},
        {0.001, 6, "0.001"},
        {-0.00099951, 3, "-0.001"},
        {1234567.0, 6, "1234570"},
        {999999.0, 6, "999999"},
        {12345678.0, 6, "1.23457e7"},
        {-25000.0, 6, "-25000"},
        {-0.0, 6, "0"},
        {2.0 / 3, 4, "0.6667"},
        {1e-12, 6, "1e-12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatForPeople(c.value, c.significant), c.text) << c.value;
    // The call uses the default count of significant digits.
    EXPECT_THROW(FormatForPeople(std::nan("")), Error);
}

TEST(FormatForPeopleExact, TakesTheFewestDigitsThatReadBackTheSameValue)
{
    // Each text must read back exactly, and a capital 'E' must never appear, though "1e-4" may.
    for (const double v : {0.1, 1e-4, 0.1 + 0.2, -2.0 / 3, 200000.0, 1.5e-9, 123456789.0}) {
        const std::string text = FormatForPeopleExact(v);
        EXPECT_EQ(ParseDouble(text), v) << text;
        EXPECT_EQ(text.find('E'), std::string::npos) << text;
    }
    EXPECT_EQ(FormatForPeopleExact(0.1), "0.1");
    EXPECT_EQ(FormatForPeopleExact(1e-4), "1e-4");
    EXPECT_EQ(FormatForPeopleExact(0.1 + 0.2), "0.30000000000000004");
}

// Integers are written digit pair by digit pair after counting their digits:
// every count and both sides of each power of ten.
TEST(AppendInt, AgreesWithToCharsAtEveryDigitCount)
{
    // The minimum and maximum are added on their own, since negating the minimum overflows. The
    // loop stops once p passes max / 10, so the largest p is 1e17 and 10 * p - 1 stays below 1e18.
    std::vector<long long> values = {0, std::numeric_limits<long long>::min(),
                                     std::numeric_limits<long long>::max()};
    for (long long p = 1; p <= std::numeric_limits<long long>::max() / 10; p *= 10)
        for (const long long v : {p - 1, p, p + 1, 10 * p - 1})
            values.insert(values.end(), {v, -v});
    for (const long long v : values) {
        char digits[24];
        // 24 chars is enough for the 20 that the minimum takes.
        const auto res = std::to_chars(digits, digits + sizeof digits, v);
        std::string expected = "x", text = "x";  // appended, not written over
        expected.append(digits, res.ptr);
        AppendInt(text, v);
        EXPECT_EQ(text, expected) << v;
    }
}

// Infinity and NaN both throw rather than print.
TEST(FormatNumbers, RefuseValuesThatAreNotFinite)
{
    EXPECT_THROW(FormatE(std::numeric_limits<double>::infinity(), 4), Error);
    EXPECT_THROW(FormatFixed(std::nan(""), 3), Error);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// The script's numbers: the shortest text that reads back as the very value,
// so a storey at 103350 mm stays 103350 and a mass of 2.4e-9 keeps its digits.
TEST(WriteShortest, ReadsBackAsTheSameValue)
{
    // WriteShortest fills the caller's buffer of kMaxShortestChars and returns the end of what it
    // wrote. Its exponent form keeps a sign and two digits ("2.4e-09", "1e+300"), and -0.0 prints
    // as "0".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {103350.0, "103350"}, {3350.0, "3350"},
        {2.4e-9, "2.4e-09"},  {0.125, "0.125"},
        {-0.0, "0"},          {0.0, "0"},
        {-25.0, "-25"},       {0.1 + 0.2, "0.30000000000000004"},
        {1e300, "1e+300"},    {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
    };
    for (const auto& c : cases) {
        char buffer[kMaxShortestChars];
        const std::string text(buffer, WriteShortest(buffer, c.value));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ParseDouble(text), c.value);
    }
    char buffer[kMaxShortestChars];
    // NaN is refused here too.
    EXPECT_THROW(WriteShortest(buffer, std::nan("")), Error);
}

}  // namespace
}  // namespace kelvo
