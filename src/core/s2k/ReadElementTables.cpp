#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/s2k/FrameVecXZ.h"
#include "core/s2k/S2kReader.h"

namespace kelvo {

void ReadFrames(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("FRAME");
    SizeArray(m.Frames, table.RowCount());
    const NameIndex sections(m.FrameSections, m.FrameSectionCount());
    r.ForEachRecordRow(table, r.Frames, [&](const S2kReader& row, std::int32_t k) {
        Frame& f = At(m.Frames, k);
        f.NodeI = row.JointAt(row.Fields[2]);
        f.NodeJ = row.JointAt(row.Fields[3]);
        const std::string_view section = row.Fields[5];
        f.SecNum =
            S2kReader::Require(sections.Find(section), section, "frame section", "FRAME SECTION");
        f.Angle = ParseDouble(row.Fields[9]);
        // Which end is released; a later mark wins over an earlier one.
        f.ReleaseEnd = ReleaseNone;
        const std::size_t marks = std::min<std::size_t>(row.Fields.size(), 20);
        for (std::size_t t = 0; t < marks; ++t) {
            if (row.Fields[t] == "JREL") f.ReleaseEnd = ReleaseJ;
            if (row.Fields[t] == "IREL") f.ReleaseEnd = ReleaseI;
        }
        try {
            f.VecXZ = FrameVecXZ(At(m.Joints, f.NodeI), At(m.Joints, f.NodeJ), f.Angle);
        } catch (const Error& e) {
            throw Error("frame " + SafeText(row.Fields[0]) + ": " + e.what());
        }
    });
    r.FinishLabels(r.Frames, table, "frame");
}

void ReadShells(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("SHELL");
    SizeArray(m.Shells, table.RowCount());
    const NameIndex sections(m.ShellSections, m.ShellSectionCount());
    // Sections of other types have no record, yet they are in the table.
    std::set<std::string, std::less<>> otherTypes;
    r.ForEachRow(r.Table("SHELL SECTION"), [&](std::size_t) {
        if (r.Fields[6] != "Shell") otherTypes.emplace(r.Fields[1]);
    });
    std::size_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        Shell& s = m.Shells[++k];
        // The file lists the third and fourth joints crosswise; swap them into a loop.
        s.Node[1] = r.JointAt(r.Fields[2]);
        s.Node[2] = r.JointAt(r.Fields[3]);
        s.Node[4] = r.JointAt(r.Fields[4]);
        s.Node[3] = r.JointAt(r.Fields[5]);
        const std::string_view section = r.Fields[7];
        s.SecNum = sections.Find(section);
        if (s.SecNum == 0 && !otherTypes.contains(section))
            throw Error("shell section '" + SafeText(section) + "' is not in SHELL SECTION");
    });
    m.ShellElemCount = 0;
    for (std::int32_t i = 1; i <= m.ShellCount(); ++i)
        if (At(m.ShellSections, At(m.Shells, i).SecNum).ShellType == 1) ++m.ShellElemCount;
}

void ReadSolids(S2kReader& r)
{
    Model& m = r.Target;
    const TableRange table = r.Table("SOLID");
    SizeArray(m.Solids, table.RowCount());
    // File joints 3/4 and 7/8 swap so that each face runs as a loop.
    static constexpr std::size_t kFieldOfNode[9] = {0, 2, 3, 5, 4, 6, 7, 9, 8};
    std::size_t k = 0;
    r.ForEachRow(table, [&](std::size_t) {
        Solid& s = m.Solids[++k];
        for (std::size_t n = 1; n <= 8; ++n) s.Node[n] = r.JointAt(r.Fields[kFieldOfNode[n]]);
        s.MatNum = ParseInt(r.Fields[11]);
        if (s.MatNum < 1 || s.MatNum > m.MaterialCount())
            throw Error("material " + std::to_string(s.MatNum) + " is not in MATERIAL, which has " +
                        std::to_string(m.MaterialCount()));
    });
}

