#include <algorithm>
#include <cmath>

#include "core/s2k/S2kReader.h"

namespace kelvo {
namespace {

// The first letter of a frame section's name picks its element formulation.
std::int32_t ElemTypeOfName(std::string_view name)
{
    switch (name.empty() ? '\0' : name[0]) {
        case 'E': return ElemElasticBeamColumn;
        case 'N': return ElemNonlinearBeamColumn;
        case 'D': return ElemDispBeamColumn;
        case 'H': return ElemBeamWithHinge;
        case 'T': return ElemTruss;
        case 'C': return ElemCorotTruss;
        case 'R': return ElemZeroLengthSpring;
        default: return ElemElasticBeamColumn;
    }
}

// The value after `key` among a row's key/value fields, from `first` on;
// empty when the row lacks the key.
std::string_view ValueOfKey(const S2kFields& fields, std::size_t first, std::string_view key)
{
    for (std::size_t i = first; i + 1 < fields.size(); ++i)
        if (fields[i] == key) return fields[i + 1];
    return {};
}

double OptionalReal(const S2kFields& fields, std::size_t first, std::string_view key)
{
    const std::string_view v = ValueOfKey(fields, first, key);
    return v.empty() ? 0.0 : ParseDouble(v);
}

}  // namespace

void SetDefaultFiberSettings(FrameSection& s, const FileUnits& units)
{
    s.DivideFX = 5;
    s.DivideFY = 5;
    s.BarNumNX = 5;
    s.BarNumNY = 5;
    // The default bars are 1,000 mm2 a row at a cover of 35 mm, in the
    // file's own units.
    const double mm = 0.001 / units.LengthInM;
    s.XBarTop = 1000.0 * mm * mm;
    s.YBarBot = 1000.0 * mm * mm;
    s.Cover = 35.0 * mm;
    s.SecType = SecColumn;
    s.GeoTransf = TransfLinear;
}

void ReadMaterials(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("MATERIAL");
    const long long n = table.RowCount();
    // Two rows per material as a rule; materials written with a head row only
    // still each get a record.
    long long heads = 0;
    r.ForEachRow(table, [&](std::size_t) { heads += r.Fields[0] == "NAME"; });
    SizeArray(m.Materials, std::max(n / 2, heads));

    std::size_t k = 0;
    S2kFields next;
    r.ForEachRow(table, [&](std::size_t i) {
        if (r.Fields[0] == "NAME") {
            Material& mat = m.Materials[++k];
            mat.Name = std::string(r.Fields[1]);
            mat.Type = MatElastic;
            const std::string_view design = ValueOfKey(r.Fields, 2, "IDES");
            mat.Design = design.empty() ? '\0' : design[0];
            mat.UnitMass = OptionalReal(r.Fields, 2, "M");
            mat.UnitWeight = OptionalReal(r.Fields, 2, "W");
        }
        if (k == 0) return;  // property rows before any head row belong to no material
        // The line after each row is read as a possible property row.
        SplitS2kLine(i + 1 < r.Lines.size() ? r.Lines[i + 1] : std::string_view{}, next);
        Material& mat = m.Materials[k];
        try {
            if (next[3] == "E") mat.E = ParseDouble(next[4]);
            if (next[5] == "U") mat.Nu = ParseDouble(next[6]);
            if (next[0].empty() && next[1] != "NAME") {
                mat.Fy = std::max(mat.Fy, OptionalReal(next, 1, "FY"));
                mat.Fc = std::max(mat.Fc, OptionalReal(next, 1, "FC"));
            }
        } catch (const Error& e) {
            throw ImportError(i + 2, e.what());
        }
        if (mat.Nu + 1.0 == 0.0)
            throw Error("material " + SafeText(mat.Name) +
                        ": Poisson's ratio -1: Floating point division by zero");
        mat.G = mat.E / 2.0 / (mat.Nu + 1.0);
        if (!std::isfinite(mat.G))
            throw Error("material " + SafeText(mat.Name) +
                        ": shear modulus E / 2 / (1 + U) overflows");
    });
}

void ReadFrameSections(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("FRAME SECTION");
    SizeArray(m.FrameSections, table.RowCount());
    const NameIndex mats(m.Materials, m.MaterialCount());
    std::size_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        FrameSection& s = m.FrameSections[++k];
        s.Name = std::string(r.Fields[1]);
        s.Color = DefaultSectionColor(static_cast<int>(k));
        s.ElemType = ElemTypeOfName(s.Name);
        SetDefaultFiberSettings(s, m.Units);
        s.MatNum = S2kReader::Require(mats.Find(r.Fields[3]), r.Fields[3], "material", "MATERIAL");
        double* const dims[] = {&s.Depth,        &s.Width,       &s.FlangeThickness,
                                &s.WebThickness, &s.BottomWidth, &s.BottomFlangeThickness};
        const std::string_view shape = r.Fields[5];
        std::size_t dimCount = 0;
        if (shape == "R") {
            s.Shape = ShapeRect;
            dimCount = 2;
        } else if (shape == "I") {
            s.Shape = ShapeI;
            dimCount = 6;
        } else if (shape == "B") {
            s.Shape = ShapeBox;
            dimCount = 4;
        } else if (shape == "C") {
            s.Shape = ShapeChannel;
            dimCount = 4;
        } else if (shape == "T") {
            s.Shape = ShapeTee;
            dimCount = 4;
        } else if (shape == "L") {
            s.Shape = ShapeAngle;
            dimCount = 4;
        } else if (shape == "P") {
            s.Shape = ShapePipe;
            dimCount = 2;
            s.DivideFX = 20;
        }
        for (std::size_t d = 0; d < dimCount; ++d) *dims[d] = ParseDouble(r.Fields[7 + d]);
        // A pipe whose wall reaches its centre is a solid round bar: rings
        // of fibers around it, and a circle's shear area.
        if (s.Shape == ShapePipe && s.Depth > 0 && 2 * s.Width >= s.Depth) {
            s.Shape = ShapeCircle;
            s.Width = s.Depth;
            s.DivideFY = 5;
        }
    });
}

void ReadShellSections(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("SHELL SECTION");
    SizeArray(m.ShellSections, table.RowCount());
    const NameIndex mats(m.Materials, m.MaterialCount());
    std::size_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        if (r.Fields[6] != "Shell") return;  // other types get no record
        ShellSection& a = m.ShellSections[++k];
        a.Name = std::string(r.Fields[1]);
        a.MatNum = S2kReader::Require(mats.Find(r.Fields[3]), r.Fields[3], "material", "MATERIAL");
        a.Color = DefaultSectionColor(static_cast<int>(k));
        a.ShellType = 1;
        a.Thickness = ParseDouble(r.Fields[9]);
    });
}

}  // namespace kelvo
