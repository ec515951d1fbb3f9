#include <cmath>

#include "core/s2k/S2kReader.h"

namespace kelvo {
namespace {

// Coordinates are held to one decimal, ties to even (1.25 -> 1.2).
double RoundToTenth(double v)
{
    return std::nearbyint(v * 10.0) / 10.0;
}

}  // namespace

void ReadJoints(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = FindTable(r.Lines, "JOINT");
    SizeArray(m.Joints, m.JointCount, S2kReader::SizedRowCount(table));
    std::size_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        Joint& node = m.Joints[++k];
        node.X = RoundToTenth(ParseDouble(r.Fields[2]));
        node.Y = RoundToTenth(ParseDouble(r.Fields[4]));
        node.Z = RoundToTenth(ParseDouble(r.Fields[6]));
    });
}

void ReadRestraints(S2kReader& r)
{
    static constexpr std::string_view kDirections[] = {"U1", "U2", "U3", "R1", "R2", "R3"};
    Model& m = r.Target;
    r.ForEachRow(FindTable(r.Lines, "RESTRAINT"), [&](std::size_t) {
        if (r.Fields[0] != "ADD") return;
        Joint& node = m.Joints[static_cast<std::size_t>(r.JointAt(r.Fields[1]))];
        for (std::size_t t = 3; t <= 8; ++t)
            for (std::size_t d = 0; d < 6; ++d)
                if (r.Fields[t] == kDirections[d]) node.Restraint[d + 1] = 1;
    });
}

void ReadConstraints(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = FindTable(r.Lines, "CONSTRAINT");

    long long heads = 0;
    r.ForEachRow(table, [&](std::size_t) { heads += r.Fields[0] == "NAME"; });
    SizeArray(m.Diaphragms, m.DiaphragmCount, heads);

    auto constraintOf = [&] {
        return S2kReader::CheckIndex(ParseInt(r.Fields[1]), m.DiaphragmCount, "constraint");
    };
    std::int32_t c = 0;
    r.ForEachRow(table, [&](std::size_t) {
        if (r.Fields[0] == "NAME")
            c = constraintOf();
        else if (r.Fields[1] == "ADD" && c != 0)
            ++m.Diaphragms[static_cast<std::size_t>(c)].SlaveCount;
    });
    for (std::int32_t i = 1; i <= m.DiaphragmCount; ++i) {
        Diaphragm& d = m.Diaphragms[static_cast<std::size_t>(i)];
        d.Slaves.assign(static_cast<std::size_t>(d.SlaveCount) + 1, 0);
    }
    c = 0;
    std::int32_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        if (r.Fields[0] == "NAME") {
            c = constraintOf();
            k = 0;
        } else if (r.Fields[1] == "ADD" && c != 0) {
            m.Diaphragms[static_cast<std::size_t>(c)].Slaves[static_cast<std::size_t>(++k)] =
                r.JointAt(r.Fields[2]);
        }
    });
    // The last joint listed is the master; it stays as the last entry.
    for (std::int32_t i = 1; i <= m.DiaphragmCount; ++i) {
        Diaphragm& d = m.Diaphragms[static_cast<std::size_t>(i)];
        d.Master = d.SlaveCount > 0 ? d.Slaves[static_cast<std::size_t>(d.SlaveCount)] : 0;
        --d.SlaveCount;
    }
}

void ReadMasses(S2kReader& r)
{
    Model& m = r.Target;
    r.ForEachRow(FindTable(r.Lines, "MASS"), [&](std::size_t) {
        Joint& node = m.Joints[static_cast<std::size_t>(r.JointAt(r.Fields[1]))];
        if (r.Fields[2] == "U1") node.Mass[1] = ParseDouble(r.Fields[3]);
        if (r.Fields[4] == "U2") node.Mass[2] = ParseDouble(r.Fields[5]);
        if (r.Fields[6] == "U3") node.Mass[3] = ParseDouble(r.Fields[7]);
    });
}

}  // namespace kelvo
