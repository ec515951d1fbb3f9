#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model/At.h"
#include "core/s2k/TableReader.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

constexpr std::string_view kDofKeys[] = {"U1", "U2", "U3", "R1", "R2", "R3"};
constexpr std::string_view kMassKeys[] = {"Mass1", "Mass2", "Mass3"};
constexpr std::string_view kAxesTable = "JOINT LOCAL AXES ASSIGNMENTS 1 - TYPICAL";

// The joints' own axes as quarter turns about Z, and the labels of the joints
// whose axes are turned some other way.
struct JointAxes {
    std::vector<std::int8_t> Turns;
    std::vector<std::string_view> Others;
};

JointAxes ReadJointAxes(TableModelReader& r)
{
    JointAxes axes;
    axes.Turns.assign(static_cast<std::size_t>(r.Target.JointCount()) + 1, 0);
    r.ForEachRow(kAxesTable, [&](const V14Row& row) {
        const std::int32_t j = r.JointOf(row, "Joint");
        const double a = TableModelReader::NumberOr(row, "AngleA", 0.0);
        const double b = TableModelReader::NumberOr(row, "AngleB", 0.0);
        const double c = TableModelReader::NumberOr(row, "AngleC", 0.0);
        const double quarters = std::round(a / 90.0);
        // Angles are written to 15 digits: a quarter turn comes out exact or
        // within their last digit.
        if (std::abs(a - 90.0 * quarters) <= 1e-9 * std::max(1.0, std::abs(a)) &&
            std::abs(b) <= 1e-9 && std::abs(c) <= 1e-9 && std::abs(quarters) < 1e9)
            At(axes.Turns, j) =
                static_cast<std::int8_t>(((static_cast<long long>(quarters) % 4) + 4) % 4);
        else
            axes.Others.push_back(row.Require("Joint"));
    });
    return axes;
}

// Where direction d (0 .. 5: U1 .. R3) of a joint's own axes lies among the
// global ones: a quarter turn swaps 1 and 2; a sign does not matter to a
// support or a mass.
std::size_t GlobalDof(std::size_t d, std::int8_t turns)
{
    if (turns % 2 == 0) return d;
    static constexpr std::size_t kSwapped[] = {1, 0, 2, 4, 3, 5};
    return kSwapped[d];
}

}  // namespace

std::vector<std::int8_t> JointQuarterTurns(TableModelReader& r)
{
    return ReadJointAxes(r).Turns;
}

// "Kip, in, F": force, length and temperature.
void ReadTableUnits(TableModelReader& r)
{
    r.ForEachRow("PROGRAM CONTROL", [&](const V14Row& row) {
        const std::string_view* text = row.Find("CurrUnits");
        if (!text) return;
        const std::size_t comma = text->find(',');
        if (comma == std::string_view::npos)
            throw Error("CurrUnits=\"" + SafeText(*text) +
                        "\" is not \"FORCE, LENGTH, TEMPERATURE\"");
        const std::string_view rest = text->substr(comma + 1);
        SetForceUnit(r.Target.Units, Trim(text->substr(0, comma)));
        SetLengthUnit(r.Target.Units, Trim(rest.substr(0, rest.find(','))));
    });
}

// The directions the model works in: a plane frame in X-Z declares UX, UZ
// and RY only, and the script fixes the others at every node.
void ReadTableActiveDofs(TableModelReader& r)
{
    static constexpr std::string_view kKeys[] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
    r.ForEachRow("ACTIVE DEGREES OF FREEDOM", [&](const V14Row& row) {
        std::uint8_t active = 0;
        for (std::size_t d = 0; d < 6; ++d)
            if (TableModelReader::YesOr(row, kKeys[d], true))
                active |= static_cast<std::uint8_t>(1U << d);
        if (active == 0) throw Error("no direction is active");
        r.Target.ActiveDofs = active;
    });
}

