#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/At.h"
#include "core/model/SectionFields.h"
#include "core/s2k/FrameVecXZ.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableReader.h"
#include "core/sections/MaterialLaw.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kMaterialTable = "MATERIAL PROPERTIES 01 - GENERAL";
constexpr std::string_view kMechanicalTable =
    "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES";
constexpr std::string_view kSectionTable = "FRAME SECTION PROPERTIES 01 - GENERAL";

// The design kind of a material type: steel for everything that yields
// like steel, concrete for concrete.
char DesignOf(std::string_view type)
{
    if (type == "Steel" || type == "Rebar" || type == "Tendon" || type == "ColdFormed") return 'S';
    if (type == "Concrete") return 'C';
    return 'O';
}

std::int32_t FrameOf(TableModelReader& r, const V14Row& row)
{
    return r.Frames.Require(row.Require("Frame"), "frame");
}

// "frame 3", "frames 3, 7", or "frames 3, 7, 9 and 2 more".
std::string FrameList(const TableModelReader& r, const std::vector<std::int32_t>& frames)
{
    std::string text = frames.size() == 1 ? "frame " : "frames ";
    const std::size_t shown = std::min<std::size_t>(frames.size(), 3);
    for (std::size_t k = 0; k < shown; ++k) {
        if (k) text += ", ";
        text += SafeText(r.Frames.LabelOf(frames[k]));
    }
    if (frames.size() > shown) text += " and " + std::to_string(frames.size() - shown) + " more";
    return text;
}

// Moment releases pin the element's end (the elastic beam-column's own
// release); the others are left out with a warning: an axial or shear
// release, or torsion released at both ends, leaves the member a mechanism,
// and a torsion release at one end has no counterpart in the element.
void ReadFrameReleases(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME RELEASE ASSIGNMENTS 1 - GENERAL";
    Model& m = r.Target;
    std::vector<std::int32_t> notCarried;
    std::string firstKeys;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        const auto yes = [&](std::string_view key) {
            return TableModelReader::YesOr(row, key, false);
        };
        FrameMomentRelease release{f, 0, 0};
        if (yes("M2I")) release.I |= MomentAbout2;
        if (yes("M3I")) release.I |= MomentAbout3;
        if (yes("M2J")) release.J |= MomentAbout2;
        if (yes("M3J")) release.J |= MomentAbout3;
        // Rows may come in any order, and the last row of a frame stands.
        const auto it = std::lower_bound(
            m.MomentReleases.begin(), m.MomentReleases.end(), f,
            [](const FrameMomentRelease& a, std::int32_t b) { return a.Frame < b; });
        const bool any = release.I != 0 || release.J != 0;
        if (it != m.MomentReleases.end() && it->Frame == f) {
            if (any)
                *it = release;
            else
                m.MomentReleases.erase(it);
        } else if (any) {
            m.MomentReleases.insert(it, release);
        }
        std::string keys;
        for (const std::string_view key : {"PI", "V2I", "V3I", "TI", "PJ", "V2J", "V3J", "TJ"})
            if (yes(key)) {
                if (!keys.empty()) keys += ' ';
                keys += key;
            }
        if (!keys.empty()) {
            if (notCarried.empty()) firstKeys = keys;
            notCarried.push_back(f);
        }
    });
    // A spring across a released moment holds the end partly; without the
    // spring the release could leave the member free to turn, so the end
    // stays fixed for that moment.
    constexpr std::string_view kSpringTable = "FRAME RELEASE ASSIGNMENTS 2 - PARTIAL FIXITY";
    std::vector<std::int32_t> held;
    r.ForEachRow(kSpringTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        const auto it = std::lower_bound(
            m.MomentReleases.begin(), m.MomentReleases.end(), f,
            [](const FrameMomentRelease& a, std::int32_t b) { return a.Frame < b; });
        const auto spring = [&](std::string_view key) {
            return TableModelReader::NumberOr(row, key, 0.0) != 0;
        };
        if (it != m.MomentReleases.end() && it->Frame == f) {
            if (spring("M2I")) it->I &= static_cast<std::uint8_t>(~MomentAbout2);
            if (spring("M3I")) it->I &= static_cast<std::uint8_t>(~MomentAbout3);
            if (spring("M2J")) it->J &= static_cast<std::uint8_t>(~MomentAbout2);
            if (spring("M3J")) it->J &= static_cast<std::uint8_t>(~MomentAbout3);
            if (it->I == 0 && it->J == 0) m.MomentReleases.erase(it);
        }
        for (const std::string_view key :
             {"PI", "V2I", "V3I", "TI", "M2I", "M3I", "PJ", "V2J", "V3J", "TJ", "M2J", "M3J"})
            if (spring(key)) {
                held.push_back(f);
                break;
            }
    });
    if (!held.empty())
        r.Report.push_back("warning: not carried: the springs of \"" + std::string(kSpringTable) +
                           "\" (" + FrameList(r, held) +
                           "): those ends stay fixed in the directions the springs hold");
    if (!notCarried.empty())
        r.Report.push_back("warning: not carried: releases of axial force, shear or torsion in \"" +
                           std::string(kTable) + "\" (" + FrameList(r, notCarried) +
                           "; the first releases " + firstKeys +
                           "): those ends stay fixed for them");
}

