#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kelvo {

// The number formats of Numbers.h written at `at` into space the caller
// holds, giving the end of what was written: at most kMaxEChars
// (significant up to 50), MaxFixedChars(decimals) and kMaxIntChars bytes.
// They are inline, so that a script line formats its numbers without a call
// for the short decimals that most of them are; the rest goes the general
// way in Numbers.cpp. A value that is not finite throws as in Numbers.h.
inline constexpr std::size_t kMaxEChars = 72;
inline constexpr std::size_t kMaxIntChars = 20;
// "-2.2250738585072014e-308": the longest shortest round trip of a double.
inline constexpr std::size_t kMaxShortestChars = 24;
constexpr std::size_t MaxFixedChars(int decimals)
{
    // The sign, 309 digits of the largest double, the point, the decimals.
    return 320 + static_cast<std::size_t>(decimals > 6 ? decimals : 6);
}

namespace number_writing {

inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline constexpr std::uint64_t kWholePowersOfTen[] = {1ULL,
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
inline constexpr std::uint64_t kLargestExactDigits = std::uint64_t{1} << 52;

// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the lowest `count` decimal digits of m at `at`, leading zeros
// included, and gives the end.
inline char* WriteDigits(char* at, std::uint64_t m, int count)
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
inline int DigitCount(std::uint64_t m)
{
    m |= 1;
    const int guess = (std::bit_width(m) * 1233) >> 12;
    return guess + 1 - (m < kWholePowersOfTen[guess]);
}

// "E+003": the sign and three digits, which hold any double's exponent.
inline char* WriteExponent(char* at, int exponent)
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
inline bool ShortDecimal(double value, std::uint64_t& m, int& k)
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
inline char* WriteShortE(char* at, double value, int significant)
{
    std::uint64_t m = 0;
    int k = 0;
    if (significant < 1 || significant > 15 || !ShortDecimal(value, m, k)) return nullptr;
    int exponent = 0;
    std::uint64_t shown = 0;  // the `significant` digits, as one whole number
    if (m != 0) {
        int n = DigitCount(m);
        exponent = n - 1 - k;
        // Only trailing zeros may be left out (ten at a time: a constant
        // divisor is a multiplication).
        for (; n > significant; --n, m /= 10)
            if (m % 10 != 0) return nullptr;
        shown = m * kWholePowersOfTen[significant - n];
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
inline char* WriteShortFixed(char* at, double value, int decimals)
{
    std::uint64_t m = 0;
    int k = 0;
    if (decimals < 0 || decimals > 3 || !ShortDecimal(value, m, k) || k > decimals) return nullptr;
    m *= kWholePowersOfTen[decimals - k];
    if (m >= kLargestExactDigits) return nullptr;
    if (m != 0 && value < 0) *at++ = '-';
    char fraction[3];
    for (int i = decimals; i-- > 0; m /= 10) fraction[i] = static_cast<char>('0' + m % 10);
    at = WriteDigits(at, m, DigitCount(m));
    if (decimals == 0) return at;
    *at++ = '.';
    std::memcpy(at, fraction, static_cast<std::size_t>(decimals));
    return at + decimals;
}

char* WriteGeneralE(char* at, double value, int significant);
char* WriteGeneralFixed(char* at, double value, int decimals);

}  // namespace number_writing

inline char* WriteE(char* at, double value, int significant)
{
    if (char* end = number_writing::WriteShortE(at, value, significant)) return end;
    return number_writing::WriteGeneralE(at, value, significant);
}

inline char* WriteFixed(char* at, double value, int decimals)
{
    if (char* end = number_writing::WriteShortFixed(at, value, decimals)) return end;
    return number_writing::WriteGeneralFixed(at, value, decimals);
}

// The shortest text that reads back as the same double, in the general
// format of std::to_chars: "103350", "0.125", "2.4e-09". A zero of either sign
// writes "0"; a value that is not finite throws.
char* WriteShortest(char* at, double value);

inline char* WriteInt(char* at, long long value)
{
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *at++ = '-';
        magnitude = 0 - magnitude;
    }
    return number_writing::WriteDigits(at, magnitude, number_writing::DigitCount(magnitude));
}

}  // namespace kelvo
