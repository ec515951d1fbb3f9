#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// Parsing accepts exactly: optional sign, digits with an optional fraction,
// optional exponent (E or e, optional sign, digits). "." is the separator
// whatever the locale. Anything else throws
// "'%s' is not a valid floating point value".
double ParseDouble(std::string_view text);

// Optional sign and decimal digits, within 32 bits; anything else throws
// "'%s' is not a valid integer value".
std::int32_t ParseInt(std::string_view text);

// Scientific with `significant` digits in total (one before the point) and at
// least three exponent digits: AppendE(out, 1234.56, 4) appends "1.235E+003".
void AppendE(std::string& out, double value, int significant);
std::string FormatE(double value, int significant);

// Fixed with `decimals` digits after the point ("%0.3F", "%0.2f", "%0.0F").
void AppendFixed(std::string& out, double value, int decimals);
std::string FormatFixed(double value, int decimals);

// General format: the shortest decimal form with up to 15 significant digits
// ("30", "0.25"), in exponent form below 1E-5 or from 1E15 on ("1.5E-7").
std::string FormatGeneral(double value);
// The same form with the value rounded to `significant` digits (1 to 17):
// FormatSignificant(0.012345, 3) is "0.0123", (12345, 3) "12300".
std::string FormatSignificant(double value, int significant);

// What windows and command-line messages show people: `significant` digits
// at most, trailing zeros dropped, in exponent form (lower-case e, no plus,
// no padded exponent) below 0.001 or from 10^7 on: "1", "0.02", "2.5e-4",
// "1.5e7". Scripts and recorder files keep their own exact formats.
std::string FormatForPeople(double value, int significant = 6);
// The same form with the fewest digits that read back as the very same
// value: for a field that stores what it shows ("0.1", "1e-4").
std::string FormatForPeopleExact(double value);

// The same forms with as many more digits as it takes to read back as the
// very same value: what a window shows for a number that it stores again on
// OK. FormatEExact(1234.5, 3) is "1.2345E+003", FormatEExact(1, 3) "1.00E+000".
std::string FormatGeneralExact(double value);
std::string FormatEExact(double value, int significant);
// The shortest text that reads back as the same double ("0.5", "-2.5e-07"),
// as the script writes numbers.
std::string FormatShortest(double value);

void AppendInt(std::string& out, long long value);

// A value that prints as zero prints without a sign in both formats, and a
// value that is not finite throws "Invalid floating point operation".

}  // namespace kelvo