// Insertion points at the centroid without offsets change nothing; any
// other is left out with a warning (the element stays on the joints' line).
void ReadFrameInsertions(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME INSERTION POINT ASSIGNMENTS";
    std::vector<std::int32_t> moved;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        bool changes = false;
        for (const V14Pair& pair : row.Pairs) {
            if (pair.Key == "Frame" || pair.Key == "Transform" || pair.Key == "CoordSys") continue;
            if (pair.Key == "CardinalPt") {
                changes |= !pair.Value.starts_with("10");
            } else if (pair.Key == "Mirror2" || pair.Key == "Mirror3") {
                changes |= TableModelReader::YesOr(row, pair.Key, false);
            } else {
                // A joint offset: any number but 0 moves the element; words
                // (a GUID, a name) move nothing.
                try {
                    changes |= ParseDouble(pair.Value) != 0;
                } catch (const Error&) {
                }
            }
        }
        if (changes) moved.push_back(f);
    });
    if (!moved.empty())
        r.Report.push_back(
            "warning: not carried: insertion points off the centroid or joint "
            "offsets in \"" +
            std::string(kTable) + "\" (" + FrameList(r, moved) +
            "): those elements stay on the line between their joints");
}

// A mesh the file makes of a frame: one element of the frame gives the same
// answers while it is elastic (its loads act along it exactly), so the
// frames stay whole and the report says so.
void ReadFrameMeshes(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME AUTO MESH ASSIGNMENTS";
    std::vector<std::int32_t> meshed;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        if (TableModelReader::YesOr(row, "AutoMesh", false)) meshed.push_back(f);
    });
    if (!meshed.empty())
        r.Report.push_back("not carried: the mesh of \"" + std::string(kTable) + "\" (" +
                           FrameList(r, meshed) +
                           "): each frame is one element, which changes nothing while it is "
                           "elastic");
}

// Offsets along the length: with a rigid factor of 0 the end zones are as
// flexible as the rest, which changes nothing; rigid zones are left out with
// a warning.
void ReadFrameEndOffsets(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME OFFSET ALONG LENGTH ASSIGNMENTS";
    std::vector<std::int32_t> rigid;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        const double factor = TableModelReader::NumberOr(row, "RigidFactor", 0.0);
        const double lengths = TableModelReader::NumberOr(row, "LengthI", 0.0) +
                               TableModelReader::NumberOr(row, "LengthJ", 0.0);
        if (factor != 0 && lengths != 0) rigid.push_back(f);
    });
    if (!rigid.empty())
        r.Report.push_back("warning: not carried: rigid end zones of \"" + std::string(kTable) +
                           "\" (" + FrameList(r, rigid) +
                           "): those elements stay flexible from joint to joint");
}

