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

// The first field a row fills: where its key stands, whatever its indent.
std::size_t KeyField(const S2kFields& f)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (!f[i].empty()) return i;
    return 3;
}

double FrameLengthOf(const Model& m, std::int32_t frame)
{
    const Frame& f = At(m.Frames, frame);
    const Joint& i = At(m.Joints, f.NodeI);
    const Joint& j = At(m.Joints, f.NodeJ);
    return std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
}

void ReadForce(const S2kReader& r, std::size_t at, Load& load)
{
    struct ForceKey {
        std::string_view Key;
        double ForceValues::*Value;
    };
    static constexpr ForceKey kForceKeys[] = {{"UX", &ForceValues::UX}, {"UY", &ForceValues::UY},
                                              {"UZ", &ForceValues::UZ}, {"RX", &ForceValues::RX},
                                              {"RY", &ForceValues::RY}, {"RZ", &ForceValues::RZ}};
    load.Target = r.JointAt(r.Fields[at + 1]);
    const std::size_t keys = std::min<std::size_t>(r.Fields.size(), at + 14);
    for (std::size_t t = at + 2; t < keys; ++t)
        for (const auto& [key, value] : kForceKeys)
            if (r.Fields[t] == key) load.Force.*value = ParseDouble(r.Fields[t + 1]);
}

// ADD=frame, then RD=r1,r2 (fractions of the length) or D=d1,d2 (lengths
// from the I end), and one direction key with the values at both ends: U1,
// U2, U3 along the local axes, UX, UY, UZ along the global ones, per unit of
// the frame's length. A concentrated load takes one distance and one value.
void ReadSpanLoad(const S2kReader& r, std::size_t at, Load& load)
{
    const bool point = load.LoadType == LoadConcentrated;
    const std::size_t values = point ? 1 : 2;
    const S2kFields& f = r.Fields;
    load.Target = r.FrameAt(f[at + 1]);
    SpanValues& span = load.Span;
    bool distances = false;
    auto number = [&](std::size_t t, std::string_view key) {
        if (t >= f.size() || f[t].empty())
            throw Error(std::string(key) + "= needs " + (values == 1 ? "a value" : "two values"));
        return ParseDouble(f[t]);
    };
    std::size_t t = at + 2;
    while (t < f.size()) {
        const std::string_view key = f[t];
        if (key.empty()) {
            ++t;
            continue;
        }
        static constexpr std::string_view kDirs[] = {"U1", "U2", "U3", "UX", "UY", "UZ"};
        const auto dir = std::find(std::begin(kDirs), std::end(kDirs), key);
        if (key == "CSYS") {
            // Global directions are those of the global system; no other is known.
            if (f[t + 1] != "0")
                throw Error("CSYS=" + SafeText(f[t + 1]) + ": only the global system 0 is known");
            t += 2;
            continue;
        }
        if (key == "RD" || key == "D") {
            if (distances) throw Error("a load on a frame takes one RD= or D=");
            distances = true;
            span.Absolute = key == "D";
            span.SpanStart = number(t + 1, key);
            span.SpanEnd = point ? span.SpanStart : number(t + 2, key);
        } else if (dir != std::end(kDirs)) {
            if (load.Dir != 0) throw Error("a load on a frame takes one direction");
            load.Dir = static_cast<std::int32_t>(dir - std::begin(kDirs)) + 1;
            span.StartValue = number(t + 1, key);
            span.EndValue = point ? span.StartValue : number(t + 2, key);
        } else {
            throw Error("'" + SafeText(key) +
                        "' is not a key of a load on a frame (RD, D, U1, U2, " + "U3, UX, UY, UZ)");
        }
        t += 1 + values;
    }
    if (load.Dir == 0) throw Error("a load on a frame needs a direction (U1, U2, U3, UX, UY, UZ)");
    if (!distances) {
        if (point) throw Error("a concentrated load needs its place: RD= or D=");
        span.SpanEnd = 1;  // the whole span
    }
    const double length = span.Absolute ? FrameLengthOf(r.Target, load.Target) : 1.0;
    // A place given as a length may miss the frame's end by its rounding.
    const double slack = span.Absolute ? 1e-9 * length : 0.0;
    if (!(span.SpanStart >= 0 && span.SpanStart <= span.SpanEnd && span.SpanEnd <= length + slack))
        throw Error("the load's place " + FormatShortest(span.SpanStart) +
                    (point ? "" : ".." + FormatShortest(span.SpanEnd)) + " is not within 0.." +
                    FormatShortest(length) + (span.Absolute ? " (the frame's length)" : ""));
    span.SpanEnd = std::min(span.SpanEnd, length);
    span.SpanStart = std::min(span.SpanStart, span.SpanEnd);
    // The resultant must be a number for the totals and the script.
    if (!point && !std::isfinite((span.SpanEnd - span.SpanStart) / length * 0.5 *
                                 (span.StartValue + span.EndValue)))
        throw Error("distributed load (r2 - r1) * (w1 + w2) / 2 overflows");
}

void ReadLoad(const S2kReader& r, const LoadRowState& state, Load& load)
{
    load.LoadType = state.Type;
    load.Case = state.Case;
    const std::size_t at = KeyField(r.Fields);
    if (state.Type == LoadForce)
        ReadForce(r, at, load);
    else
        ReadSpanLoad(r, at, load);
}

}  // namespace

bool LoadRowState::Step(const S2kFields& f)
{
    const std::size_t at = KeyField(f);
    const std::string_view key = f[at];
    if (key == "NAME") {
        ++Case;
        Type = LoadNone;  // each case names its own load types
        return false;
    }
    if (key == "TYPE") {
        if (Case == 0) throw Error("a TYPE row before the first NAME row");
        const std::string_view type = f[at + 1], qualifier = f[at + 2];
        // SPAN may be left out: there is no other kind of either.
        const bool span = qualifier.empty() || qualifier == "SPAN";
        if (type == "FORCE" && qualifier.empty())
            Type = LoadForce;
        else if (type == "DISTRIBUTED" && span)
            Type = LoadDistributed;
        else if (type == "CONCENTRATED" && span)
            Type = LoadConcentrated;
        else
            throw Error("load type '" + SafeText(type) + (qualifier.empty() ? "" : " ") +
                        SafeText(qualifier) +
                        "' is not known (FORCE, DISTRIBUTED SPAN, CONCENTRATED SPAN)");
        return false;
    }
    if (key != "ADD") return false;
    if (Type == LoadNone) throw Error("an ADD row with no TYPE row before it in its load case");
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

    LoadRowState state;
    std::size_t row = 0;
    m.LoadCaseNames.clear();
    m.LoadCaseSelfWeight.clear();
    r.ForEachRow(
        rows.Table,
        [&](std::size_t i) {
            if (row++ == rows.Cut) rows.AtCut = state;
            const std::size_t at = KeyField(r.Fields);
            if (r.Fields[at] == "NAME") {
                m.LoadCaseNames.emplace_back(r.Fields[at + 1]);
                // The case's own keys; only the self-weight matters here.
                SplitS2kLine(r.Lines[i], r.Scratch);
                double selfWeight = 0;
                for (std::size_t t = at + 2; t + 1 < r.Scratch.size(); t += 2)
                    if (r.Scratch[t] == "SW") selfWeight = ParseDouble(r.Scratch[t + 1]);
                m.LoadCaseSelfWeight.push_back(selfWeight);
            }
            state.Step(r.Fields);
        },
        5);
    SizeArray(m.Loads, static_cast<long long>(state.Loads));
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
