#include "core/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/Error.h"
#include "core/text/NumberWriters.h"
#include "core/text/SafeText.h"

namespace kelvo {
using number_writing::kPowersOfTen;
using number_writing::WriteExponent;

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

namespace number_writing {

char* WriteGeneralE(char* at, double value, int significant)
{
    CheckFinite(value);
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

char* WriteGeneralFixed(char* at, double value, int decimals)
{
    CheckFinite(value);
    const auto res =
        std::to_chars(at, at + MaxFixedChars(decimals), value, std::chars_format::fixed, decimals);
    return DropSignOfZero(at, res.ptr);
}

}  // namespace number_writing

char* WriteShortest(char* at, double value)
{
    CheckFinite(value);
    if (value == 0.0) {
        *at = '0';
        return at + 1;
    }
    return std::to_chars(at, at + kMaxShortestChars, value).ptr;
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

namespace {

// `significant` digits, in exponent form (`mark` before the exponent) below
// 10^low or from 10^high on.
std::string Significant(double value, int significant, int low, int high, char mark)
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
    if (exponent >= high || exponent < low) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += mark;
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

}  // namespace

std::string FormatSignificant(double value, int significant)
{
    return Significant(value, significant, -5, 15, 'E');
}

std::string FormatForPeople(double value, int significant)
{
    // Beyond these a row of zeros is harder to read than an exponent.
    return Significant(value, significant, -3, 7, 'e');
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

std::string FormatForPeopleExact(double value)
{
    return ShortestExact(value, 1, FormatForPeople);
}

std::string FormatShortest(double value)
{
    char buffer[kMaxShortestChars];
    return std::string(buffer, WriteShortest(buffer, value));
}

std::string FormatEExact(double value, int significant)
{
    return ShortestExact(value, std::clamp(significant, 1, 17), FormatE);
}

void AppendInt(std::string& out, long long value)
{
    char buf[kMaxIntChars];
    out.append(buf, WriteInt(buf, value));
}

}  // namespace kelvo
