#include "core/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// Drops the sign of a printed value whose digits are all zero ("-0.000").
void DropSignOfZero(std::string& out, std::size_t start, std::size_t end)
{
    if (start >= out.size() || out[start] != '-') return;
    for (std::size_t i = start + 1; i < end; ++i)
        if (IsDigit(out[i]) && out[i] != '0') return;
    out.erase(start, 1);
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
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t expStart = i;
        i = SkipDigits(text, i);
        if (i == expStart) NotAFloat(text);
    }
    if (i != n) NotAFloat(text);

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

void AppendE(std::string& out, double value, int significant)
{
    CheckFinite(value);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                   significant > 1 ? significant - 1 : 0);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    const std::size_t start = out.size();
    out.append(text.substr(0, e));
    DropSignOfZero(out, start, out.size());
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int absExp = exponent < 0 ? -exponent : exponent;
    if (absExp < 100) out.push_back('0');
    if (absExp < 10) out.push_back('0');
    AppendInt(out, absExp);
}

std::string FormatE(double value, int significant)
{
    std::string out;
    AppendE(out, value, significant);
    return out;
}

void AppendFixed(std::string& out, double value, int decimals)
{
    CheckFinite(value);
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const std::size_t start = out.size();
    out.append(buf, res.ptr);
    DropSignOfZero(out, start, out.size());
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

void AppendInt(std::string& out, long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace kelvo
