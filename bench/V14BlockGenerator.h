#pragma once

#include <string>

namespace kelvo {

// A block of nx x ny x nz 8-node solids of 1000 mm as the structural
// program's table-format text: CR LF, a one-blank line after each table,
// tables in alphabetical order, joint labels from 10 up, GUID pairs, load
// rows continued with " _", two load patterns ("DEAD LOAD" on the top
// joints, WIND on one side), the base fixed and one solid material.
// Joints come to (nx + 1)(ny + 1)(nz + 1).
std::string GenerateV14Block(int nx, int ny, int nz);

}  // namespace kelvo
