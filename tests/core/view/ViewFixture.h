/*
 * A test fixture that builds a Workspace model by hand and projects it to screen positions. The
 * Add methods append joints, sections, frames, shells, solids, diaphragms and loads. Those that
 * return a number give the model's count after appending, which is the new item's 1-based number
 * to pass to later calls. Tests change the model, results or settings and then call Project; only
 * after that do screen and View() reflect the changes.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/session/Workspace.h"
#include "core/view/Scene.h"
#include "core/view/ViewFlags.h"

namespace kelvo::test {

// The colours the view is expected to draw in, by the names engineers use.
constexpr RgbColor Black = Rgb(0, 0, 0);
constexpr RgbColor White = Rgb(255, 255, 255);
constexpr RgbColor Red = Rgb(255, 0, 0);
constexpr RgbColor Blue = Rgb(0, 0, 255);
constexpr RgbColor Yellow = Rgb(255, 255, 0);
constexpr RgbColor Gray = Rgb(128, 128, 128);
constexpr RgbColor Teal = Rgb(0, 128, 128);
// Support squares by number of restrained directions, 1 to 6.
constexpr RgbColor SupportColors[6] = {
    Red, Blue, Black, Rgb(0, 94, 31), Rgb(98, 1, 96), Rgb(255, 0, 255)};

// A model built by hand on a 200 x 100 surface at one model unit per pixel in
// plan: model (x, y) lands on pixel (100 + x, 50 - y).
struct ViewFixture {
    // The surface centre, (100, 50), is where model (0, 0) lands.
    static constexpr int W = 200;
    static constexpr int H = 100;

    Workspace ws;
    ScreenPositions screen;  // the view's positions after Project()

    // ViewScale 1 makes the one-unit-per-pixel mapping hold; the other view fields keep the
    // Workspace's defaults.
    ViewFixture() { ws.View.ViewScale = 1; }

    Model& M() { return ws.Model; }

    void Project(int width = W, int height = H)
    {
        // Each call recomputes every position into screen from the current workspace.
        kelvo::Project(ws.Model, ws.Results, ws.Settings, ws.View, width, height, screen);
    }
    // The scene pairs the workspace with the positions of the last Project.
    Scene View() const { return SceneOf(ws, screen); }

    std::int32_t AddNode(double x, double y, double z = 0)
    {
        Joint& n = M().Joints.emplace_back();
        n.X = x, n.Y = y, n.Z = z;
        // The count after appending is the new joint's number: the first joint added is 1.
        return M().JointCount();
    }

    std::int32_t AddMaterial(const std::string& name)
    {
        M().Materials.emplace_back().Name = name;
        return M().MaterialCount();
    }

    std::int32_t AddSection(RgbColor color, std::int32_t elemType = ElemElasticBeamColumn,
                            const std::string& name = "SEC", std::int32_t mat = 0)
    {
        FrameSection& s = M().FrameSections.emplace_back();
        s.Color = color, s.ElemType = elemType, s.Name = name, s.MatNum = mat;
        return M().FrameSectionCount();
    }

    std::int32_t AddFrame(std::int32_t i, std::int32_t j, std::int32_t sec)
    {
        Frame& f = M().Frames.emplace_back();
        f.NodeI = i, f.NodeJ = j, f.SecNum = sec;
        return M().FrameCount();
    }

    std::int32_t AddAreaSection(RgbColor color, std::int32_t shellType = 1)
    {
        ShellSection& s = M().ShellSections.emplace_back();
        s.Color = color, s.ShellType = shellType;
        return M().ShellSectionCount();
    }

    std::int32_t AddShell(std::int32_t sec, std::int32_t n1, std::int32_t n2, std::int32_t n3,
                          std::int32_t n4)
    {
        Shell& s = M().Shells.emplace_back();
        // Slot 0 of Node is 0, so corner numbers sit at indexes 1 to 4.
        s.SecNum = sec, s.Node = {0, n1, n2, n3, n4};
        return M().ShellCount();
    }

    std::int32_t AddSolid(std::initializer_list<std::int32_t> corners)
    {
        Solid& s = M().Solids.emplace_back();
        std::size_t k = 1;
        // Corners fill Node from index 1 in the order given.
        for (const std::int32_t n : corners) s.Node[k++] = n;
        return M().SolidCount();
    }

    std::int32_t AddDiaphragm(std::initializer_list<std::int32_t> slaves, std::int32_t master)
    {
        Diaphragm& d = M().Diaphragms.emplace_back();
        d.SlaveCount = static_cast<std::int32_t>(slaves.size());
        // The leading 0 pads slot 0 so slaves sit at indexes from 1, while SlaveCount counts only
        // the real slaves.
        d.Slaves.push_back(0);
        d.Slaves.insert(d.Slaves.end(), slaves);
        d.Master = master;
        return M().DiaphragmCount();
    }

    void AddCase(const std::string& name) { M().LoadCaseNames.push_back(name); }
    // The first case of that name, added when there is none.
    std::int32_t CaseNumber(const std::string& name)
    {
        auto& names = M().LoadCaseNames;
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) AddCase(name);
        // The search runs again because AddCase may have grown the vector, invalidating found; the
        // result is the 1-based position of the first matching name.
        return static_cast<std::int32_t>(std::find(names.begin(), names.end(), name) -
                                         names.begin()) +
               1;
    }

    Load& AddLoad(std::int32_t type, const std::string& caseName, std::int32_t target)
    {
        const std::int32_t c = CaseNumber(caseName);
        Load& l = M().Loads.emplace_back();
        l.LoadType = type, l.Case = c, l.Target = target;
        // The reference points into Loads and may dangle once another load is added.
        return l;
    }

    void AllFlags(bool value)
    {
        // ViewFlags holds member pointers into the settings, so this sets each listed flag to
        // value.
        for (const ViewFlag& flag : ViewFlags) ws.Settings.*flag.Flag = value;
    }
};

}  // namespace kelvo::test
