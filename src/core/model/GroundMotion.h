#pragma once

#include <string>
#include <vector>

#include "core/model/Settings.h"

namespace kelvo {

// Where a time history's record GmFile is read from: GMX.txt beside the
// model (the run copies it into its folder), else the path as it is. ""
// for GMX.txt when no model file is known.
std::string GroundMotionPath(const Settings& settings, const std::string& modelPath);

// The values of a ground-motion record as the solver reads it: numbers
// separated by blanks or line ends, any number of them a line. Throws
// kelvo::Error "PATH:LINE: ..." at the first text that is no number, and
// for a file that cannot be read, is not a regular file or is over 64 MiB.
std::vector<double> ReadGroundMotion(const std::string& path);

}  // namespace kelvo
