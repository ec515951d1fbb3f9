#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/sections/FiberMesh.h"
#include "core/tcl/GenerateScript.h"

namespace kelvo::test {

using Lines = std::vector<std::string>;

// Settings that write no procedure, for tests of the model's own lines.
inline Settings NoAnalysis()
{
    Settings s;
    s.AnalysisType = AnalysisNone;
    return s;
}

// Small models built record by record.
inline Model JointsAlongX(std::int32_t n)
{
    Model m;
    SizeArray(m.Joints, n);
    for (std::int32_t i = 1; i <= n; ++i) At(m.Joints, i).X = 1000.0 * (i - 1);
    return m;
}

inline Material MakeMaterial(const std::string& name, double e, double nu)
{
    Material mat;
    mat.Name = name;
    mat.Type = MatElastic;
    mat.E = e;
    mat.Nu = nu;
    mat.G = e / 2 / (1 + nu);
    return mat;
}

inline std::int32_t AddMaterial(Model& m, const std::string& name, double e, double nu)
{
    m.Materials.push_back(MakeMaterial(name, e, nu));
    return m.MaterialCount();
}

inline std::int32_t AddSection(Model& m, const std::string& name, std::int32_t elemType,
                               std::int32_t mat, double t1 = 500, double t2 = 300)
{
    FrameSection s;
    s.Name = name;
    s.Shape = ShapeRect;
    s.ElemType = elemType;
    s.Depth = t1;
    s.Width = t2;
    s.MatNum = mat;
    s.DivideFX = s.DivideFY = s.BarNumNX = s.BarNumNY = 5;
    s.Cover = 35;
    s.XBarTop = s.YBarBot = 1000;
    s.SecType = SecColumn;
    s.GeoTransf = TransfLinear;
    m.FrameSections.push_back(s);
    return m.FrameSectionCount();
}

inline std::int32_t AddFrame(Model& m, std::int32_t i, std::int32_t j, std::int32_t sec)
{
    Frame f;
    f.NodeI = i;
    f.NodeJ = j;
    f.SecNum = sec;
    f.VecXZ = {0, 0, 1};
    m.Frames.push_back(f);
    return m.FrameCount();
}

inline std::int32_t AddShellSection(Model& m, const std::string& name, std::int32_t mat,
                                    double thickness, std::int32_t shellType = 1)
{
    ShellSection a;
    a.Thickness = thickness;
    a.ShellType = shellType;
    a.MatNum = mat;
    a.Name = name;
    m.ShellSections.push_back(a);
    return m.ShellSectionCount();
}

inline std::int32_t AddShell(Model& m, std::int32_t sec, std::array<std::int32_t, 5> nodes)
{
    Shell shell;
    shell.SecNum = sec;
    shell.Node = nodes;
    m.Shells.push_back(shell);
    return m.ShellCount();
}

inline std::int32_t AddSolid(Model& m, std::int32_t mat, std::array<std::int32_t, 9> nodes)
{
    Solid solid;
    solid.MatNum = mat;
    solid.Node = nodes;
    m.Solids.push_back(solid);
    return m.SolidCount();
}

// Slaves lists the constrained joints and then the master, as the import
// leaves them.
inline Diaphragm MakeDiaphragm(std::vector<std::int32_t> joints)
{
    Diaphragm d;
    d.SlaveCount = static_cast<std::int32_t>(joints.size()) - 1;
    d.Master = joints.empty() ? 0 : joints.back();
    d.Slaves.push_back(0);
    d.Slaves.insert(d.Slaves.end(), joints.begin(), joints.end());
    return d;
}

inline Fiber MakeFiber(double y, double z, double area, std::int32_t mat)
{
    Fiber f;
    f.Y = y;
    f.Z = z;
    f.FiberArea = area;
    f.FiberMat = mat;
    return f;
}

inline std::int32_t AddLoadCase(Model& m, const std::string& name)
{
    m.LoadCaseNames.push_back(name);
    return m.LoadCaseCount();
}

inline void AddLoad(Model& m, const Load& load)
{
    m.Loads.push_back(load);
}

inline Lines Generate(const Model& m, const Settings& s = {})
{
    Lines lines;
    GenerateScript(m, s, lines);
    return lines;
}

inline std::string GenerateError(const Model& m, const Settings& s)
{
    Lines lines{"previous"};
    try {
        GenerateScript(m, s, lines);
    } catch (const std::exception& e) {
        EXPECT_EQ(lines, Lines{"previous"}) << "a failed generation changed the script";
        return e.what();
    }
    return "";
}

// The lines after the line `from` up to, not including, the line `to` (or
// the end).
inline Lines After(const Lines& lines, std::string_view from, std::string_view to = {})
{
    auto first = std::find(lines.begin(), lines.end(), from);
    EXPECT_NE(first, lines.end()) << "no line " << from;
    if (first == lines.end()) return {};
    ++first;
    auto last = to.empty() ? lines.end() : std::find(first, lines.end(), to);
    return Lines(first, last);
}

inline bool Has(const Lines& lines, std::string_view line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace kelvo::test