// Bars of concrete columns where they map onto Kelvo's column of a
// rectangle: NumBars3Dir bars along each face across the width (corners
// included) are a top and a bottom row, the NumBars2Dir - 2 between the
// corners along the depth the side bars; the cover runs to the bars'
// centres in both. Bar areas come from the file's rebar sizes.
void ReadTableConcreteColumns(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN";
    Model& m = r.Target;
    if (r.RowCount(kTable) == 0) return;
    std::unordered_map<std::string_view, double> barAreas;
    r.ForEachRow("REBAR SIZES", [&](const V14Row& row) {
        barAreas.emplace(row.Require("RebarID"), TableModelReader::Number(row, "Area"));
    });
    std::vector<std::string> skipped;
    const std::int32_t firstSteel = FirstSteelMaterial(m);
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("SectionName");
        FrameSection& s =
            At(m.FrameSections, r.FrameSections.Require(name, "frame section", kSectionTable));
        const std::string_view* config = row.Find("ReinfConfig");
        const std::string_view* size = row.Find("BarSizeL");
        const auto area = size ? barAreas.find(*size) : barAreas.end();
        if (s.Shape != ShapeRect || !config || *config != "Rectangular" || area == barAreas.end()) {
            skipped.push_back(SafeText(name));
            return;
        }
        const double along3 = TableModelReader::Number(row, "NumBars3Dir");
        const double along2 = TableModelReader::Number(row, "NumBars2Dir");
        if (along3 < 2 || along2 < 2 || along3 > MaxBars || along2 - 2 > MaxBars ||
            along3 != std::floor(along3) || along2 != std::floor(along2))
            throw Error("frame section '" + SafeText(name) +
                        "' has NumBars3Dir=" + SafeText(row.Require("NumBars3Dir")) +
                        " and NumBars2Dir=" + SafeText(row.Require("NumBars2Dir")) +
                        "; a face has 2 .. " + std::to_string(MaxBars) + " bars");
        s.BarNumNX = static_cast<std::int32_t>(along3);
        s.BarNumNY = static_cast<std::int32_t>(along2) - 2;
        s.XBarTop = along3 * area->second;
        s.YBarBot = (along2 - 2) * area->second;
        s.Cover = TableModelReader::Number(row, "Cover");
        s.SecType = SecColumn;
        const std::string_view* mat = row.Find("RebarMatL");
        const std::int32_t barMat = mat ? r.Materials.Find(*mat) : 0;
        if (barMat != 0 && barMat != firstSteel) {
            std::string line = "section " + SafeText(name) + ": its bars are of material '";
            line += SafeText(*mat);
            line += "', and fiber sections take the model's first steel material";
            if (firstSteel != 0) {
                line += " '";
                line += SafeText(At(m.Materials, firstSteel).Name);
                line += "'";
            }
            line += " unless RebarMatNum says otherwise (--set RebarMatNum=";
            line += std::to_string(barMat);
            line += ")";
            r.Report.push_back(std::move(line));
        }
    });
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& n : skipped) {
            if (!names.empty()) names += ", ";
            names += n;
        }
        r.Report.push_back("not carried: bars of \"" + std::string(kTable) + "\" for " + names +
                           " (only rectangles with bars on their four faces map onto the "
                           "fiber sections' bars)");
    }
}

}  // namespace

