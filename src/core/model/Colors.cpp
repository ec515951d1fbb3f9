#include "core/model/Colors.h"

#include "core/model/At.h"

namespace kelvo {

ColorTableArray DefaultColorTable()
{
    return {0,
            Rgb(255, 0, 0),
            Rgb(0, 0, 255),
            Rgb(0, 0, 0),
            Rgb(0, 94, 31),
            Rgb(98, 1, 96),
            Rgb(255, 0, 255),
            Rgb(99, 99, 99),
            Rgb(96, 56, 17),
            Rgb(0, 53, 98)};
}

ResultColorArray DefaultResultColors()
{
    return {Rgb(237, 27, 35), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0),
            Rgb(0, 255, 255), Rgb(0, 0, 255), Rgb(255, 0, 255)};
}

RgbColor DefaultSectionColor(int k)
{
    static const ColorTableArray table = DefaultColorTable();
    static const ResultColorArray result = DefaultResultColors();
    const int slot = ((k % 20) + 20) % 20;
    if (slot >= 1 && slot <= 9) return At(table, slot);
    if (slot >= 10 && slot <= 16) return At(result, slot - 10);
    switch (slot) {
        case 17: return Rgb(0, 128, 128);   // teal
        case 18: return Rgb(255, 128, 0);   // orange
        case 19: return Rgb(128, 64, 192);  // violet
        default: return Rgb(0, 150, 0);     // slot 0: green
    }
}

}  // namespace kelvo