void ReadTableJoints(TableModelReader& r)
{
    constexpr std::string_view kTable = "JOINT COORDINATES";
    Model& m = r.Target;
    SizeArray(m.Joints, r.RowCount(kTable));
    r.Joints.Reserve(r.RowCount(kTable));
    std::int32_t k = 0;
    r.ForEachRow(kTable, [&](const V14Row& row) {
        r.Joints.Add(row.Require("Joint"), row.Line);
        Joint& joint = At(m.Joints, ++k);
        const std::string_view* system = row.Find("CoordSys");
        if (system && *system != "GLOBAL")
            throw Error("joint " + SafeText(row.Require("Joint")) +
                        " is given in coordinate system " + SafeText(*system) +
                        "; only GLOBAL coordinates are read");
        const std::string_view* type = row.Find("CoordType");
        const double first = TableModelReader::Number(row, "XorR");
        joint.Z = TableModelReader::Number(row, "Z");
        if (!type || *type == "Cartesian") {
            joint.X = first;
            joint.Y = TableModelReader::Number(row, "Y");
        } else if (*type == "Cylindrical") {
            const double theta = TableModelReader::Number(row, "T") * std::numbers::pi / 180.0;
            joint.X = first * std::cos(theta);
            joint.Y = first * std::sin(theta);
        } else {
            throw Error("joint " + SafeText(row.Require("Joint")) + " has CoordType=" +
                        SafeText(*type) + "; Cartesian and Cylindrical coordinates are read");
        }
    });
    r.Joints.Finish("joint");

    // The model has no axes of a joint's own: a quarter turn about Z maps
    // them onto the global ones, and whatever is given in them is turned
    // where it is read. Any other turn cannot be carried.
    const std::vector<std::string_view> others = ReadJointAxes(r).Others;
    if (!others.empty()) {
        std::string names;
        for (std::size_t k = 0; k < others.size() && k < 10; ++k)
            names += (k == 0 ? "" : ", ") + SafeText(others[k]);
        if (others.size() > 10) names += " and " + std::to_string(others.size() - 10) + " more";
        r.Report.push_back("warning: joint" + std::string(others.size() == 1 ? " " : "s ") + names +
                           ": local axes other than a quarter turn about Z are not carried; "
                           "supports, masses and loads given in them are taken as global");
    }
}

// Supports are given in the joint's own axes.
void ReadTableRestraints(TableModelReader& r)
{
    const std::vector<std::int8_t> turns = JointQuarterTurns(r);
    r.ForEachRow("JOINT RESTRAINT ASSIGNMENTS", [&](const V14Row& row) {
        const std::int32_t j = r.JointOf(row, "Joint");
        Joint& joint = At(r.Target.Joints, j);
        for (std::size_t d = 0; d < 6; ++d)
            if (TableModelReader::YesOr(row, kDofKeys[d], false))
                joint.Restraint[GlobalDof(d, At(turns, j)) + 1] = 1;
    });
}

// Translational masses, in the joint's own axes unless the row says GLOBAL;
// the model has no rotational mass.
void ReadTableMasses(TableModelReader& r)
{
    const std::vector<std::int8_t> turns = JointQuarterTurns(r);
    r.ForEachRow("JOINT ADDED MASS ASSIGNMENTS", [&](const V14Row& row) {
        const std::int32_t j = r.JointOf(row, "Joint");
        Joint& joint = At(r.Target.Joints, j);
        const std::string_view* system = row.Find("CoordSys");
        const std::int8_t turn = system && *system == "GLOBAL" ? 0 : At(turns, j);
        for (std::size_t d = 0; d < 3; ++d)
            joint.Mass[GlobalDof(d, turn)] += TableModelReader::NumberOr(row, kMassKeys[d], 0.0);
    });
}

// Uncoupled springs to the ground, in the joint's own axes unless the row
// says GLOBAL (a quarter turn swaps U1 with U2 and R1 with R2).
void ReadTableJointSprings(TableModelReader& r, std::vector<std::array<double, 6>>& springs)
{
    const std::vector<std::int8_t> turns = JointQuarterTurns(r);
    r.ForEachRow("JOINT SPRING ASSIGNMENTS 1 - UNCOUPLED", [&](const V14Row& row) {
        const std::int32_t j = r.JointOf(row, "Joint");
        const std::string_view* system = row.Find("CoordSys");
        const std::int8_t turn = system && *system == "GLOBAL" ? 0 : At(turns, j);
        auto& k = At(springs, j);
        for (std::size_t d = 0; d < 6; ++d)
            k[GlobalDof(d, turn)] += TableModelReader::NumberOr(row, kDofKeys[d], 0.0);
    });
}

}  // namespace kelvo
