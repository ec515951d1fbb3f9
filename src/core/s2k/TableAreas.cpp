/*
 * Reads the area, solid, section, property and spring tables of a model file into the Model held
 * by the TableModelReader, and turns face loads into joint forces. ReadTableAreasAndSolids runs
 * first: areas, then solids, then joint springs and face springs, which are gathered per joint and
 * stored as ground springs. ReadAreaAndSolidLoads relies on that run, because it finds elements
 * through the reader's Areas and Solids name tables and the shells and solids already in the
 * model. Every face quantity comes from FaceShares, which splits a face's area and normal vector
 * among its corners.
 */
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "core/model/At.h"
#include "core/model/Colors.h"
#include "core/s2k/TableReader.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

using Point = std::array<double, 3>;

// The keys of an element's joints: "Joint1" .. "Joint8".
constexpr std::string_view kJointKeys[] = {"",       "Joint1", "Joint2", "Joint3", "Joint4",
                                           "Joint5", "Joint6", "Joint7", "Joint8"};

// The keyword lines that head each table; FindTable needs an exact, case-sensitive match.
constexpr std::string_view kAreaTable = "CONNECTIVITY - AREA";
constexpr std::string_view kAreaSectionTable = "AREA SECTION PROPERTIES";
constexpr std::string_view kSolidTable = "CONNECTIVITY - SOLID";
constexpr std::string_view kSolidPropertyTable = "SOLID PROPERTY DEFINITIONS";

