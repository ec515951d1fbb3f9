/*
 * Reads the material, frame-section, frame, frame-assignment and auto-mesh tables of a
 * table-format model file into the reader's target Model. Labels become 1-based numbers through
 * the reader's name registries, and what the Model cannot carry is added to r.Report as a warning
 * or note. The entry points depend on state the earlier ones leave: materials must be registered
 * before sections name them, sections before frames are assigned them, and frames with their
 * joints before releases, local axes and the local vector. ReadTableFrameMeshes divides frames
 * into new elements and joints, moves end releases onto the pieces, and splits only the frame
 * loads already in m.Loads, so it has to follow the assignments and the loads. m.MomentReleases
 * stays sorted by frame number throughout, because every lookup into it is a binary search.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// Exact table titles looked up by name; the section title is also passed to Require together with
// a label's kind when a section label is resolved.
constexpr std::string_view kMaterialTable = "MATERIAL PROPERTIES 01 - GENERAL";
constexpr std::string_view kMechanicalTable =
    "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES";
constexpr std::string_view kSectionTable = "FRAME SECTION PROPERTIES 01 - GENERAL";

// The design kind of a material type: steel for everything that yields
// like steel, concrete for concrete.
char DesignOf(std::string_view type)
{
    // The match is case-sensitive, and any type not listed here, such as "Aluminum", gives 'O'.
    if (type == "Steel" || type == "Rebar" || type == "Tendon" || type == "ColdFormed") return 'S';
    if (type == "Concrete") return 'C';
    return 'O';
}

std::int32_t FrameOf(TableModelReader& r, const V14Row& row)
{
    // Require turns the row's Frame label into the frame's number, so the frames must already be
    // registered by ReadTableFrames.
    return r.Frames.Require(row.Require("Frame"), "frame");
}

// "frame 3", "frames 3, 7", or "frames 3, 7, 9 and 2 more".
std::string FrameList(const TableModelReader& r, const std::vector<std::int32_t>& frames)
{
    // Example: five frames labelled 3, 7, 9, 12 and 15 give "frames 3, 7, 9 and 2 more", and one
    // frame gives "frame 3". Callers only pass a non-empty list.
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
    // firstKeys keeps only the keys of the first frame found with an unsupported release, so the
    // warning can quote one concrete case.
    std::vector<std::int32_t> notCarried;
    std::string firstKeys;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        const auto yes = [&](std::string_view key) {
            return TableModelReader::YesOr(row, key, false);
        };
        // Each end gets its own mask, with the MomentAbout2 and MomentAbout3 bits or-ed in. A row
        // whose moment keys are all missing or not "Yes" gives both masks 0.
        FrameMomentRelease release{f, 0, 0};
        if (yes("M2I")) release.I |= MomentAbout2;
        if (yes("M3I")) release.I |= MomentAbout3;
        if (yes("M2J")) release.J |= MomentAbout2;
        if (yes("M3J")) release.J |= MomentAbout3;
        // Rows may come in any order, and the last row of a frame stands.
        const auto it = std::lower_bound(
            m.MomentReleases.begin(), m.MomentReleases.end(), f,
            [](const FrameMomentRelease& a, std::int32_t b) { return a.Frame < b; });
        // An all-zero row erases an earlier entry of the same frame, so the list only ever holds
        // frames with some release. Inserting at the lower_bound position keeps the list sorted by
        // frame.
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
        // Axial, shear and torsion releases are only reported, never stored. The keys are joined
        // with spaces, for example "PI TJ".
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
    // Frames whose rows carry any nonzero spring, listed once per row, for the warning.
    std::vector<std::int32_t> held;
    r.ForEachRow(kSpringTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        // Springs only edit entries that the release table left, so this table has to be read
        // after it.
        const auto it = std::lower_bound(
            m.MomentReleases.begin(), m.MomentReleases.end(), f,
            [](const FrameMomentRelease& a, std::int32_t b) { return a.Frame < b; });
        // A missing key counts as 0, so only a present nonzero stiffness counts as a spring.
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
        // A nonzero spring in any of the twelve directions lists the frame; the break stops after
        // the first such spring, so each row adds the frame at most once.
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
        // A row marks its frame as moved if any one of its pairs would move the element.
        bool changes = false;
        for (const V14Pair& pair : row.Pairs) {
            // These keys carry the frame label and the choice of axes, not a displacement, so they
            // are skipped.
            if (pair.Key == "Frame" || pair.Key == "Transform" || pair.Key == "CoordSys") continue;
            if (pair.Key == "CardinalPt") {
                // A CardinalPt value beginning with "10" counts as no change; any other value is a
                // move.
                changes |= !pair.Value.starts_with("10");
            } else if (pair.Key == "Mirror2" || pair.Key == "Mirror3") {
                // A mirror flag read as "Yes" counts as a change.
                changes |= TableModelReader::YesOr(row, pair.Key, false);
            } else {
                // A joint offset: any number but 0 moves the element; words
                // (a GUID, a name) move nothing.
                try {
                    // ParseDouble throws on text that is not a number, and the catch skips it, so
                    // only a numeric nonzero offset moves the element.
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

// Offsets along the length: with a rigid factor of 0 the end zones are as
// flexible as the rest, which changes nothing; rigid zones are left out with
// a warning.
void ReadFrameEndOffsets(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME OFFSET ALONG LENGTH ASSIGNMENTS";
    std::vector<std::int32_t> rigid;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        // A missing factor or length reads as 0. Example: RigidFactor 0.5 with LengthI 0.3 and
        // LengthJ 0 is flagged, while RigidFactor 0 never is.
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
    // With no column rows, the rebar table is never read at all.
    if (r.RowCount(kTable) == 0) return;
    std::unordered_map<std::string_view, double> barAreas;
    // The keys are string_views into the row text, not copies. emplace keeps the first row of a
    // repeated RebarID.
    r.ForEachRow("REBAR SIZES", [&](const V14Row& row) {
        barAreas.emplace(row.Require("RebarID"), TableModelReader::Number(row, "Area"));
    });
    std::vector<std::string> skipped;
    // A value of 0 means the model has no steel material, which the note below checks for.
    const std::int32_t firstSteel = FirstSteelMaterial(m);
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("SectionName");
        FrameSection& s =
            At(m.FrameSections, r.FrameSections.Require(name, "frame section", kSectionTable));
        const std::string_view* config = row.Find("ReinfConfig");
        const std::string_view* size = row.Find("BarSizeL");
        const auto area = size ? barAreas.find(*size) : barAreas.end();
        // Only rectangles with a "Rectangular" bar layout and a bar size listed in "REBAR SIZES"
        // are carried; every other section is named in one note at the end.
        if (s.Shape != ShapeRect || !config || *config != "Rectangular" || area == barAreas.end()) {
            skipped.push_back(SafeText(name));
            return;
        }
        const double along3 = TableModelReader::Number(row, "NumBars3Dir");
        const double along2 = TableModelReader::Number(row, "NumBars2Dir");
        // The counts must be whole numbers. NumBars3Dir may run from 2 to MaxBars, and NumBars2Dir
        // from 2 to MaxBars + 2, because its two corner bars already belong to the top and bottom
        // rows.
        if (along3 < 2 || along2 < 2 || along3 > MaxBars || along2 - 2 > MaxBars ||
            along3 != std::floor(along3) || along2 != std::floor(along2))
            throw Error("frame section '" + SafeText(name) +
                        "' has NumBars3Dir=" + SafeText(row.Require("NumBars3Dir")) +
                        " and NumBars2Dir=" + SafeText(row.Require("NumBars2Dir")) +
                        "; a face has 2 .. " + std::to_string(MaxBars) + " bars");
        // Example: NumBars3Dir=4, NumBars2Dir=5 and a bar area of 500 give BarNumNX 4, BarNumNY 3,
        // XBarTop 2000 and YBarBot 1500.
        s.BarNumNX = static_cast<std::int32_t>(along3);
        s.BarNumNY = static_cast<std::int32_t>(along2) - 2;
        s.XBarTop = along3 * area->second;
        s.YBarBot = (along2 - 2) * area->second;
        s.Cover = TableModelReader::Number(row, "Cover");
        s.SecType = SecColumn;
        const std::string_view* mat = row.Find("RebarMatL");
        // A row without RebarMatL gives 0 and so no note. A note is written only when the named
        // bar material differs from the first steel material.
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
            // The note quotes the bar material's number so it can be passed through --set.
            line += " unless RebarMatNum says otherwise (--set RebarMatNum=";
            line += std::to_string(barMat);
            line += ")";
            r.Report.push_back(std::move(line));
        }
    });
    // All skipped sections go into one comma-separated note, not one note each.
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
    // Rows of both tables pass through the same Add, so a material named only in table 02 is still
    // numbered. The registry's count then sizes m.Materials before any entry is filled in.
    r.ForEachRow(kMaterialTable, define);
    r.ForEachRow(kMechanicalTable, define);
    SizeArray(m.Materials, r.Materials.Count());
    // The file's elements weigh and move with their materials' unit mass.
    m.MassFromMaterials = true;
    // Every material starts elastic with its registry name. Fields that tables 02, 03A and 03B do
    // not set keep the Material defaults.
    for (std::int32_t k = 1; k <= r.Materials.Count(); ++k) {
        Material& mat = At(m.Materials, k);
        mat.Name = std::string(r.Materials.NameOf(k));
        mat.Type = MatElastic;
    }
    const auto material = [&](const V14Row& row) -> Material& {
        return At(m.Materials, r.Materials.Find(row.Require("Material")));
    };
    r.ForEachRow(kMaterialTable, [&](const V14Row& row) {
        // Design is only set where a Type is given, so materials without one keep the default.
        if (const std::string_view* type = row.Find("Type")) material(row).Design = DesignOf(*type);
    });
    r.ForEachRow(kMechanicalTable, [&](const V14Row& row) {
        Material& mat = material(row);
        // E1 is read with Number, while the Poisson's ratio, weight and mass fall back to 0 when
        // missing.
        mat.E = TableModelReader::Number(row, "E1");
        mat.Nu = TableModelReader::NumberOr(row, "U12", 0.0);
        mat.UnitWeight = TableModelReader::NumberOr(row, "UnitWeight", 0.0);
        mat.UnitMass = TableModelReader::NumberOr(row, "UnitMass", 0.0);
        // Writing !(E > 0) also rejects NaN, which a plain E <= 0 test would let through.
        if (!(mat.E > 0) || !std::isfinite(mat.E))
            throw Error("material '" + SafeText(mat.Name) + "' has E1=" +
                        SafeText(row.Require("E1")) + "; its modulus must be above 0");
        // A ratio of -1 would make the 1 + Nu divisor of G zero.
        if (mat.Nu + 1.0 == 0.0)
            throw Error("material '" + SafeText(mat.Name) + "' has Poisson's ratio -1");
        // A given G12 wins over the derived value. Example: E=200000 and Nu=0.3 give G = 200000 /
        // 2 / 1.3 ≈ 76923.
        mat.G =
            row.Find("G12") ? TableModelReader::Number(row, "G12") : mat.E / 2.0 / (mat.Nu + 1.0);
    });
    r.ForEachRow("MATERIAL PROPERTIES 03A - STEEL DATA", [&](const V14Row& row) {
        // Fy and Fc are only set for materials that have a row in these tables; the others keep
        // their defaults.
        material(row).Fy = TableModelReader::Number(row, "Fy");
    });
    r.ForEachRow("MATERIAL PROPERTIES 03B - CONCRETE DATA", [&](const V14Row& row) {
        material(row).Fc = TableModelReader::Number(row, "Fc");
    });
}

void ReadTableFrameSections(TableModelReader& r)
{
    Model& m = r.Target;
    // k counts rows, so section k in the array is the k-th name added to the registry; both follow
    // the row order.
    SizeArray(m.FrameSections, r.RowCount(kSectionTable));
    std::int32_t k = 0;
    r.ForEachRow(kSectionTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("SectionName");
        // A repeated name throws instead of overwriting the first definition.
        if (!r.FrameSections.Add(name))
            throw Error("frame section '" + SafeText(name) + "' is defined twice");
        FrameSection& s = At(m.FrameSections, ++k);
        s.Name = std::string(name);
        s.Color = DefaultSectionColor(static_cast<int>(k));
        s.ElemType = ElemElasticBeamColumn;
        // Defaults are set first, and the table values below overwrite them.
        SetDefaultFiberSettings(s, m.Units);
        // The material must be registered by ReadTableMaterials beforehand.
        s.MatNum = r.Materials.Require(row.Require("Material"), "material",
                                       "MATERIAL PROPERTIES 01 - GENERAL");
        const std::string_view shape = row.Require("Shape");
        // Dimensions missing from the row read as 0.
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
            // For a pipe, Width holds the wall thickness tw, and DivideFX is fixed at 20.
            s.Width = dim("tw");
            s.DivideFX = 20;
        } else if (shape == "Circle") {
            s.Shape = ShapeCircle;
            s.Depth = dim("t3");
            // A circle is stored with its diameter in both Depth and Width.
            s.Width = s.Depth;
        } else {
            // An unrecognised shape sets no dimensions, so only the given properties below
            // describe it.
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
            // Modifiers default to 1. NaN and infinity fail this test too and are reported with
            // the same message.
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
    // Column bars are read only once every section is numbered.
    ReadTableConcreteColumns(r);
}

void ReadTableFrames(TableModelReader& r)
{
    constexpr std::string_view kTable = "CONNECTIVITY - FRAME";
    Model& m = r.Target;
    // The frame array is resized only when its count differs from the table's row count.
    if (m.FrameCount() != r.RowCount(kTable)) SizeArray(m.Frames, r.RowCount(kTable));
    r.Frames.Reserve(r.RowCount(kTable));
    std::int32_t k = 0;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        // row.Line is stored with each label, so later errors can point at the frame's row.
        r.Frames.Add(row.Require("Frame"), row.Line);
        // Frames are numbered in row order, which matches the order of Add.
        Frame& f = At(m.Frames, ++k);
        f.NodeI = r.JointOf(row, "JointI");
        f.NodeJ = r.JointOf(row, "JointJ");
    });
    // Called once, after every frame label of the table has been added.
    r.Frames.Finish("frame");
}

void ReadTableFrameAssignments(TableModelReader& r)
{
    Model& m = r.Target;
    r.ForEachRow("FRAME SECTION ASSIGNMENTS", [&](const V14Row& row) {
        // Each frame's label and section name must both be registered; if a frame has several
        // rows, the last one stands.
        Frame& f = At(m.Frames, r.Frames.Require(row.Require("Frame"), "frame"));
        f.SecNum = r.FrameSections.Require(row.Require("AnalSect"), "frame section",
                                           "FRAME SECTION PROPERTIES 01 - GENERAL");
    });
    // The angle has to be set before the loop below, because the loop builds the local vector from
    // it.
    r.ForEachRow("FRAME LOCAL AXES ASSIGNMENTS 1 - TYPICAL", [&](const V14Row& row) {
        At(m.Frames, r.Frames.Require(row.Require("Frame"), "frame")).Angle =
            TableModelReader::Number(row, "Angle");
    });
    // These three read their own tables. Only the release reader changes the model; the other two
    // only add warnings.
    ReadFrameReleases(r);
    ReadFrameInsertions(r);
    ReadFrameEndOffsets(r);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        Frame& frame = At(m.Frames, f);
        // A frame left without a section is an import error at its row, LineOf plus 1.
        if (frame.SecNum == 0)
            throw ImportError(r.Frames.LineOf(f) + 1,
                              "frame " + SafeText(r.Frames.LabelOf(f)) +
                                  " has no row in \"FRAME SECTION ASSIGNMENTS\"");
        try {
            // An Error from FrameVecXZ is thrown again as an ImportError carrying the frame's
            // label and row line.
            frame.VecXZ =
                FrameVecXZ(At(m.Joints, frame.NodeI), At(m.Joints, frame.NodeJ), frame.Angle);
        } catch (const Error& e) {
            throw ImportError(r.Frames.LineOf(f) + 1,
                              "frame " + SafeText(r.Frames.LabelOf(f)) + ": " + e.what());
        }
    }
}

namespace {

// How the file asks a frame to be divided for the analysis.
struct MeshRule {
    // AtJoints cuts where joints lie on the frame, and AtFrames where other frames cross it.
    // Segments of 0 or 1 adds no cut, and a MaxLength of 0 sets no limit.
    bool AtJoints = false, AtFrames = false;
    std::int32_t Segments = 0;
    double MaxLength = 0;
};

// A place where a frame is cut: a fraction of its length from the I end,
// and the joint there (0: a new one).
struct Cut {
    // At is a fraction strictly between 0 and 1, because CutsOf drops cuts at the ends.
    double At = 0;
    std::int32_t Joint = 0;
};

// Joints sorted by one coordinate, to find those near a frame without
// looking at all of them.
class JointsAlong {
public:
    // Sorts the joint numbers 1..JointCount by the axis coordinate (0 is X, 1 is Y, anything else
    // Z). Joints added to the model afterwards are not in the order.
    JointsAlong(const Model& m, int axis) : m_(m), axis_(axis)
    {
        order_.resize(static_cast<std::size_t>(m.JointCount()));
        for (std::int32_t j = 1; j <= m.JointCount(); ++j)
            order_[static_cast<std::size_t>(j - 1)] = j;
        std::sort(order_.begin(), order_.end(),
                  [&](std::int32_t a, std::int32_t b) { return Coord(a) < Coord(b); });
    }
    // Calls fn(joint) for each joint whose coordinate lies in [lo, hi].
    template <class Fn>
    void ForEachIn(double lo, double hi, Fn&& fn) const
    {
        // lower_bound finds the first joint at or above lo; the walk then stops at the first joint
        // past hi. The cost is a binary search plus one step per joint found.
        auto it = std::lower_bound(order_.begin(), order_.end(), lo,
                                   [&](std::int32_t j, double v) { return Coord(j) < v; });
        for (; it != order_.end() && Coord(*it) <= hi; ++it) fn(*it);
    }

private:
    double Coord(std::int32_t j) const
    {
        const Joint& p = At(m_.Joints, j);
        return axis_ == 0 ? p.X : axis_ == 1 ? p.Y : p.Z;
    }
    // Coord reads m_.Joints on each call, so lookups still work after the joint vector has grown.
    const Model& m_;
    int axis_;
    std::vector<std::int32_t> order_;
};

// The cuts of one frame, sorted, none at its ends: `cuts` where other frames
// cross it (AtFrames), and a joint within `tolerance` of the line between the
// frame's joints and inside it (AtJoints);
// NumSegments cuts it at equal fractions too; then any piece longer than
// MaxLength is cut into equal parts. Two cuts closer than the tolerance are
// one, and a joint wins over a new place.
std::vector<Cut> CutsOf(const Model& m, const Frame& frame, const MeshRule& rule,
                        const JointsAlong* nearby, int axis, std::vector<Cut> cuts)
{
    const Joint& a = At(m.Joints, frame.NodeI);
    const Joint& b = At(m.Joints, frame.NodeJ);
    const double d[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double length = std::sqrt(length2);
    // A frame of zero or NaN length gets no cuts.
    if (!(length > 0)) return {};
    // Coordinates come rounded to the digits the file prints.
    const double tolerance = 1e-4 * length;
    const double step = tolerance / length;
    if (rule.AtJoints && nearby) {
        const double from = axis == 0 ? a.X : axis == 1 ? a.Y : a.Z;
        // Only joints whose coordinate on the search axis lies within the frame's span, widened by
        // the tolerance, are examined.
        nearby->ForEachIn(std::min(from, from + d[axis]) - tolerance,
                          std::max(from, from + d[axis]) + tolerance, [&](std::int32_t j) {
                              if (j == frame.NodeI || j == frame.NodeJ) return;
                              const Joint& p = At(m.Joints, j);
                              const double v[3] = {p.X - a.X, p.Y - a.Y, p.Z - a.Z};
                              // t is the joint's projection onto the frame as a fraction; off2 is
                              // its squared distance from the line. Joints within step of either
                              // end are not cuts.
                              const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length2;
                              if (t <= step || t >= 1 - step) return;
                              double off2 = 0;
                              for (int k = 0; k < 3; ++k)
                                  off2 += (v[k] - t * d[k]) * (v[k] - t * d[k]);
                              if (off2 <= tolerance * tolerance) cuts.push_back({t, j});
                          });
    }
    // Example: Segments=4 adds cuts at 0.25, 0.5 and 0.75.
    for (std::int32_t k = 1; k < rule.Segments; ++k)
        cuts.push_back({static_cast<double>(k) / rule.Segments, 0});
    std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.At < y.At; });
    std::vector<Cut> merged;
    for (const Cut& c : cuts) {
        // Cuts within step of an end are dropped. A cut within step of the previous one merges
        // with it.
        if (c.At <= step || c.At >= 1 - step) continue;
        if (!merged.empty() && c.At - merged.back().At <= step) {
            // A joint replaces a new place. Of two joints that merge, the earlier one stays.
            if (merged.back().Joint == 0) merged.back() = c;
            continue;
        }
        merged.push_back(c);
    }
    if (rule.MaxLength > 0) {
        std::vector<Cut> fine;
        double from = 0;
        for (std::size_t k = 0; k <= merged.size(); ++k) {
            const double to = k < merged.size() ? merged[k].At : 1.0;
            // The factor 1 - 1e-9 keeps an exact multiple from gaining a part through rounding.
            // Example: a piece 9 long with MaxLength 3 gets 3 parts, not 4; a piece 10 long gets
            // ceil(3.33) = 4, with new cuts at a quarter, a half and three quarters of it.
            const double parts = std::ceil((to - from) * length / rule.MaxLength * (1 - 1e-9));
            for (double p = 1; p < parts; ++p) fine.push_back({from + (to - from) * p / parts, 0});
            if (k < merged.size()) fine.push_back(merged[k]);
            from = to;
        }
        merged = std::move(fine);
    }
    return merged;
}

// A load on frame `frame` (fractions t[0] = 0 < ... < t[n] = 1 of its
// length, piece k on frames pieces[k]) split onto the pieces it covers, with
// its places as fractions of each piece.
void SplitSpanLoad(const Load& load, double length, const std::vector<double>& t,
                   const std::vector<std::int32_t>& pieces, std::vector<Load>& out)
{
    const SpanValues& s = load.Span;
    const double scale = s.Absolute ? length : 1.0;
    // Absolute spans become fractions of the whole frame. Example: a length of 8 with a span from
    // 2 to 6 gives a = 0.25 and b = 0.75.
    const double a = scale > 0 ? s.SpanStart / scale : 0, b = scale > 0 ? s.SpanEnd / scale : 0;
    const std::size_t n = pieces.size();
    const auto place = [&](std::size_t k, double x) {
        return std::clamp((x - t[k]) / (t[k + 1] - t[k]), 0.0, 1.0);
    };
    // A point load, or a span with b <= a, goes whole to the first piece whose end is at or past
    // a. Example: with t = {0, 0.5, 1} and a = 0.5, it lands on piece 0 at place 1.
    if (load.LoadType == LoadConcentrated || b <= a) {
        std::size_t k = 0;
        while (k + 1 < n && a > t[k + 1]) ++k;
        Load piece = load;
        piece.Target = pieces[k];
        piece.Span.Absolute = 0;
        piece.Span.SpanStart = piece.Span.SpanEnd = place(k, a);
        out.push_back(piece);
        return;
    }
    const auto value = [&](double x) {
        // Values are interpolated over the whole frame's fractions, so the split pieces keep the
        // original straight-line shape.
        return s.StartValue + (s.EndValue - s.StartValue) * (x - a) / (b - a);
    };
    for (std::size_t k = 0; k < n; ++k) {
        // Each piece gets only its overlap with [a, b]. Example: a load from 0.2 to 0.8 going from
        // 10 to 40, cut at 0.5, gives piece 0 from 0.4 to 1 with 10 to 25, and piece 1 from 0 to
        // 0.6 with 25 to 40.
        const double from = std::max(a, t[k]), to = std::min(b, t[k + 1]);
        if (!(to > from)) continue;
        Load piece = load;
        piece.Target = pieces[k];
        piece.Span = {place(k, from), place(k, to), value(from), value(to), 0};
        out.push_back(piece);
    }
}

// Where two frames' lines pass within `tolerance` of each other: the
// fractions along each, or nothing for parallel frames.
std::optional<std::pair<double, double>> Crossing(const Model& m, const Frame& f, const Frame& g,
                                                  double tolerance)
{
    const Joint& p1 = At(m.Joints, f.NodeI);
    const Joint& q1 = At(m.Joints, f.NodeJ);
    const Joint& p2 = At(m.Joints, g.NodeI);
    const Joint& q2 = At(m.Joints, g.NodeJ);
    const double d1[3] = {q1.X - p1.X, q1.Y - p1.Y, q1.Z - p1.Z};
    const double d2[3] = {q2.X - p2.X, q2.Y - p2.Y, q2.Z - p2.Z};
    const double r[3] = {p1.X - p2.X, p1.Y - p2.Y, p1.Z - p2.Z};
    const auto dot = [](const double* x, const double* y) {
        return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    };
    // Here a and e are the squared lengths, and denom is the squared length of d1 × d2. The test
    // below treats a squared sine of the angle of at most 1e-12 as parallel, and it also rejects
    // zero-length frames.
    const double a = dot(d1, d1), e = dot(d2, d2), b = dot(d1, d2);
    const double c = dot(d1, r), ff = dot(d2, r);
    const double denom = a * e - b * b;
    if (!(a > 0) || !(e > 0) || denom <= 1e-12 * a * e) return std::nullopt;
    // The closest points of the two segments.
    double s = std::clamp((b * ff - c * e) / denom, 0.0, 1.0);
    double t = (b * s + ff) / e;
    // If t falls outside g, it is clamped to g's end, and s is recomputed as the closest point on
    // f to that end.
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0, 1.0);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0, 1.0);
    }
    double gap2 = 0;
    for (int k = 0; k < 3; ++k) {
        const double v = r[k] + s * d1[k] - t * d2[k];
        gap2 += v * v;
    }
    // The pair counts only if the closest points are within the tolerance; both returned fractions
    // lie in [0, 1].
    if (gap2 > tolerance * tolerance) return std::nullopt;
    return std::pair{s, t};
}

}  // namespace

void ReadTableFrameMeshes(TableModelReader& r)
{
    constexpr std::string_view kTable = "FRAME AUTO MESH ASSIGNMENTS";
    Model& m = r.Target;
    // A rule for every frame is tens of megabytes on a large model: none
    // without the table.
    if (r.RowCount(kTable) == 0) return;
    const std::int32_t frameCount = m.FrameCount();
    // Rules are indexed by frame number; entry 0 is unused.
    std::vector<MeshRule> rules(static_cast<std::size_t>(frameCount) + 1);
    bool anyAtJoints = false, anyAtFrames = false, any = false;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        const std::int32_t f = FrameOf(r, row);
        MeshRule& rule = rules[static_cast<std::size_t>(f)];
        // Resetting the rule makes the last row of a frame stand, and a row with AutoMesh set to
        // "No" clears an earlier rule.
        rule = {};
        if (!TableModelReader::YesOr(row, "AutoMesh", false)) return;
        rule.AtJoints = TableModelReader::YesOr(row, "AtJoints", false);
        rule.AtFrames = TableModelReader::YesOr(row, "AtFrames", false);
        const double segments = TableModelReader::NumberOr(row, "NumSegments", 0.0);
        rule.MaxLength = TableModelReader::NumberOr(row, "MaxLength", 0.0);
        // The negated test also rejects a NaN count.
        if (!(segments >= 0 && segments <= 10000 && segments == std::floor(segments)))
            throw Error("NumSegments=" + SafeText(row.Require("NumSegments")) +
                        " is not a whole number of 0 .. 10000");
        if (!(rule.MaxLength >= 0) || !std::isfinite(rule.MaxLength))
            throw Error("MaxLength=" + SafeText(row.Require("MaxLength")) +
                        " is not a length of 0 or more");
        rule.Segments = static_cast<std::int32_t>(segments);
        anyAtJoints |= rule.AtJoints;
        anyAtFrames |= rule.AtFrames;
        any = true;
    });
    if (!any) return;

    std::optional<JointsAlong> alongX, alongY;
    // The indices are built only when some rule needs to search, and they hold only the joints
    // that exist now.
    if (anyAtJoints || anyAtFrames) {
        alongX.emplace(m, 0);
        alongY.emplace(m, 1);
    }
    // Joints numbered above jointCount are the ones this function adds.
    const std::int32_t jointCount = m.JointCount();
    // Where frames cross a frame that is cut at crossings: the joint there is
    // a joint of the model that lies there, or the end of the other frame, or
    // one new joint that both frames share when both are cut there.
    std::vector<std::vector<Cut>> crossings(static_cast<std::size_t>(frameCount) + 1);
    const auto lengthOf = [&](const Frame& frame) {
        const Joint& a = At(m.Joints, frame.NodeI);
        const Joint& b = At(m.Joints, frame.NodeJ);
        return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) +
                         (b.Z - a.Z) * (b.Z - a.Z));
    };
    // Pairs of frames of which one at least is cut at crossings, each once:
    // a frame that is not cut meets only those that are, and the boxes of
    // the two must touch.
    std::vector<std::int32_t> cutting;
    // Each frame's box is widened by 1e-4 of its length, so frames that touch within the tolerance
    // are not discarded as apart.
    std::vector<std::array<double, 6>> boxes(static_cast<std::size_t>(frameCount) + 1);
    // cutting is filled in ascending frame order, which the upper_bound below relies on.
    for (std::int32_t f = 1; f <= frameCount && anyAtFrames; ++f) {
        if (rules[static_cast<std::size_t>(f)].AtFrames) cutting.push_back(f);
        const Joint& a = At(m.Joints, At(m.Frames, f).NodeI);
        const Joint& b = At(m.Joints, At(m.Frames, f).NodeJ);
        const double slack = 1e-4 * lengthOf(At(m.Frames, f));
        boxes[static_cast<std::size_t>(f)] = {
            std::min(a.X, b.X) - slack, std::min(a.Y, b.Y) - slack, std::min(a.Z, b.Z) - slack,
            std::max(a.X, b.X) + slack, std::max(a.Y, b.Y) + slack, std::max(a.Z, b.Z) + slack};
    }
    const auto apart = [&](std::int32_t f, std::int32_t g) {
        const auto& p = boxes[static_cast<std::size_t>(f)];
        const auto& q = boxes[static_cast<std::size_t>(g)];
        return p[0] > q[3] || q[0] > p[3] || p[1] > q[4] || q[1] > p[4] || p[2] > q[5] ||
               q[2] > p[5];
    };
    std::vector<std::int32_t> others;
    for (std::int32_t f = 1; f <= frameCount && anyAtFrames; ++f) {
        const Frame frame = At(m.Frames, f);
        const double lf = lengthOf(frame);
        const bool cutsF = rules[static_cast<std::size_t>(f)].AtFrames;
        others.clear();
        // Each unordered pair is tested once, from its lower number. A frame that does not cut is
        // only paired with cutting frames above it; the cutting frames below it already paired
        // with it.
        if (cutsF) {
            for (std::int32_t g = f + 1; g <= frameCount; ++g) others.push_back(g);
        } else {
            others.assign(std::upper_bound(cutting.begin(), cutting.end(), f), cutting.end());
        }
        for (const std::int32_t g : others) {
            if (apart(f, g)) continue;
            const bool cutsG = rules[static_cast<std::size_t>(g)].AtFrames;
            const Frame other = At(m.Frames, g);
            const double lg = lengthOf(other);
            // The tolerance follows the shorter frame. "Inside" means farther than the tolerance
            // from both ends.
            const double tolerance = 1e-4 * std::min(lf, lg);
            const auto at = Crossing(m, frame, other, tolerance);
            if (!at) continue;
            const auto [s, u] = *at;
            const bool insideF = s > tolerance / lf && s < 1 - tolerance / lf;
            const bool insideG = u > tolerance / lg && u < 1 - tolerance / lg;
            // A crossing is only used if it falls inside at least one frame that cuts at
            // crossings.
            if (!(cutsF && insideF) && !(cutsG && insideG)) continue;
            // If the crossing is at an end of one frame, that frame's nearer joint is used; 0
            // means both frames are crossed inside.
            std::int32_t joint = !insideF   ? (s < 0.5 ? frame.NodeI : frame.NodeJ)
                                 : !insideG ? (u < 0.5 ? other.NodeI : other.NodeJ)
                                            : 0;
            if (joint == 0) {
                const Joint& a = At(m.Joints, frame.NodeI);
                const Joint& b = At(m.Joints, frame.NodeJ);
                Joint there;
                there.X = a.X + (b.X - a.X) * s;
                there.Y = a.Y + (b.Y - a.Y) * s;
                there.Z = a.Z + (b.Z - a.Z) * s;
                // near keeps the first joint found within the tolerance.
                const auto near = [&](std::int32_t j) {
                    const Joint& p = At(m.Joints, j);
                    if (joint == 0 && (p.X - there.X) * (p.X - there.X) +
                                              (p.Y - there.Y) * (p.Y - there.Y) +
                                              (p.Z - there.Z) * (p.Z - there.Z) <=
                                          tolerance * tolerance)
                        joint = j;
                };
                // alongX always exists here, because anyAtFrames is set. Joints added by earlier
                // crossings are not in the index, so the loop below checks them one by one.
                alongX->ForEachIn(there.X - tolerance, there.X + tolerance, near);
                // Three frames may cross at one place.
                for (std::int32_t j = jointCount + 1; j <= m.JointCount(); ++j) near(j);
                if (joint == 0) {
                    m.Joints.push_back(there);
                    joint = m.JointCount();
                }
            }
            // Example: f from (0,0,0) to (10,0,0) that cuts, and g from (5,-5,0) to (5,5,0) that
            // does not, give s = u = 0.5. A new joint at (5,0,0) is added, and only f gets a cut
            // there.
            if (cutsF && insideF) crossings[static_cast<std::size_t>(f)].push_back({s, joint});
            if (cutsG && insideG) crossings[static_cast<std::size_t>(g)].push_back({u, joint});
        }
    }
    // Pieces of divided frames: the fractions where they meet and their
    // frame numbers, the first being the frame itself.
    std::unordered_map<std::int32_t, std::pair<std::vector<double>, std::vector<std::int32_t>>>
        divided;
    std::vector<std::int32_t> order;  // divided frames, ascending
    for (std::int32_t f = 1; f <= frameCount; ++f) {
        const MeshRule& rule = rules[static_cast<std::size_t>(f)];
        // A rule that would add no cut is skipped without any geometry work.
        if (!rule.AtJoints && !rule.AtFrames && rule.Segments < 2 && rule.MaxLength == 0) continue;
        const Frame whole = At(m.Frames, f);
        const Joint a = At(m.Joints, whole.NodeI), b = At(m.Joints, whole.NodeJ);
        // Search along X or Y, whichever the frame spans less of.
        const bool byX = std::abs(b.X - a.X) <= std::abs(b.Y - a.Y);
        const std::optional<JointsAlong>& nearby = byX ? alongX : alongY;
        // All crossings were found on the undivided frames before any frame is split here.
        const std::vector<Cut> cuts =
            CutsOf(m, whole, rule, nearby ? &*nearby : nullptr, byX ? 0 : 1,
                   std::move(crossings[static_cast<std::size_t>(f)]));
        if (cuts.empty()) continue;
        auto& [t, pieces] = divided[f];
        order.push_back(f);
        t.push_back(0);
        pieces.push_back(f);
        // Each piece runs from the previous cut's joint to the next one; the last piece ends at
        // the original J joint.
        std::int32_t from = whole.NodeI;
        for (std::size_t k = 0; k <= cuts.size(); ++k) {
            std::int32_t to = whole.NodeJ;
            if (k < cuts.size()) {
                to = cuts[k].Joint;
                // A cut without a joint gets a new joint on the original line at its fraction.
                if (to == 0) {
                    const double x = cuts[k].At;
                    Joint added;
                    added.X = a.X + (b.X - a.X) * x;
                    added.Y = a.Y + (b.Y - a.Y) * x;
                    added.Z = a.Z + (b.Z - a.Z) * x;
                    m.Joints.push_back(added);
                    to = m.JointCount();
                }
                t.push_back(cuts[k].At);
            }
            if (k == 0) {
                // The first piece keeps frame f's number, with its J end moved to the first cut.
                At(m.Frames, f).NodeJ = to;
            } else {
                // Later pieces copy the whole frame, so they keep its section, angle and local
                // vector, and take the next free frame numbers.
                Frame piece = whole;
                piece.NodeI = from;
                piece.NodeJ = to;
                m.Frames.push_back(piece);
                pieces.push_back(m.FrameCount());
            }
            from = to;
        }
        t.push_back(1);
        // The frame's releases stay at its outer ends.
        const FrameMomentRelease release = m.MomentReleaseOf(f);
        if (release.J != 0) {
            const auto it = std::lower_bound(
                m.MomentReleases.begin(), m.MomentReleases.end(), f,
                [](const FrameMomentRelease& x, std::int32_t y) { return x.Frame < y; });
            if (release.I == 0)
                m.MomentReleases.erase(it);
            else
                it->J = 0;
            // Appending keeps the list sorted, because new pieces are numbered above every
            // original frame and rise from one divided frame to the next.
            m.MomentReleases.push_back({pieces.back(), 0, release.J});
        }
    }
    if (!divided.empty()) {
        std::vector<Load> added;
        for (std::int32_t l = 1; l <= m.LoadCount(); ++l) {
            Load& load = At(m.Loads, l);
            // Only distributed and concentrated loads on divided frames are split.
            if (load.LoadType != LoadDistributed && load.LoadType != LoadConcentrated) continue;
            const auto it = divided.find(load.Target);
            if (it == divided.end()) continue;
            const auto& [t, pieces] = it->second;
            const Frame& first = At(m.Frames, pieces.front());
            const Joint& a = At(m.Joints, first.NodeI);
            const Joint& b = At(m.Joints, At(m.Frames, pieces.back()).NodeJ);
            const double length = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) +
                                            (b.Z - a.Z) * (b.Z - a.Z));
            std::vector<Load> split;
            SplitSpanLoad(load, length, t, pieces, split);
            // A split that yields nothing leaves the load as it was.
            if (split.empty()) continue;
            // The first piece overwrites the original load; the others are gathered and appended
            // after the loop, so the loop never meets them.
            load = split.front();
            added.insert(added.end(), split.begin() + 1, split.end());
        }
        m.Loads.insert(m.Loads.end(), added.begin(), added.end());

        std::string text = "meshed as \"" + std::string(kTable) + "\" says: ";
        const std::size_t shown = std::min<std::size_t>(order.size(), 3);
        for (std::size_t k = 0; k < shown; ++k) {
            const auto& pieces = divided[order[k]].second;
            if (k) text += "; ";
            // The pieces after the first are numbered one after another.
            text += "frame " + SafeText(r.Frames.LabelOf(order[k])) + " into " +
                    std::to_string(pieces.size()) + " elements (" + std::to_string(pieces[0]) +
                    " and " + std::to_string(pieces[1]);
            if (pieces.size() > 2) text += " .. " + std::to_string(pieces.back());
            text += ")";
        }
        if (order.size() > shown)
            text += " and " + std::to_string(order.size() - shown) + " more frames";
        text += "; the new elements are numbered from " + std::to_string(frameCount + 1);
        // The new joints are reported as one number or as a range, depending on how many were
        // added.
        if (m.JointCount() == jointCount + 1)
            text += ", the new joint " + std::to_string(m.JointCount());
        else if (m.JointCount() > jointCount)
            text += ", the new joints " + std::to_string(jointCount + 1) + " .. " +
                    std::to_string(m.JointCount());
        r.Report.push_back(std::move(text));
    }
}

}  // namespace kelvo
