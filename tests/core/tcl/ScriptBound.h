#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/sections/FiberMesh.h"
#include "core/tcl/GenerateScript.h"

namespace kelvo {

// The most a script can hold for a model, whatever the settings and section
// fields within their ranges (DESIGN.md, "Bounded work"): lines per record,
// the fibers of each fiber section, the mode-shape recorders, a fixed part;
// and the bytes of one line besides the names it copies from the file.
inline constexpr std::size_t ScriptLinesPerRecord = 8;
inline constexpr std::size_t ScriptFixedLines = 300;
inline constexpr std::size_t ScriptLineBytes = 200;

struct ScriptBound {
    std::size_t Lines = 0;
    std::size_t LineBytes = 0;
};

inline ScriptBound ScriptSizeBound(const Model& m)
{
    std::size_t records = static_cast<std::size_t>(m.JointCount()) + m.FrameCount() +
                          m.ShellCount() + m.SolidCount() + m.LoadCount() + m.FrameSectionCount() +
                          m.ShellSectionCount() + m.MaterialCount();
    // A grounded spring: its node, fix, up to six materials and the element.
    records += 2 * static_cast<std::size_t>(m.GroundSpringCount());
    std::size_t fiberSections = 0, longestName = 0;
    for (std::int32_t d = 1; d <= m.DiaphragmCount(); ++d)
        records += static_cast<std::size_t>(std::max(At(m.Diaphragms, d).SlaveCount, 0));
    for (std::int32_t s = 1; s <= m.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(m.FrameSections, s);
        fiberSections += UsesFiberSection(sec.ElemType);
        longestName = std::max(longestName, sec.Name.size());
    }
    for (std::int32_t a = 1; a <= m.ShellSectionCount(); ++a)
        longestName = std::max(longestName, At(m.ShellSections, a).Name.size());
    for (const std::string& name : m.LoadCaseNames)
        longestName = std::max(longestName, name.size());
    const std::size_t jointBlocks = static_cast<std::size_t>(m.JointCount()) / 100 + 1;
    ScriptBound bound;
    bound.Lines = ScriptLinesPerRecord * records + MaxFibersPerSection * fiberSections +
                  static_cast<std::size_t>(MaxModalNum) * jointBlocks + ScriptFixedLines;
    bound.LineBytes = ScriptLineBytes + longestName;
    return bound;
}

// Generates the script under every procedure in turn, calling
// check(procedure, lines) for each that the model takes (a procedure it
// cannot take, such as Rayleigh damping without masses, is an error and
// skipped). Returns how many were written.
template <class Check>
int GenerateUnderEveryProcedure(const Model& model, Settings settings, Check check)
{
    int written = 0;
    for (std::int32_t type = AnalysisNone; type <= AnalysisMultipleSupport; ++type) {
        settings.AnalysisType = type;
        std::vector<std::string> lines;
        try {
            GenerateScript(model, settings, lines);
        } catch (const Error&) {
            continue;
        }
        ++written;
        check(type, lines);
    }
    return written;
}

inline bool WithinScriptBound(const Model& m, const std::vector<std::string>& lines)
{
    const ScriptBound bound = ScriptSizeBound(m);
    if (lines.size() > bound.Lines) return false;
    for (const std::string& line : lines)
        if (line.size() > bound.LineBytes) return false;
    return true;
}

}  // namespace kelvo
