/*
 * Command-line tool that loads one table-format file and converts it. It prints the joint and
 * solid counts, the sizes of the file and of the output in MB of 1e6 bytes, the peak resident
 * memory and its ratio to the file size, and the time taken to load and convert.
 */
#include <chrono>
#include <iostream>

#include "PeakMemory.h"
#include "core/s2k/ConvertV14.h"

// Peak resident memory of converting one table-format file, beside the
// sizes of the file and of the converted text.
int main(int argc, char** argv)
{
    // Exit status 2 means the tool was not given exactly one file argument.
    if (argc != 2) {
        std::cerr << "usage: convert_peak MODEL.s2k\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const kelvo::TextLines lines = kelvo::LoadLines(argv[1]);
    const kelvo::V14Conversion result = kelvo::ConvertV14(lines);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double fileMb = static_cast<double>(lines.Bytes().size()) / 1e6;
    // The peak is read after conversion, while both the lines and the result are still alive.
    const double peakMb = kelvo::bench::PeakMegabytes();
    std::cout << "joints " << result.JointCount << ", solids " << result.SolidCount << "\n"
              << "file " << fileMb << " MB, converted " << result.Text.size() / 1e6 << " MB, peak "
              << peakMb << " MB, ratio " << peakMb / fileMb << ", load+convert " << seconds
              << " s\n";
    return 0;
}
