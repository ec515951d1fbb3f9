#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// The ranges of the fiber mesh's counts: a 100 x 100 mesh and 100 bars a
// row are far beyond what a frame section needs, and they keep a section at
// MaxFibersPerSection fibers (core/sections/FiberMesh.h).
inline constexpr std::int32_t MaxDivisions = 100;
inline constexpr std::int32_t MaxBars = 100;

// Named access to the user-editable fields of a frame section: what the
// section window edits, --section SEC.FIELD=VALUE sets and the settings file
// keeps. Colours are written "#RRGGBB".
std::vector<std::string> SectionFieldNames();

// `target` is "SEC.FIELD"; every section of that name gets the value.
// Throws UsageError for an unknown section, field or value.
void SetSectionField(Model& model, std::string_view target, std::string_view value);

// The number of the first frame section called `name`. Throws UsageError
// "no frame section named 'X'; sections are: A, B, ..." when there is none.
std::int32_t FindFrameSection(const Model& model, std::string_view name);

// One field of one section from its text. Throws UsageError for an unknown
// field, and kelvo::Error without a prefix ("'x' is not a valid integer
// value", "0 is outside 1 .. 100000") for a value that is not one.
void SetSectionFieldOf(FrameSection& section, std::string_view field, std::string_view value);

// The text of one field, as SetSectionFieldOf reads it back to the same value.
std::string SectionFieldText(const FrameSection& section, std::string_view field);

// "#RRGGBB" and back; a text of another form throws kelvo::Error.
std::string ColorText(RgbColor color);
RgbColor ParseColor(std::string_view text);
// Checks one integer field of a section against its range, for values that
// came another way than SetSectionField. Throws kelvo::Error
// "section C40X40: DivideFX=100000 is out of range (1 .. 100)".
void CheckSectionField(const FrameSection& section, std::string_view field);

}  // namespace kelvo
