#pragma once

#include "core/model/Model.h"
#include "core/text/LineFile.h"

namespace kelvo {

// Reads every table of a version-6 text model into a fresh Model, in the
// order that carries the dependencies: joints, constraints, restraints,
// masses; materials, frame and shell sections; frames, shells, solids,
// loads; then the zero-length spring fix-up. Throws kelvo::Error naming the
// line at the first fault; nothing is returned then, so the caller's current
// model stays as it was.
Model ImportModel(const TextLines& lines);

}  // namespace kelvo
