#pragma once

#include <string>

namespace kelvo {

// A synthetic reinforced-concrete building as version-6 text: storeys x
// baysX x baysY bays of 6 x 5 m, columns, beams both ways, one floor shell
// per bay, one rigid diaphragm and joint masses per floor, fixed bases, and
// two load cases (DEAD: distributed load on every beam; LIVE: joint forces on
// the roof). Joints come to (storeys + 1)(baysX + 1)(baysY + 1).
std::string GenerateBuilding(int storeys, int baysX, int baysY);

// The same building in the table format: the same joints, members, floors,
// supports, masses, diaphragms and loads, under the tables' keys.
std::string GenerateTableBuilding(int storeys, int baysX, int baysY);

}  // namespace kelvo