Point Minus(const Point& a, const Point& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Point Cross(const Point& a, const Point& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Point& a, const Point& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Point PlaceOf(const Model& m, std::int32_t joint)
{
    const Joint& j = At(m.Joints, joint);
    return {j.X, j.Y, j.Z};
}

// The share of a face's area at each corner and the same times the face's
// normal (right-handed about the corners' order): the integrals of each
// corner's shape function over the face, which is what a uniform load or
// spring bed gives the corner. A triangle's shape functions are linear, a
// quadrilateral's bilinear; four Gauss points integrate the bilinear ones
// exactly on any quadrilateral, flat or warped, for the vector shares.
struct FaceShares {
    // Area and Vector start at zero and SharesOf adds into them; slots past Corners stay zero.
    int Corners = 0;
    std::array<std::int32_t, 4> Joint{};
    std::array<double, 4> Area{};
    std::array<Point, 4> Vector{};
    Point Total{};  // the face's vector area
};

// Takes `corners` joints from `joints`; only 3 and 4 occur here, and any count other than 3 goes
// down the quadrilateral path.
FaceShares SharesOf(const Model& m, const std::int32_t* joints, int corners)
{
    FaceShares s;
    s.Corners = corners;
    std::array<Point, 4> p{};
    for (int c = 0; c < corners; ++c) {
        s.Joint[c] = joints[c];
        p[c] = PlaceOf(m, joints[c]);
    }
    if (corners == 3) {
        // |n| is twice the triangle's area, so each corner gets area/3 and a vector n/6. For
        // corners (0,0,0), (1,0,0), (0,1,0): n = (0,0,1), area 0.5, each corner 1/6 and (0,0,1/6).
        const Point n = Cross(Minus(p[1], p[0]), Minus(p[2], p[0]));
        const double area = 0.5 * std::sqrt(Dot(n, n));
        for (int c = 0; c < 3; ++c) {
            s.Area[c] = area / 3;
            for (int d = 0; d < 3; ++d) s.Vector[c][d] = n[d] / 6;
        }
    } else {
        // The corners' reference coordinates run round the square (-1,-1), (1,-1), (1,1), (-1,1),
        // matching the order of the corners as a loop.
        static constexpr double kXi[4] = {-1, 1, 1, -1}, kEta[4] = {-1, -1, 1, 1};
        const double g = 1 / std::sqrt(3.0);
        // 2x2 Gauss rule at ±1/√3, each weight 1, so the weights are left out of the sums.
        for (const double xi : {-g, g})
            for (const double eta : {-g, g}) {
                Point dxi{}, deta{};
                for (int c = 0; c < 4; ++c)
                    for (int d = 0; d < 3; ++d) {
                        // dxi and deta are the derivatives of position along the two reference
                        // axes. For the unit square they are (0.5,0,0) and (0,0.5,0), giving n =
                        // (0,0,0.25).
                        dxi[d] += 0.25 * kXi[c] * (1 + eta * kEta[c]) * p[c][d];
                        deta[d] += 0.25 * kEta[c] * (1 + xi * kXi[c]) * p[c][d];
                    }
                const Point n = Cross(dxi, deta);
                const double jac = std::sqrt(Dot(n, n));
                for (int c = 0; c < 4; ++c) {
                    // The bilinear shape function of corner c at this point. On the unit square
                    // each corner collects 0.25 of area in all, and the four corners sum to 1.
                    const double shape = 0.25 * (1 + xi * kXi[c]) * (1 + eta * kEta[c]);
                    s.Area[c] += shape * jac;
                    for (int d = 0; d < 3; ++d) s.Vector[c][d] += shape * n[d];
                }
            }
    }
    // Total is the sum of the corner vectors: the face's vector area, whose length and direction
    // serve as the face's size and normal.
    for (int c = 0; c < corners; ++c)
        for (int d = 0; d < 3; ++d) s.Total[d] += s.Vector[c][d];
    return s;
}

FaceShares ShellShares(const Model& m, const Shell& shell)
{
    // Passes a pointer to Node[1], so the corners are read from Node[1] onward; a triangle uses
    // just the first three.
    return SharesOf(m, &shell.Node[1], IsTriangle(shell) ? 3 : 4);
}

// The corners of face 1 .. 6 of a solid as the table names them, as
// indices into Solid::Node (which holds both faces as loops): 5 is the face
// of Joint1..4, 6 the opposite one, 1 .. 4 the sides from Joint1-Joint2
// round.
FaceShares SolidFaceShares(const Model& m, const Solid& solid, int face)
{
    // Rows are faces 1..6, entries are Solid::Node indices, listed so that consecutive corners are
    // neighbours on the face.
    static constexpr int kFaces[6][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7},
                                         {4, 1, 5, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};
    std::int32_t joints[4];
    for (int c = 0; c < 4; ++c)
        joints[c] = solid.Node[static_cast<std::size_t>(kFaces[face - 1][c])];
    FaceShares s = SharesOf(m, joints, 4);
    // Turn the vectors outward, away from the solid's centre.
    Point centre{}, faceCentre{};
    for (std::size_t c = 1; c <= 8; ++c)
        for (int d = 0; d < 3; ++d) centre[d] += PlaceOf(m, solid.Node[c])[d] / 8;
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 3; ++d) faceCentre[d] += PlaceOf(m, joints[c])[d] / 4;
    // Flips when the face vector points toward the solid's centre, so the vectors point out
    // whatever order the table's joints give.
    if (Dot(s.Total, Minus(faceCentre, centre)) < 0) {
        for (Point& v : s.Vector)
            for (double& x : v) x = -x;
        for (double& x : s.Total) x = -x;
    }
    return s;
}

int SolidFace(const V14Row& row)
{
    const std::string_view text = row.Require("Face");
    // Only a single character '1'..'6' is accepted; "01", "7" or an empty field throw.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') return text[0] - '0';
    throw Error("Face=" + SafeText(text) + " is no face of a solid (1 .. 6)");
}

// The global axis (0 .. 2) a unit vector lies along, or -1.
int AxisOf(const Point& v)
{
    // A component within 1e-9 of ±1 names the axis: (0,0,-1) gives 2, while a tilted normal such
    // as (0.6,0,0.8) gives -1.
    for (int d = 0; d < 3; ++d)
        if (std::abs(v[d]) > 1 - 1e-9) return d;
    return -1;
}

Load JointForce(std::int32_t joint, std::int32_t pattern, const Point& f)
{
    Load load;
    load.LoadType = LoadForce;
    load.Target = joint;
    load.Case = pattern;
    load.Force.UX = f[0];
    load.Force.UY = f[1];
    load.Force.UZ = f[2];
    return load;
}

// A face's uniform load as joint forces: `value` times each corner's share,
// along `dir` (a unit vector), or with `normal` along the face's own
// vectors (so a warped face pushes each corner along its own normal).
void AddFaceLoad(const FaceShares& s, std::int32_t pattern, double value, const Point* dir,
                 std::vector<Load>& loads)
{
    for (int c = 0; c < s.Corners; ++c) {
        Point f{};
        // With a direction, each corner gets value times its area share along it; without, value
        // times its own vector share. A bottom pressure of 6 on the triangle above gives each
        // corner (0,0,1).
        for (int d = 0; d < 3; ++d)
            f[d] = dir ? value * s.Area[c] * (*dir)[d] : value * s.Vector[c][d];
        // What the Gauss points' roots leave across a face in a global plane
        // is rounding, not load.
        const double size = std::sqrt(Dot(f, f));
        // A component below 1e-12 of the force's length is set to 0.
        for (double& x : f)
            if (std::abs(x) < 1e-12 * size) x = 0;
        loads.push_back(JointForce(s.Joint[c], pattern, f));
    }
}

std::string Count(long long n, const char* what)
{
    // Plural by count: "1 area", "3 areas".
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// The springs of a face bed: per unit area along one direction, shared to
// the corners as a uniform load is.
void AddFaceSprings(const FaceShares& s, int axis, double k,
                    std::vector<std::array<double, 6>>& springs)
{
    // Only one translation slot (0..2) of each corner's joint grows; the rotation slots are not
    // touched here.
    for (int c = 0; c < s.Corners; ++c)
        At(springs, s.Joint[c])[static_cast<std::size_t>(axis)] += k * s.Area[c];
}

void ReadAreaSections(TableModelReader& r, const std::vector<std::int32_t>& areasOf)
{
    Model& m = r.Target;
    // Sections are numbered by row order, the same order in which ReadAreas added their names to
    // AreaSections, so the k-th row here is section number k.
    SizeArray(m.ShellSections, r.AreaSections.Count());
    std::map<std::string, long long> leftOut;  // kind and section -> areas
    std::int32_t k = 0;
    r.ForEachRow(kAreaSectionTable, [&](const V14Row& row) {
        ShellSection& sec = At(m.ShellSections, ++k);
        sec.Name = std::string(row.Require("Section"));
        sec.Color = DefaultSectionColor(static_cast<int>(k));
        // areasOf counts the shells using each section; a section left at 0 keeps only its name
        // and colour and is neither reported nor written.
        const long long areas = At(areasOf, k);
        if (areas == 0) return;  // a section no area uses writes nothing
        const std::string_view areaType = row.Require("AreaType");
        const std::string_view* typeText = row.Find("Type");  // an axisymmetric one has none
        const std::string_view type = typeText ? *typeText : std::string_view{};
        if (areaType != "Shell") {
            const std::string what =
                areaType == "Plane"    ? (type == "Plane-Strain" ? "plane-strain" : "plane-stress")
                : areaType == "Asolid" ? "axisymmetric"
                                       : SafeText(areaType);
            // Sections that are not carried are gathered in a map keyed by their text, so each one
            // is reported once and the report comes out sorted.
            leftOut[what + " section " + SafeText(sec.Name)] = areas;
            return;
        }
        static constexpr std::pair<std::string_view, ShellKindCode> kKinds[] = {
            {"Shell-Thin", ShellThin},        {"Shell-Thick", ShellThick},
            {"Membrane", ShellMembrane},      {"Plate-Thin", ShellPlateThin},
            {"Plate-Thick", ShellPlateThick},
        };
        for (const auto& [name, kind] : kKinds)
            if (type == name) sec.Kind = kind;
        // A type missing from kKinds leaves Kind as it was; a section still ShellAsRead after the
        // loop is reported instead of written.
        if (sec.Kind == ShellAsRead) {
            leftOut["shell section " + SafeText(sec.Name) + " of type " + SafeText(type)] = areas;
            return;
        }
        sec.MatNum = r.Materials.Require(row.Require("Material"), "material",
                                         "MATERIAL PROPERTIES 01 - GENERAL");
        sec.Thickness = TableModelReader::Number(row, "Thickness");
        sec.BendThickness = TableModelReader::NumberOr(row, "BendThick", sec.Thickness);
        // Written as !(x > 0) so that a NaN thickness is refused along with zero and negative
        // ones.
        if (!(sec.Thickness > 0) || !(sec.BendThickness > 0))
            throw Error("area section '" + SafeText(sec.Name) + "' has a thickness not above 0");
        // A bending thickness equal to the membrane one is stored as 0.
        if (sec.BendThickness == sec.Thickness) sec.BendThickness = 0;
        sec.ShellType = 1;
        if (sec.Kind == ShellPlateThin || sec.Kind == ShellPlateThick)
            r.Report.push_back("plate section " + SafeText(sec.Name) +
                               ": written as a shell, with its membrane stiffness");
        // A modifier is taken as 1 when its field is missing; the first one that is not 1 gives a
        // single warning for the section.
        for (const char* key : {"F11Mod", "F22Mod", "F12Mod", "M11Mod", "M22Mod", "M12Mod",
                                "V13Mod", "V23Mod", "MMod", "WMod"})
            if (TableModelReader::NumberOr(row, key, 1.0) != 1.0) {
                r.Report.push_back("warning: area section " + SafeText(sec.Name) +
                                   ": property modifiers not carried");
                break;
            }
    });
    for (const auto& [what, areas] : leftOut)
        r.Report.push_back("warning: " + what + ": not carried, " + Count(areas, "area"));
}

void ReadAreas(TableModelReader& r)
{
    Model& m = r.Target;
    // Section names are registered before any area row is read, so that ReadAreaSections and the
    // assignments can resolve them; a repeated name throws.
    r.ForEachRow(kAreaSectionTable, [&](const V14Row& row) {
        if (!r.AreaSections.Add(row.Require("Section")))
            throw Error("area section '" + SafeText(row.Require("Section")) + "' is defined twice");
    });
    SizeArray(m.Shells, r.RowCount(kAreaTable));
    r.Areas.Reserve(r.RowCount(kAreaTable));
    std::int32_t k = 0;
    long long manySided = 0;
    r.ForEachRow(kAreaTable, [&](const V14Row& row) {
        r.Areas.Add(row.Require("Area"), row.Line);
        Shell& shell = At(m.Shells, ++k);
        // The corner count comes from Joint4 being present, unless NumJoints overrides it: 3 and 4
        // stand, anything above 4 becomes 5, and anything else (2, or 3.5) becomes 0.
        int corners = row.Find("Joint4") ? 4 : 3;
        if (row.Find("NumJoints")) {
            const double n = TableModelReader::Number(row, "NumJoints");
            corners = n == 3 ? 3 : n == 4 ? 4 : n > 4 ? 5 : 0;
        }
        // Checked before the count below 3, so NumJoints=6 or a Joint5 field is counted and
        // skipped rather than thrown. The area's name is still registered, but its shell keeps
        // Node[1] = 0, which later code reads as "no element".
        if (corners > 4 || row.Find("Joint5")) {
            ++manySided;
            return;  // no section: no element
        }
        if (corners < 3)
            throw Error("area " + SafeText(row.Require("Area")) + " has NumJoints=" +
                        SafeText(row.Require("NumJoints")) + "; an area has 3 joints or more");
        for (std::size_t c = 1; c <= 3; ++c) shell.Node[c] = r.JointOf(row, kJointKeys[c]);
        // A triangle repeats its third joint in Node[4].
        shell.Node[4] = corners == 4 ? r.JointOf(row, "Joint4") : shell.Node[3];
    });
    r.Areas.Finish("area");
    if (manySided > 0)
        r.Report.push_back("warning: areas of more than 4 joints: not carried, " +
                           Count(manySided, "area"));

    // Indexed by area number; an area with no assignment keeps section 0.
    std::vector<std::int32_t> sectionOf(static_cast<std::size_t>(m.ShellCount()) + 1, 0);
    r.ForEachRow("AREA SECTION ASSIGNMENTS", [&](const V14Row& row) {
        const std::int32_t a = r.Areas.Require(row.Require("Area"), "area");
        At(sectionOf, a) =
            r.AreaSections.Require(row.Require("Section"), "area section", kAreaSectionTable);
    });
    std::vector<std::int32_t> areasOf(static_cast<std::size_t>(r.AreaSections.Count()) + 1, 0);
    // Areas without an element are not counted, so a section used only by many-sided areas counts
    // as unused; areas with no section are counted in slot 0.
    for (std::int32_t a = 1; a <= m.ShellCount(); ++a)
        if (At(m.Shells, a).Node[1] != 0) ++At(areasOf, At(sectionOf, a));
    ReadAreaSections(r, areasOf);
    m.ShellElemCount = 0;
    for (std::int32_t a = 1; a <= m.ShellCount(); ++a) {
        Shell& shell = At(m.Shells, a);
        if (shell.Node[1] == 0) continue;
        // Only sections ReadAreaSections accepted have ShellType 1; shells of any other section
        // keep their SecNum and are not counted in ShellElemCount.
        if (At(m.ShellSections, At(sectionOf, a)).ShellType == 1) {
            shell.SecNum = At(sectionOf, a);
            ++m.ShellElemCount;
        }
    }
}

void ReadSolids(TableModelReader& r)
{
    Model& m = r.Target;
    SizeArray(m.Solids, r.RowCount(kSolidTable));
    r.Solids.Reserve(r.RowCount(kSolidTable));
    // The table runs the corners of each face crosswise (Joint3 sits across
    // from Joint2); Solid::Node holds each face as a loop.
    static constexpr int kJointOfNode[9] = {0, 1, 2, 4, 3, 5, 6, 8, 7};
    std::int32_t k = 0;
    r.ForEachRow(kSolidTable, [&](const V14Row& row) {
        r.Solids.Add(row.Require("Solid"), row.Line);
        Solid& solid = At(m.Solids, ++k);
        // kJointOfNode swaps Joint3/Joint4 and Joint7/Joint8: table corners (0,0), (1,0), (0,1),
        // (1,1) become the loop (0,0), (1,0), (1,1), (0,1).
        for (std::size_t n = 1; n <= 8; ++n)
            solid.Node[n] = r.JointOf(row, kJointKeys[kJointOfNode[n]]);
    });
    r.Solids.Finish("solid");
    // With no solids the property tables are not read at all, so errors in them go unnoticed.
    if (m.SolidCount() == 0) return;

    NameTable properties;
    std::vector<std::int32_t> materialOf;
    r.ForEachRow(kSolidPropertyTable, [&](const V14Row& row) {
        if (!properties.Add(row.Require("SolidProp")))
            throw Error("solid property '" + SafeText(row.Require("SolidProp")) +
                        "' is defined twice");
        materialOf.push_back(r.Materials.Require(row.Require("Material"), "material",
                                                 "MATERIAL PROPERTIES 01 - GENERAL"));
    });
    r.ForEachRow("SOLID PROPERTY ASSIGNMENTS", [&](const V14Row& row) {
        const std::int32_t s = r.Solids.Require(row.Require("Solid"), "solid");
        const std::int32_t p =
            properties.Require(row.Require("SolidProp"), "solid property", kSolidPropertyTable);
        // Property numbers from the NameTable are 1-based, while materialOf is filled from 0,
        // hence p - 1.
        At(m.Solids, s).MatNum = materialOf[static_cast<std::size_t>(p - 1)];
    });
    // Every solid needs a property; the first one without throws, naming its label and its line
    // number plus one.
    for (std::int32_t s = 1; s <= m.SolidCount(); ++s)
        if (At(m.Solids, s).MatNum == 0)
            throw ImportError(r.Solids.LineOf(s) + 1,
                              "solid " + SafeText(r.Solids.LabelOf(s)) + " has no solid property");
}

// Face springs of solids and areas: "Object Axes" along axis Dir (the
// objects' axes are the global ones; solids' and areas' local axes are not
// read), per unit area of the face.
void ReadFaceSprings(TableModelReader& r, std::vector<std::array<double, 6>>& springs)
{
    const Model& m = r.Target;
    // A missing Dir1Type counts as object axes. The sign of Dir is dropped: for a solid Dir=-2
    // gives global axis 1. For an area, only Dir 3 is kept, mapped through AxisOf onto the global
    // axis its normal lies along.
    const auto axisOf = [](const V14Row& row, const Point& normal) -> int {
        const std::string_view* type = row.Find("Dir1Type");
        if (type && *type != "Object Axes") return -1;
        const double dir = std::abs(TableModelReader::Number(row, "Dir"));
        if (dir != 1 && dir != 2 && dir != 3)
            throw Error("Dir=" + SafeText(row.Require("Dir")) + " is no object axis");
        const int axis = static_cast<int>(dir);
        // An area's axis 3 is its normal; its axes 1 and 2 are not read.
        if (normal != Point{}) return axis == 3 ? AxisOf(normal) : -1;
        return axis - 1;
    };
    // A spring whose type is not Simple gives a warning for each row, is left out, and is not part
    // of the final skipped count.
    const auto simple = [&](const V14Row& row, const char* what) {
        const std::string_view* type = row.Find("Type");
        if (type && *type != "Simple") {
            r.Report.push_back(std::string("warning: ") + what + " spring of type " +
                               SafeText(*type) + " not carried");
            return false;
        }
        const std::string_view* bothWays = row.Find("SimpleType");
        if (bothWays && *bothWays != "Tension and Compression")
            r.Report.push_back(std::string("warning: ") + what + " spring " + SafeText(*bothWays) +
                               " carried as acting both ways");
        return true;
    };
    long long skipped = 0;
    r.ForEachRow("SOLID SPRING ASSIGNMENTS", [&](const V14Row& row) {
        // The solid is looked up before the type check, so an unknown solid throws even on a row
        // that would be skipped.
        const Solid& solid = At(m.Solids, r.Solids.Require(row.Require("Solid"), "solid"));
        if (!simple(row, "solid")) return;
        const int axis = axisOf(row, Point{});
        if (axis < 0) {
            ++skipped;
            return;
        }
        AddFaceSprings(SolidFaceShares(m, solid, SolidFace(row)), axis,
                       TableModelReader::Number(row, "Stiffness"), springs);
    });
    r.ForEachRow("AREA SPRING ASSIGNMENTS", [&](const V14Row& row) {
        const Shell& shell = At(m.Shells, r.Areas.Require(row.Require("Area"), "area"));
        if (!simple(row, "area")) return;
        const std::string_view face = row.Require("Face");
        // An area without an element yields empty shares of size 0, so it is counted as skipped,
        // as are springs on any face other than Top or Bottom.
        const FaceShares s = shell.Node[1] != 0 ? ShellShares(m, shell) : FaceShares{};
        const double size = std::sqrt(Dot(s.Total, s.Total));
        const int axis =
            (face == "Top" || face == "Bottom") && size > 0
                ? axisOf(row, {s.Total[0] / size, s.Total[1] / size, s.Total[2] / size})
                : -1;
        if (axis < 0) {
            ++skipped;
            return;
        }
        AddFaceSprings(s, axis, TableModelReader::Number(row, "Stiffness"), springs);
    });
    if (skipped > 0)
        r.Report.push_back(
            "warning: face springs along other directions than the global axes: "
            "not carried, " +
            Count(skipped, "face"));
}

}  // namespace

void ReadTableAreasAndSolids(TableModelReader& r)
{
    ReadAreas(r);
    ReadSolids(r);
    Model& m = r.Target;
    // One row of six spring values for each joint, indexed by joint number; joint springs and face
    // springs add into the same rows.
    std::vector<std::array<double, 6>> springs(static_cast<std::size_t>(m.JointCount()) + 1);
    ReadTableJointSprings(r, springs);
    ReadFaceSprings(r, springs);
    std::int32_t count = 0;
    // Two passes: the joints with any nonzero spring are counted so that GroundSprings can be
    // sized, then filled in joint order.
    for (std::int32_t j = 1; j <= m.JointCount(); ++j)
        if (At(springs, j) != std::array<double, 6>{}) ++count;
    SizeArray(m.GroundSprings, count);
    std::int32_t k = 0;
    for (std::int32_t j = 1; j <= m.JointCount(); ++j)
        if (At(springs, j) != std::array<double, 6>{})
            At(m.GroundSprings, ++k) = {j, At(springs, j)};
}

void ReadAreaAndSolidLoads(TableModelReader& r,
                           const std::function<std::int32_t(const V14Row&)>& pattern,
                           std::vector<Load>& loads)
{
    const Model& m = r.Target;
    long long jointPatterns = 0, edges = 0;
    // A pressure that follows a joint pattern is counted and left out, instead of being spread as
    // a uniform one.
    const auto uniformOverFace = [&](const V14Row& row) {
        const std::string_view* jt = row.Find("JtPattern");
        if (jt && *jt != "None") {
            ++jointPatterns;
            return false;
        }
        return true;
    };
    // Returns null for an area without an element (more than four joints), so its loads are
    // dropped silently; an unknown area name throws.
    const auto shellOf = [&](const V14Row& row) -> const Shell* {
        const Shell& shell = At(m.Shells, r.Areas.Require(row.Require("Area"), "area"));
        return shell.Node[1] != 0 ? &shell : nullptr;
    };
    r.ForEachRow("AREA LOADS - UNIFORM", [&](const V14Row& row) {
        const Shell* shell = shellOf(row);
        if (!shell) return;
        const FaceShares s = ShellShares(m, *shell);
        const double value = TableModelReader::Number(row, "UnifLoad");
        const std::string_view dir = row.Require("Dir");
        const std::string_view* system = row.Find("CoordSys");
        // CoordSys is global unless it reads exactly "Local".
        const bool local = system && *system == "Local";
        // Local direction 3 is the face normal: the load follows each corner's vector share, so
        // its size is value times the face's area.
        if (local && dir == "3") {
            AddFaceLoad(s, pattern(row), value, nullptr, loads);
            return;
        }
        // Gravity acts down the global Z axis. These names are only matched when the load is
        // global; a local Gravity, X, Y or Z falls through to the error.
        static constexpr std::pair<std::string_view, Point> kGlobal[] = {
            {"Gravity", {0, 0, -1}}, {"X", {1, 0, 0}}, {"Y", {0, 1, 0}}, {"Z", {0, 0, 1}}};
        for (const auto& [name, unit] : kGlobal)
            if (!local && dir == name) {
                AddFaceLoad(s, pattern(row), value, &unit, loads);
                return;
            }
        throw Error("a uniform area load along Dir=" + SafeText(dir) + (local ? " (local)" : "") +
                    " is not read; Gravity, X, Y, Z and local 3 are");
    });
    r.ForEachRow("AREA LOADS - SURFACE PRESSURE", [&](const V14Row& row) {
        const Shell* shell = shellOf(row);
        if (!shell || !uniformOverFace(row)) return;
        // Pressure pushes into the face it acts on: the bottom face's along
        // the normal, the top face's against it.
        const std::string_view face = row.Require("Face");
        const double p = TableModelReader::Number(row, "Pressure");
        // Pressures on any face other than Top and Bottom are counted as edges and left out.
        if (face != "Top" && face != "Bottom") {
            ++edges;
            return;
        }
        AddFaceLoad(ShellShares(m, *shell), pattern(row), face == "Bottom" ? p : -p, nullptr,
                    loads);
    });
    r.ForEachRow("SOLID LOADS - SURFACE PRESSURE", [&](const V14Row& row) {
        // An unknown solid throws before the joint-pattern check, and a bad face number throws
        // through SolidFace.
        const Solid& solid = At(m.Solids, r.Solids.Require(row.Require("Solid"), "solid"));
        if (!uniformOverFace(row)) return;
        // The face's vectors point outward; pressure pushes inward.
        AddFaceLoad(SolidFaceShares(m, solid, SolidFace(row)), pattern(row),
                    -TableModelReader::Number(row, "Pressure"), nullptr, loads);
    });
    if (edges > 0)
        r.Report.push_back("warning: pressures on the edges of areas: not carried, " +
                           Count(edges, "edge"));
    // Each warning is given once, after all three tables, with the number of faces or edges it
    // covers.
    if (jointPatterns > 0)
        r.Report.push_back("warning: surface pressures that follow a joint pattern: not carried, " +
                           Count(jointPatterns, "face"));
}

}  // namespace kelvo
