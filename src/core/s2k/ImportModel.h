#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Error.h"
#include "core/model/Model.h"
#include "core/text/LineFile.h"

namespace kelvo {

// A fault on one line of a model file. It reads "line 12: MESSAGE", or
// "FILE:12: MESSAGE" once the file's name is known.
class ImportError : public Error {
public:
    ImportError(std::size_t line, std::string message, const std::string& file = {});
    std::size_t Line() const { return line_; }  // 1-based
    const std::string& Message() const { return message_; }

private:
    std::size_t line_;
    std::string message_;
};

// Reads every table of a version-6 text model into a fresh Model, in the
// order that carries the dependencies: the units, joints, constraints, restraints,
// masses; materials, frame and shell sections; frames, shells, solids,
// loads; then the zero-length spring fix-up (tables that do not depend on
// each other are read side by side). Throws ImportError at the first fault in
// that order; nothing is returned then, so the caller's current model stays
// as it was.
Model ImportModel(const TextLines& lines);

// The force and length units of a model by their names (kN, kip, mm, in ...;
// compared without case). An unknown name is an error listing the known ones.
void SetForceUnit(FileUnits& units, std::string_view name);
void SetLengthUnit(FileUnits& units, std::string_view name);

// The fiber settings a frame section starts with, whichever format it came
// from: 5 x 5 fibers and bars, bars of 1,000 mm2 a row at a 35 mm cover (in
// the file's units), a column on a linear transformation.
void SetDefaultFiberSettings(FrameSection& section, const FileUnits& units);

}  // namespace kelvo