void ReadTableMaterials(TableModelReader& r)
{
    Model& m = r.Target;
    // Every material the file defines, in its order; table 01 names them,
    // and a file without it still names them in table 02.
    const auto define = [&](const V14Row& row) { r.Materials.Add(row.Require("Material")); };
    r.ForEachRow(kMaterialTable, define);
    r.ForEachRow(kMechanicalTable, define);
    SizeArray(m.Materials, r.Materials.Count());
    for (std::int32_t k = 1; k <= r.Materials.Count(); ++k) {
        Material& mat = At(m.Materials, k);
        mat.Name = std::string(r.Materials.NameOf(k));
        mat.Type = MatElastic;
    }
    const auto material = [&](const V14Row& row) -> Material& {
        return At(m.Materials, r.Materials.Find(row.Require("Material")));
    };
    r.ForEachRow(kMaterialTable, [&](const V14Row& row) {
        if (const std::string_view* type = row.Find("Type")) material(row).Design = DesignOf(*type);
    });
    r.ForEachRow(kMechanicalTable, [&](const V14Row& row) {
        Material& mat = material(row);
        mat.E = TableModelReader::Number(row, "E1");
        mat.Nu = TableModelReader::NumberOr(row, "U12", 0.0);
        mat.UnitWeight = TableModelReader::NumberOr(row, "UnitWeight", 0.0);
        mat.UnitMass = TableModelReader::NumberOr(row, "UnitMass", 0.0);
        if (!(mat.E > 0) || !std::isfinite(mat.E))
            throw Error("material '" + SafeText(mat.Name) + "' has E1=" +
                        SafeText(row.Require("E1")) + "; its modulus must be above 0");
        if (mat.Nu + 1.0 == 0.0)
            throw Error("material '" + SafeText(mat.Name) + "' has Poisson's ratio -1");
        mat.G =
            row.Find("G12") ? TableModelReader::Number(row, "G12") : mat.E / 2.0 / (mat.Nu + 1.0);
    });
    r.ForEachRow("MATERIAL PROPERTIES 03A - STEEL DATA", [&](const V14Row& row) {
        material(row).Fy = TableModelReader::Number(row, "Fy");
    });
    r.ForEachRow("MATERIAL PROPERTIES 03B - CONCRETE DATA", [&](const V14Row& row) {
        material(row).Fc = TableModelReader::Number(row, "Fc");
    });
}

void ReadTableFrameSections(TableModelReader& r)
{
    Model& m = r.Target;
    SizeArray(m.FrameSections, r.RowCount(kSectionTable));
    std::int32_t k = 0;
    r.ForEachRow(kSectionTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("SectionName");
        if (!r.FrameSections.Add(name))
            throw Error("frame section '" + SafeText(name) + "' is defined twice");
        FrameSection& s = At(m.FrameSections, ++k);
        s.Name = std::string(name);
        s.Color = DefaultSectionColor(static_cast<int>(k));
        s.ElemType = ElemElasticBeamColumn;
        SetDefaultFiberSettings(s, m.Units);
        s.MatNum = r.Materials.Require(row.Require("Material"), "material",
                                       "MATERIAL PROPERTIES 01 - GENERAL");
        const std::string_view shape = row.Require("Shape");
        const auto dim = [&](std::string_view key) {
            return TableModelReader::NumberOr(row, key, 0.0);
        };
        if (shape == "Rectangular") {
            s.Shape = ShapeRect;
            s.Depth = dim("t3");
            s.Width = dim("t2");
        } else if (shape == "I/Wide Flange") {
            s.Shape = ShapeI;
            s.Depth = dim("t3");
            s.Width = dim("t2");
            s.FlangeThickness = dim("tf");
            s.WebThickness = dim("tw");
            s.BottomWidth = dim("t2b");
            s.BottomFlangeThickness = dim("tfb");
        } else if (shape == "Box/Tube" || shape == "Channel" || shape == "Tee" ||
                   shape == "Angle") {
            s.Shape = shape == "Box/Tube"  ? ShapeBox
                      : shape == "Channel" ? ShapeChannel
                      : shape == "Tee"     ? ShapeTee
                                           : ShapeAngle;
            s.Depth = dim("t3");
            s.Width = dim("t2");
            s.FlangeThickness = dim("tf");
            s.WebThickness = dim("tw");
        } else if (shape == "Pipe") {
            s.Shape = ShapePipe;
            s.Depth = dim("t3");
            s.Width = dim("tw");
            s.DivideFX = 20;
        } else if (shape == "Circle") {
            s.Shape = ShapeCircle;
            s.Depth = dim("t3");
            s.Width = s.Depth;
        } else {
            s.Shape = ShapeOther;
        }
        // The file's own numbers stand for the section wherever the elements
        // take properties; the dimensions above only mesh fibers and draw it.
        if (row.Find("Area")) {
            GivenSectionProperties& g = s.Given;
            g.Given = true;
            g.Area = dim("Area");
            g.J = dim("TorsConst");
            g.I33 = dim("I33");
            g.I22 = dim("I22");
            g.As2 = dim("AS2");
            g.As3 = dim("AS3");
        }
        SectionModifiers& mod = s.Modifiers;
        const auto factor = [&](std::string_view key) {
            const double v = TableModelReader::NumberOr(row, key, 1.0);
            if (!(v >= 0) || !std::isfinite(v))
                throw Error("frame section '" + SafeText(name) + "' has " + std::string(key) + "=" +
                            SafeText(row.Require(key)) + "; a modifier cannot be negative");
            return v;
        };
        mod.Area = factor("AMod");
        mod.As2 = factor("A2Mod");
        mod.As3 = factor("A3Mod");
        mod.J = factor("JMod");
        mod.I22 = factor("I2Mod");
        mod.I33 = factor("I3Mod");
        mod.Mass = factor("MMod");
        mod.Weight = factor("WMod");
    });
    ReadTableConcreteColumns(r);
}

