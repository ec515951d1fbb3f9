#include <cmath>

#include "core/model/At.h"
#include "core/s2k/FrameVecXZ.h"
#include "core/s2k/TableReader.h"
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
        s.DivideFX = 5;
        s.DivideFY = 5;
        s.BarNumNX = 5;
        s.BarNumNY = 5;
        const double mm = 0.001 / m.Units.LengthInM;
        s.XBarTop = 1000.0 * mm * mm;
        s.YBarBot = 1000.0 * mm * mm;
        s.Cover = 35.0 * mm;
        s.SecType = SecColumn;
        s.GeoTransf = TransfLinear;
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
    });
}

void ReadTableFrames(TableModelReader& r)
{
    constexpr std::string_view kTable = "CONNECTIVITY - FRAME";
    Model& m = r.Target;
    SizeArray(m.Frames, r.RowCount(kTable));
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
