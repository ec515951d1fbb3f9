#include <cmath>
#include <string>
#include <vector>

#include "core/s2k/S2kReader.h"

namespace kelvo {
namespace {

// Coordinates are held to one decimal, ties to even (1.25 -> 1.2).
double Coordinate(std::string_view field)
{
    const double v = std::nearbyint(ParseDouble(field) * 10.0) / 10.0;
    if (!std::isfinite(v)) throw Error("coordinate '" + SafeText(field) + "' is too large");
    return v;
}

}  // namespace

void ReadJoints(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("JOINT");
    SizeArray(m.Joints, table.RowCount());
    r.ForEachRecordRow(table, r.Joints, [&](const S2kReader& row, std::int32_t k) {
        Joint& node = At(m.Joints, k);
        node.X = Coordinate(row.Fields[2]);
        node.Y = Coordinate(row.Fields[4]);
        node.Z = Coordinate(row.Fields[6]);
    });
    r.FinishLabels(r.Joints, table, "joint");
}

void ReadRestraints(S2kReader& r)
{
    static constexpr std::string_view kDirections[] = {"U1", "U2", "U3", "R1", "R2", "R3"};
    Model& m = r.Target;
    r.ForEachRow(r.Table("RESTRAINT"), [&](std::size_t) {
        if (r.Fields[0] != "ADD") return;
        Joint& node = At(m.Joints, r.JointAt(r.Fields[1]));
        for (std::size_t t = 3; t <= 8; ++t)
            for (std::size_t d = 0; d < 6; ++d)
                if (r.Fields[t] == kDirections[d]) node.Restraint[d + 1] = 1;
    });
}

void ReadConstraints(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("CONSTRAINT");

    // One pass notes the head rows and counts the joint rows under each; the
    // heads' numbers are checked after it, in row order, once their count is
    // known.
    struct Head {
        std::size_t Line = 0;
        std::int32_t Number = 0;
        std::int32_t Joints = 0;
        std::string NotANumber;  // the error of a number that did not parse
    };
    std::vector<Head> heads;
    r.ForEachRow(
        table,
        [&](std::size_t i) {
            if (r.Fields[0] == "NAME") {
                Head& head = heads.emplace_back();
                head.Line = i;
                try {
                    head.Number = ParseInt(r.Fields[1]);
                } catch (const Error& e) {
                    head.NotANumber = e.what();  // raised below, in its turn among the heads
                }
            } else if (r.Fields[1] == "ADD" && !heads.empty()) {
                ++heads.back().Joints;
            }
        },
        2);
    SizeArray(m.Diaphragms, static_cast<long long>(heads.size()));

    // The line of each constraint's head row, 0 until it is seen.
    std::vector<std::size_t> headLine(heads.size() + 1, 0);
    for (const Head& head : heads) {
        try {
            if (!head.NotANumber.empty()) throw Error(head.NotANumber);
            const std::int32_t c =
                S2kReader::CheckIndex(head.Number, m.DiaphragmCount(), "constraint");
            std::size_t& seen = At(headLine, c);
            if (seen != 0)
                throw Error("constraint " + std::to_string(c) + " is already named on line " +
                            std::to_string(seen + 1));
            seen = head.Line;
            At(m.Diaphragms, c).SlaveCount = head.Joints;
        } catch (const Error& e) {
            throw ImportError(head.Line + 1, e.what());
        }
    }
    // The numbers are distinct and as many as the head rows, so every
    // constraint has a head row.
    for (std::int32_t i = 1; i <= m.DiaphragmCount(); ++i) {
        Diaphragm& d = At(m.Diaphragms, i);
        if (d.SlaveCount == 0)
            throw ImportError(At(headLine, i) + 1,
                              "constraint " + std::to_string(i) + " has no joints (no ADD rows)");
        d.Slaves.assign(static_cast<std::size_t>(d.SlaveCount) + 1, 0);
    }
    std::int32_t c = 0;
    std::int32_t k = 0;
    auto nextHead = heads.begin();
    r.ForEachRow(table, [&](std::size_t) {
        if (r.Fields[0] == "NAME") {
            c = (nextHead++)->Number;
            k = 0;
        } else if (r.Fields[1] == "ADD" && c != 0) {
            At(At(m.Diaphragms, c).Slaves, ++k) = r.JointAt(r.Fields[2]);
        }
    });
    // The last joint listed is the master; it stays as the last entry.
    for (std::int32_t i = 1; i <= m.DiaphragmCount(); ++i) {
        Diaphragm& d = At(m.Diaphragms, i);
        d.Master = At(d.Slaves, d.SlaveCount);
        --d.SlaveCount;
    }
}

void ReadMasses(S2kReader& r)
{
    Model& m = r.Target;
    r.ForEachRow(r.Table("MASS"), [&](std::size_t) {
        Joint& node = At(m.Joints, r.JointAt(r.Fields[1]));
        // By key, in any order: a row may leave out a direction or start at U2.
        static constexpr std::string_view kKeys[] = {"U1", "U2", "U3"};
        for (std::size_t t = 2; t + 1 < r.Fields.size(); t += 2)
            for (std::size_t d = 0; d < 3; ++d)
                if (r.Fields[t] == kKeys[d]) node.Mass[d] = ParseDouble(r.Fields[t + 1]);
    });
}

}  // namespace kelvo
