#include "core/text/Numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/Error.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view s, std::size_t i)
{
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

[[noreturn]] void NotAFloat(std::string_view text)
{
    throw Error("'" + SafeText(text) + "' is not a valid floating point value");
}

[[noreturn]] void NotAnInt(std::string_view text)
{
    throw Error("'" + SafeText(text) + "' is not a valid integer value");
}

void CheckFinite(double value)
{
    if (!std::isfinite(value)) throw Error("Invalid floating point operation");
}

// Drops the sign of a printed value whose digits are all zero ("-0.000"):
// gives the new end of the text [first, last).
char* DropSignOfZero(char* first, char* last)
{
    if (first == last || *first != '-') return last;
    for (const char* c = first + 1; c != last; ++c)
        if (IsDigit(*c) && *c != '0') return last;
    std::memmove(first, first + 1, static_cast<std::size_t>(last - first - 1));
    return last - 1;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr std::uint64_t kWholePowersOfTen[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL,
                                               1000000000000000000ULL,
                                               10000000000000000000ULL};

// 2^52: digits printed from a short decimal stay below it.
constexpr std::uint64_t kLargestExactDigits = std::uint64_t{1} << 52;

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the lowest `count` decimal digits of m at `at`, leading zeros
// included, and gives the end.
char* WriteDigits(char* at, std::uint64_t m, int count)
{
    char* const end = at + count;
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (m % 100), 2);
        m /= 100;
    }
    if (count == 1) *--p = static_cast<char>('0' + m % 10);
    return end;
}

// How many decimal digits m has (1 for 0): its bits times log10(2) is that
// or one more. Setting the lowest bit changes no count and makes 0 a 1.
int DigitCount(std::uint64_t m)
{
    m |= 1;
    const int guess = (std::bit_width(m) * 1233) >> 12;
    return guess + 1 - (m < kWholePowersOfTen[guess]);
}

// "E+003": the sign and three digits, which hold any double's exponent.
char* WriteExponent(char* at, int exponent)
{
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    return WriteDigits(at, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), 3);
}

// Most values in a script are short decimals (6000, 12.5, 0, -1). When
// value x 10^k (k up to 3) comes out as a whole number m, the value lies
// within m x 2^-53 / 10^k of m / 10^k, and when m has no more digits than
// are asked for, that decimal is what correct rounding prints too, as long
// as that error stays below half a unit of the last digit printed: the
// digits printed, as one whole number, below 2^52 (so at most 15
// significant digits). Gives m and k, or false for values that need the
// general formatting.
bool ShortDecimal(double value, std::uint64_t& m, int& k)
{
    for (k = 0; k <= 3; ++k) {
        const double scaled = std::fabs(value * kPowersOfTen[k]);
        if (!(scaled < 1e15)) return false;
        if (scaled == std::trunc(scaled)) {
            m = static_cast<std::uint64_t>(scaled);
            return true;
        }
    }
    return false;
}

// "%0.4E" of a short decimal, when it fits the digits asked for: gives the
// end, or nullptr (and writes nothing) for the general formatting.
char* WriteShortE(char* at, double value, int significant)
{
    std::uint64_t m = 0;
    int k = 0;
    if (significant < 1 || significant > 15 || !ShortDecimal(value, m, k)) return nullptr;
    int exponent = 0;
    std::uint64_t shown = 0;  // the `significant` digits, as one whole number
    if (m != 0) {
        const int n = DigitCount(m);
        if (n > significant) {
            // Only trailing zeros may be left out.
            const std::uint64_t dropped = kWholePowersOfTen[n - significant];
            if (m % dropped != 0) return nullptr;
            shown = m / dropped;
        } else {
            shown = m * kWholePowersOfTen[significant - n];
        }
        exponent = n - 1 - k;
        if (value < 0) *at++ = '-';
    }
    if (significant == 1) {
        *at++ = static_cast<char>('0' + shown);
    } else {
        // The digits one place on, then the first moved before the point.
        WriteDigits(at + 1, shown, significant);
        at[0] = at[1];
        at[1] = '.';
        at += significant + 1;
    }
    return WriteExponent(at, exponent);
}

// Fixed with up to 3 decimals of a short decimal that has no more: gives the
// end, or nullptr (and writes nothing) for the general formatting.
char* WriteShortFixed(char* at, double value, int decimals)
{
    std::uint64_t m = 0;
    int k = 0;
    if (decimals < 0 || decimals > 3 || !ShortDecimal(value, m, k) || k > decimals) return nullptr;
    m *= kWholePowersOfTen[decimals - k];
    if (m >= kLargestExactDigits) return nullptr;
    const std::uint64_t scale = kWholePowersOfTen[decimals];
    if (m != 0 && value < 0) *at++ = '-';
    at = WriteDigits(at, m / scale, DigitCount(m / scale));
    if (decimals == 0) return at;
    *at++ = '.';
    return WriteDigits(at, m % scale, decimals);
}

}  // namespace

