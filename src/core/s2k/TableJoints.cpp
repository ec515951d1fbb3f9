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

}  // namespace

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
}

void ReadTableRestraints(TableModelReader& r)
{
    r.ForEachRow("JOINT RESTRAINT ASSIGNMENTS", [&](const V14Row& row) {
        Joint& joint = At(r.Target.Joints, r.JointOf(row, "Joint"));
        for (std::size_t d = 0; d < 6; ++d)
            if (TableModelReader::YesOr(row, kDofKeys[d], false)) joint.Restraint[d + 1] = 1;
    });
}

// Translational masses; the model has no rotational mass, and masses in a
// joint's own axes are taken as global (a joint with rotated axes is
// reported by its own table).
void ReadTableMasses(TableModelReader& r)
{
    r.ForEachRow("JOINT ADDED MASS ASSIGNMENTS", [&](const V14Row& row) {
        Joint& joint = At(r.Target.Joints, r.JointOf(row, "Joint"));
        for (std::size_t d = 0; d < 3; ++d)
            joint.Mass[d] += TableModelReader::NumberOr(row, "Mass" + std::to_string(d + 1), 0.0);
    });
}

}  // namespace kelvo