void ReadTableFrames(TableModelReader& r)
{
    constexpr std::string_view kTable = "CONNECTIVITY - FRAME";
    Model& m = r.Target;
    if (m.FrameCount() != r.RowCount(kTable)) SizeArray(m.Frames, r.RowCount(kTable));
    r.Frames.Reserve(r.RowCount(kTable));
    std::int32_t k = 0;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        r.Frames.Add(row.Require("Frame"), row.Line);
        Frame& f = At(m.Frames, ++k);
        f.NodeI = r.JointOf(row, "JointI");
        f.NodeJ = r.JointOf(row, "JointJ");
    });
    r.Frames.Finish("frame");
    r.ForEachRow("FRAME SECTION ASSIGNMENTS", [&](const V14Row& row) {
        Frame& f = At(m.Frames, r.Frames.Require(row.Require("Frame"), "frame"));
        f.SecNum = r.FrameSections.Require(row.Require("AnalSect"), "frame section",
                                           "FRAME SECTION PROPERTIES 01 - GENERAL");
    });
    r.ForEachRow("FRAME LOCAL AXES ASSIGNMENTS 1 - TYPICAL", [&](const V14Row& row) {
        At(m.Frames, r.Frames.Require(row.Require("Frame"), "frame")).Angle =
            TableModelReader::Number(row, "Angle");
    });
    ReadFrameReleases(r);
    ReadFrameInsertions(r);
    ReadFrameMeshes(r);
    ReadFrameEndOffsets(r);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        Frame& frame = At(m.Frames, f);
        if (frame.SecNum == 0)
            throw ImportError(r.Frames.LineOf(f) + 1,
                              "frame " + SafeText(r.Frames.LabelOf(f)) +
                                  " has no row in \"FRAME SECTION ASSIGNMENTS\"");
        try {
            frame.VecXZ =
                FrameVecXZ(At(m.Joints, frame.NodeI), At(m.Joints, frame.NodeJ), frame.Angle);
        } catch (const Error& e) {
            throw ImportError(r.Frames.LineOf(f) + 1,
                              "frame " + SafeText(r.Frames.LabelOf(f)) + ": " + e.what());
        }
    }
}

}  // namespace kelvo