double ParseDouble(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t intStart = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - intStart;
    if (i < n && text[i] == '.') {
        const std::size_t fracStart = ++i;
        i = SkipDigits(text, i);
        digits += i - fracStart;
    }
    if (digits == 0) NotAFloat(text);
    const bool exponent = i < n && (text[i] == 'E' || text[i] == 'e');
    if (exponent) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t expStart = i;
        i = SkipDigits(text, i);
        if (i == expStart) NotAFloat(text);
    }
    if (i != n) NotAFloat(text);

    // Up to 15 digits without an exponent: the digits as a whole number are
    // exact, and so is a power of ten up to 1E22, so one division gives the
    // correctly rounded value, the same as from_chars.
    if (!exponent && digits <= 15) {
        std::int64_t whole = 0;
        std::size_t fraction = 0;
        bool inFraction = false;
        for (std::size_t k = intStart; k < n; ++k) {
            if (text[k] == '.') {
                inFraction = true;
                continue;
            }
            whole = whole * 10 + (text[k] - '0');
            fraction += inFraction;
        }
        const double value = static_cast<double>(whole) / kPowersOfTen[fraction];
        return text[0] == '-' ? -value : value;
    }

    // from_chars takes no leading '+'.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, text.data() + n, value);
    if (ec != std::errc() || ptr != text.data() + n || !std::isfinite(value)) NotAFloat(text);
    return value;
}

std::int32_t ParseInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size() || SkipDigits(text, i) != text.size()) NotAnInt(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) NotAnInt(text);
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) NotAnInt(text);
    return static_cast<std::int32_t>(value);
}

char* WriteE(char* at, double value, int significant)
{
    CheckFinite(value);
    if (char* end = WriteShortE(at, value, significant)) return end;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                   significant > 1 ? significant - 1 : 0);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    std::memcpy(at, buf, e);
    at = DropSignOfZero(at, at + e);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    return WriteExponent(at, exponent);
}

void AppendE(std::string& out, double value, int significant)
{
    char buf[kMaxEChars];
    out.append(buf, WriteE(buf, value, significant));
}

std::string FormatE(double value, int significant)
{
    std::string out;
    AppendE(out, value, significant);
    return out;
}

char* WriteFixed(char* at, double value, int decimals)
{
    CheckFinite(value);
    if (char* end = WriteShortFixed(at, value, decimals)) return end;
    const auto res =
        std::to_chars(at, at + MaxFixedChars(decimals), value, std::chars_format::fixed, decimals);
    return DropSignOfZero(at, res.ptr);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    const std::size_t start = out.size();
    out.resize(start + MaxFixedChars(decimals));
    char* const at = out.data() + start;
    out.resize(start + static_cast<std::size_t>(WriteFixed(at, value, decimals) - at));
}

std::string FormatFixed(double value, int decimals)
{
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

std::string FormatGeneral(double value)
{
    return FormatSignificant(value, 15);
}

std::string FormatSignificant(double value, int significant)
{
    CheckFinite(value);
    if (value == 0) return "0";
    char buf[64];
    const int precision = std::clamp(significant, 1, 17) - 1;
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    std::string digits;  // significant digits without trailing zeros
    for (const char c : text.substr(0, e))
        if (IsDigit(c)) digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += 'E';
        AppendInt(out, exponent);
    } else if (exponent < 0) {
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits).append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole).append(".").append(digits, whole);
        }
    }
    return out;
}

namespace {

template <class Format>
std::string ShortestExact(double value, int from, Format format)
{
    std::string text;
    for (int digits = from; digits <= 17; ++digits) {
        text = format(value, digits);
        if (ParseDouble(text) == value) break;
    }
    return text;
}

}  // namespace

std::string FormatGeneralExact(double value)
{
    return ShortestExact(value, 15, FormatSignificant);
}

std::string FormatEExact(double value, int significant)
{
    return ShortestExact(value, std::clamp(significant, 1, 17), FormatE);
}

char* WriteInt(char* at, long long value)
{
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *at++ = '-';
        magnitude = 0 - magnitude;
    }
    return WriteDigits(at, magnitude, DigitCount(magnitude));
}

void AppendInt(std::string& out, long long value)
{
    char buf[kMaxIntChars];
    out.append(buf, WriteInt(buf, value));
}

}  // namespace kelvo
