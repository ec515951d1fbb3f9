/*
 * Loads the model file named on the command line and imports it through the table-format or the
 * version-6 path, as IsTableFormat decides. It then prints the joint, frame and shell counts, the
 * file size, the peak resident memory and their ratio, and the wall time.
 */
#include <chrono>
#include <iostream>

#include "PeakMemory.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"

// Peak resident memory of importing one file, beside the file's size.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: import_peak MODEL.s2k\n";
        return 2;
    }
    // The clock starts before LoadLines, so the printed seconds cover reading the file as well as
    // importing it.
    const auto start = std::chrono::steady_clock::now();
    const kelvo::TextLines lines = kelvo::LoadLines(argv[1]);
    // Either format, as the program opens it.
    const kelvo::Model model = kelvo::IsTableFormat(lines) ? kelvo::ImportTableModel(lines).Model
                                                           : kelvo::ImportModel(lines);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double fileMb = static_cast<double>(lines.Bytes().size()) / 1e6;
    const double peakMb = kelvo::bench::PeakMegabytes();
    std::cout << "joints " << model.JointCount() << ", frames " << model.FrameCount() << ", shells "
              << model.ShellCount() << "\n"
              << "file " << fileMb << " MB, peak " << peakMb << " MB, ratio " << peakMb / fileMb
              << ", load+import " << seconds << " s\n";
    return 0;
}
