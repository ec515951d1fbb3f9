#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/LineFile.h"

namespace kelvo {

// A table-format (version-14) solid model turned into version-6 text.
struct V14Conversion {
    std::string Text;                 // the version-6 file, every line ending in CR LF
    std::vector<std::string> Report;  // what the converter window and the command line show
    std::int32_t JointCount = 0;
    std::int32_t SolidCount = 0;
};

// Converts joints, restraints, joint forces (one load case per load
// pattern), 8-node solids and the materials the solids use. Values are read
// by their keys; joints are written under their row positions, which every
// corner, restraint and load refers to. Throws ImportError ("line N: ...")
// at the first bad row; nothing is returned then.
V14Conversion ConvertV14(const TextLines& lines);

// The same from the bytes of a file.
V14Conversion ConvertV14Text(std::string text);

// Loads the file at `path` and converts it; a fault on a line reads
// "PATH:LINE: MESSAGE".
V14Conversion ConvertV14File(const std::string& path);

}  // namespace kelvo
