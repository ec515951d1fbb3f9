#pragma once

#include <array>
#include <cstdint>

namespace kelvo {

// Colours are 32-bit RGB values with red in the low byte, then green, then blue.
using RgbColor = std::uint32_t;

constexpr RgbColor Rgb(int r, int g, int b)
{
    return static_cast<RgbColor>(r & 0xFF) | (static_cast<RgbColor>(g & 0xFF) << 8) |
           (static_cast<RgbColor>(b & 0xFF) << 16);
}
constexpr int RedOf(RgbColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(RgbColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(RgbColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// Support colours by number of restraints (index 1..9; 0 unused).
using ColorTableArray = std::array<RgbColor, 10>;
// Section-deformation scale (index 0..6).
using ResultColorArray = std::array<RgbColor, 7>;

ColorTableArray DefaultColorTable();
ResultColorArray DefaultResultColors();

// Default colour of the k-th frame or shell section read (k = 1, 2, ...):
// slot k mod 20 of the sixteen-colour sequence ColorTable[1..9],
// ResultColors[0..6], with four colours of our own for slots 0, 17, 18, 19.
RgbColor DefaultSectionColor(int k);

}  // namespace kelvo