namespace {

void ReadLoad(const S2kReader& r, const LoadRowState& state, Load& load)
{
    struct ForceKey {
        std::string_view Key;
        double ForceValues::*Value;
    };
    static constexpr ForceKey kForceKeys[] = {{"UX", &ForceValues::UX}, {"UY", &ForceValues::UY},
                                              {"UZ", &ForceValues::UZ}, {"RX", &ForceValues::RX},
                                              {"RY", &ForceValues::RY}, {"RZ", &ForceValues::RZ}};
    load.LoadType = state.Type;
    load.Case = state.Case;
    if (state.Type == LoadForce) {
        load.Target = r.JointAt(r.Fields[3]);
        const std::size_t keys = std::min<std::size_t>(r.Fields.size(), 16);
        for (std::size_t t = 4; t < keys; ++t)
            for (const auto& [key, value] : kForceKeys)
                if (r.Fields[t] == key) load.Force.*value = ParseDouble(r.Fields[t + 1]);
    } else {
        load.Target = r.FrameAt(r.Fields[3]);
        const std::string_view dir = r.Fields[7];
        load.Dir = dir == "U1" ? 1 : (dir == "U2" || dir == "UZ") ? 2 : dir == "U3" ? 3 : 0;
        const double r1 = ParseDouble(r.Fields[5]);
        const double r2 = ParseDouble(r.Fields[6]);
        const double w1 = ParseDouble(r.Fields[8]);
        const double w2 = ParseDouble(r.Fields[9]);
        DistributedValues& d = load.Distributed;
        d.SpanStart = r1, d.SpanEnd = r2, d.StartValue = w1, d.EndValue = w2;
        // The trapezoid over r1..r2 as its resultant per unit length of the frame.
        d.PerLength = (r2 - r1) * 0.5 * (w1 + w2);
        if (!std::isfinite(d.PerLength))
            throw Error("distributed load (r2 - r1) * (w1 + w2) / 2 overflows");
    }
}

}  // namespace

bool LoadRowState::Step(const S2kFields& f)
{
    if (f[0] == "NAME") ++Case;
    if (f[2] == "FORCE") Type = LoadForce;
    if (f[2] == "DISTRIBUTED") Type = LoadDistributed;
    if (f[2] != "ADD" || Type == LoadNone) return false;
    ++Loads;
    return true;
}

LoadRows CountLoads(S2kReader& r)
{
    Model& m = r.Target;
    LoadRows rows;
    rows.Table = r.Table("LOAD");
    const auto count = static_cast<std::size_t>(std::max(rows.Table.RowCount(), 0LL));
    // A large table is filled in two parts, the second from the state that
    // this pass notes where it starts.
    rows.Cut = rows.Table.RowCount() >= S2kReader::kRowsOnTwoThreads ? count / 2 : count;

    long long adds = 0;
    LoadRowState state;
    std::size_t row = 0;
    m.LoadCaseNames.clear();
    r.ForEachRow(
        rows.Table,
        [&](std::size_t) {
            if (row++ == rows.Cut) rows.AtCut = state;
            adds += r.Fields[2] == "ADD";
            if (r.Fields[0] == "NAME") m.LoadCaseNames.emplace_back(r.Fields[1]);
            state.Step(r.Fields);
        },
        3);
    SizeArray(m.Loads, adds);
    return rows;
}

void FillLoads(S2kReader& r, const LoadRows& rows)
{
    Model& m = r.Target;
    auto fill = [&](S2kReader& reader, const TableRange& part, int which) {
        LoadRowState at = which == 0 ? LoadRowState{} : rows.AtCut;
        reader.ForEachRow(part, [&](std::size_t) {
            if (at.Step(reader.Fields)) ReadLoad(reader, at, m.Loads[at.Loads]);
        });
    };
    const auto count = static_cast<std::size_t>(std::max(rows.Table.RowCount(), 0LL));
    if (rows.Cut < count)
        r.InTwoParts(rows.Table, rows.Cut, fill);
    else
        fill(r, rows.Table, 0);
}

}  // namespace kelvo
