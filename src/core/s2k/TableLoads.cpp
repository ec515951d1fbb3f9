#include <algorithm>
#include <cmath>

#include "core/model/At.h"
#include "core/s2k/TableReader.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kPatternTable = "LOAD PATTERN DEFINITIONS";
constexpr std::string_view kCaseTable = "LOAD CASE DEFINITIONS";
constexpr std::string_view kStaticLoadsTable = "CASE - STATIC 1 - LOAD ASSIGNMENTS";

// One pattern's share in a case.
struct CaseTerm {
    std::int32_t Pattern = 0;
    double Factor = 0;
};

struct LoadCase {
    std::string_view Name;
    std::vector<CaseTerm> Terms;
};

Load Scaled(Load load, double factor)
{
    if (load.LoadType == LoadForce || load.LoadType == LoadImposed) {
        ForceValues& f = load.Force;
        for (double* v : {&f.UX, &f.UY, &f.UZ, &f.RX, &f.RY, &f.RZ}) *v *= factor;
    } else {
        load.Span.StartValue *= factor;
        load.Span.EndValue *= factor;
    }
    return load;
}

// Components along a joint's own axes turned by its quarter turns about Z
// into global ones.
void TurnToGlobal(double& x, double& y, std::int8_t turns)
{
    for (std::int8_t q = 0; q < turns; ++q) {
        const double first = x;
        x = -y;
        y = first;
    }
}

// Whether a row's values lie in the joint's own axes (turned by `turns`), in
// the global ones (0), or in a system the model does not know (throws).
std::int8_t TurnsOfSystem(const V14Row& row, std::int8_t turns, const char* what)
{
    const std::string_view* system = row.Find("CoordSys");
    if (!system || *system == "GLOBAL") return 0;
    if (*system == "Local" || *system == "Joint Local") return turns;
    throw Error(std::string(what) + " in coordinate system " + SafeText(*system) +
                "; only GLOBAL and the joint's own axes are read");
}

// The six values of a joint row under `keys`, turned onto the global axes.
ForceValues SixValues(const V14Row& row, const std::string_view (&keys)[6], std::int8_t turns)
{
    ForceValues f;
    double* slots[6] = {&f.UX, &f.UY, &f.UZ, &f.RX, &f.RY, &f.RZ};
    for (std::size_t d = 0; d < 6; ++d) *slots[d] = TableModelReader::NumberOr(row, keys[d], 0.0);
    TurnToGlobal(f.UX, f.UY, turns);
    TurnToGlobal(f.RX, f.RY, turns);
    return f;
}

double FrameLength(const Model& m, std::int32_t frame)
{
    const Frame& f = At(m.Frames, frame);
    const Joint& i = At(m.Joints, f.NodeI);
    const Joint& j = At(m.Joints, f.NodeJ);
    return std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
}

// Loads along frames that the model cannot hold, counted by their reason so
// that the report says each once.
struct LeftOut {
    std::vector<std::pair<std::string, long long>> Counts;
    void Add(std::string reason)
    {
        for (auto& [r, n] : Counts)
            if (r == reason) {
                ++n;
                return;
            }
        Counts.emplace_back(std::move(reason), 1);
    }
};

// The direction of a load along a frame and the factor its value takes
// there: Gravity is down, along -Z; a projected load is per unit of the
// frame's length projected on the plane across its direction. Dir 0 when the
// model has no such load (the reason in `why`).
struct FrameLoadDir {
    std::int32_t Dir = 0;
    double Factor = 1;
    std::string Why;
};

FrameLoadDir DirectionOf(const Model& m, const V14Row& row, std::int32_t frame)
{
    FrameLoadDir out;
    if (const std::string_view* type = row.Find("Type"); type && *type != "Force") {
        out.Why = "Type=" + SafeText(*type) + ": Kelvo has no moment along a frame";
        return out;
    }
    const std::string_view dir = row.Require("Dir");
    const std::string_view* system = row.Find("CoordSys");
    const bool global = !system || *system == "GLOBAL";
    if (dir == "1" || dir == "2" || dir == "3") {
        out.Dir = DirLocal1 + (dir[0] - '1');
        return out;
    }
    std::string_view axis = dir;
    const bool projected = axis.ends_with(" Proj");
    if (projected) axis.remove_suffix(5);
    if (axis == "Gravity") {
        out.Dir = DirGlobalZ;
        out.Factor = -1;
    } else if (axis == "X" || axis == "Y" || axis == "Z") {
        out.Dir = DirGlobalX + (axis[0] - 'X');
    } else {
        out.Why = "direction Dir=" + SafeText(dir) + " is not known";
        return out;
    }
    if (!global && axis != "Gravity") {
        out.Dir = 0;
        out.Why = "coordinate system " + SafeText(*system) + " is not known";
        return out;
    }
    if (projected) {
        const Frame& f = At(m.Frames, frame);
        const Joint& i = At(m.Joints, f.NodeI);
        const Joint& j = At(m.Joints, f.NodeJ);
        const double length = FrameLength(m, frame);
        const double along[3] = {j.X - i.X, j.Y - i.Y, j.Z - i.Z};
        const double cosine = length > 0 ? along[(out.Dir - DirGlobalX)] / length : 0.0;
        out.Factor *= std::sqrt(std::max(0.0, 1 - cosine * cosine));
    }
    return out;
}

// The place of a load along its frame: fractions of the length (RelDist) or
// lengths from the I end (AbsDist), within the frame.
void ReadSpan(const Model& m, const V14Row& row, std::int32_t frame, bool point, SpanValues& span)
{
    const std::string_view* type = row.Find("DistType");
    span.Absolute = type && *type == "AbsDist";
    if (type && !span.Absolute && *type != "RelDist")
        throw Error("DistType=" + SafeText(*type) + " is neither RelDist nor AbsDist");
    // The keys as constants: a string built for each of millions of rows
    // costs more than the lookup.
    static constexpr std::string_view kAbsolute[] = {"AbsDist", "AbsDistA", "AbsDistB"};
    static constexpr std::string_view kRelative[] = {"RelDist", "RelDistA", "RelDistB"};
    const std::string_view(&keys)[3] = span.Absolute ? kAbsolute : kRelative;
    if (point) {
        span.SpanStart = span.SpanEnd = TableModelReader::Number(row, keys[0]);
    } else {
        span.SpanStart = TableModelReader::Number(row, keys[1]);
        span.SpanEnd = TableModelReader::Number(row, keys[2]);
    }
    const double length = span.Absolute ? FrameLength(m, frame) : 1.0;
    // A place given as a length may miss the frame's end by its rounding.
    const double slack = span.Absolute ? 1e-9 * length : 1e-12;
    if (!(span.SpanStart >= 0 && span.SpanStart <= span.SpanEnd && span.SpanEnd <= length + slack))
        throw Error("the load's place " + FormatShortest(span.SpanStart) +
                    (point ? "" : ".." + FormatShortest(span.SpanEnd)) + " is not within 0.." +
                    FormatShortest(length) + (span.Absolute ? " (the frame's length)" : ""));
    span.SpanEnd = std::min(span.SpanEnd, length);
    span.SpanStart = std::min(span.SpanStart, span.SpanEnd);
}

std::int32_t PatternOf(const TableModelReader& r, const V14Row& row)
{
    return r.Patterns.Require(row.Require("LoadPat"), "load pattern", kPatternTable);
}

}  // namespace

// The loads at joints of every pattern, each with Case = its pattern's
// number.
void ReadTableJointLoads(TableModelReader& r)
{
    static constexpr std::string_view kForceKeys[6] = {"F1", "F2", "F3", "M1", "M2", "M3"};
    static constexpr std::string_view kDisplacementKeys[6] = {"U1", "U2", "U3", "R1", "R2", "R3"};
    const Model& m = r.Target;
    const std::vector<std::int8_t> turns = JointQuarterTurns(r);
    std::vector<Load>& loads = r.JointLoads;
    loads.reserve(static_cast<std::size_t>(r.RowCount("JOINT LOADS - FORCE") +
                                           r.RowCount("JOINT LOADS - GROUND DISPLACEMENT")));
    const auto pattern = [&](const V14Row& row) { return PatternOf(r, row); };
    r.ForEachRow("JOINT LOADS - FORCE", [&](const V14Row& row) {
        Load load;
        load.LoadType = LoadForce;
        load.Target = r.JointOf(row, "Joint");
        load.Case = pattern(row);
        load.Force =
            SixValues(row, kForceKeys, TurnsOfSystem(row, At(turns, load.Target), "joint load"));
        loads.push_back(load);
    });

    // A ground displacement moves the joint's supports: a direction without
    // one takes none (a spring would, and springs are reported on their own).
    long long unsupported = 0;
    r.ForEachRow("JOINT LOADS - GROUND DISPLACEMENT", [&](const V14Row& row) {
        Load load;
        load.LoadType = LoadImposed;
        load.Target = r.JointOf(row, "Joint");
        load.Case = pattern(row);
        load.Force = SixValues(row, kDisplacementKeys,
                               TurnsOfSystem(row, At(turns, load.Target), "ground displacement"));
        const Joint& joint = At(m.Joints, load.Target);
        ForceValues& f = load.Force;
        double* slots[6] = {&f.UX, &f.UY, &f.UZ, &f.RX, &f.RY, &f.RZ};
        for (std::size_t d = 0; d < 6; ++d)
            if (*slots[d] != 0 && joint.Restraint[d + 1] == 0) {
                *slots[d] = 0;
                ++unsupported;
            }
        if (f != ForceValues{}) loads.push_back(load);
    });
    if (unsupported > 0)
        r.Report.push_back(std::to_string(unsupported) +
                           " ground displacement(s) in directions without a support move nothing "
                           "and are left out");
}

// The loads along frames of every pattern, each with Case = its pattern's
// number.
void ReadTableFrameLoads(TableModelReader& r)
{
    const Model& m = r.Target;
    std::vector<Load>& loads = r.FrameLoads;
    loads.reserve(static_cast<std::size_t>(r.RowCount("FRAME LOADS - DISTRIBUTED") +
                                           r.RowCount("FRAME LOADS - POINT")));
    const auto pattern = [&](const V14Row& row) { return PatternOf(r, row); };
    LeftOut leftOut;
    const auto frameLoad = [&](std::string_view table, bool point) {
        r.ForEachRow(table, [&](const V14Row& row) {
            Load load;
            load.LoadType = point ? LoadConcentrated : LoadDistributed;
            load.Target = r.Frames.Require(row.Require("Frame"), "frame");
            load.Case = pattern(row);
            const FrameLoadDir dir = DirectionOf(m, row, load.Target);
            if (dir.Dir == 0) {
                leftOut.Add(dir.Why);
                return;
            }
            load.Dir = dir.Dir;
            SpanValues& span = load.Span;
            ReadSpan(m, row, load.Target, point, span);
            if (point) {
                span.StartValue = span.EndValue =
                    dir.Factor * TableModelReader::Number(row, "Force");
            } else {
                span.StartValue = dir.Factor * TableModelReader::Number(row, "FOverLA");
                span.EndValue = dir.Factor * TableModelReader::Number(row, "FOverLB");
                // The resultant must be a number for the totals and the script.
                const double length = span.Absolute ? FrameLength(m, load.Target) : 1.0;
                if (!std::isfinite((span.SpanEnd - span.SpanStart) / length * 0.5 *
                                   (span.StartValue + span.EndValue)))
                    throw Error("distributed load (b - a) * (FOverLA + FOverLB) / 2 overflows");
            }
            loads.push_back(load);
        });
    };
    frameLoad("FRAME LOADS - DISTRIBUTED", false);
    frameLoad("FRAME LOADS - POINT", true);
    for (const auto& [why, n] : leftOut.Counts)
        r.Report.push_back("warning: " + std::to_string(n) +
                           " load(s) along frames not carried: " + why);
}

// The load patterns, in the order of their definitions.
void ReadTableLoadPatterns(TableModelReader& r)
{
    r.ForEachRow(kPatternTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("LoadPat");
        if (!r.Patterns.Add(name))
            throw Error("load pattern '" + SafeText(name) + "' is defined twice");
        r.PatternSelfWeights.push_back(TableModelReader::NumberOr(row, "SelfWtMult", 0.0));
    });
}

// Patterns hold the loads; a case is a sum of patterns times factors, and
// each linear static case becomes one of Kelvo's load cases under its own
// name. A file without cases gets one case per pattern.
void ReadTableLoads(TableModelReader& r)
{
    Model& m = r.Target;
    const std::vector<double>& selfWeight = r.PatternSelfWeights;
    // The loads of the patterns: at joints and along frames (read by the
    // steps before this one), then on areas and solids.
    std::vector<Load> areaLoads;
    ReadAreaAndSolidLoads(
        r, [&](const V14Row& row) { return PatternOf(r, row); }, areaLoads);
    const std::vector<Load>* const parts[] = {&r.JointLoads, &r.FrameLoads, &areaLoads};
    std::vector<const Load*> patternLoads;  // in that order
    patternLoads.reserve(r.JointLoads.size() + r.FrameLoads.size() + areaLoads.size());
    for (const std::vector<Load>* part : parts)
        for (const Load& load : *part) patternLoads.push_back(&load);

    std::vector<LoadCase> cases;
    NameTable caseNames;
    r.ForEachRow(kCaseTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("Case");
        const std::string_view type = row.Require("Type");
        if (!caseNames.Add(name))
            throw Error("load case '" + SafeText(name) + "' is defined twice");
        if (type == "LinStatic" || type == "NonStatic") {
            cases.push_back({name, {}});
            if (type == "NonStatic")
                r.Report.push_back("load case '" + SafeText(name) +
                                   "' is nonlinear static in the file: its loads are carried; how "
                                   "it runs is the analysis settings'");
        } else {
            r.Report.push_back("load case '" + SafeText(name) + "' (" + SafeText(type) +
                               ") not carried: choose the procedure in the analysis settings");
        }
        // Keep the slot so that case numbers follow caseNames.
        if (type != "LinStatic" && type != "NonStatic") cases.push_back({{}, {}});
    });
    r.ForEachRow(kStaticLoadsTable, [&](const V14Row& row) {
        const std::int32_t c = caseNames.Require(row.Require("Case"), "load case", kCaseTable);
        LoadCase& lc = cases[static_cast<std::size_t>(c - 1)];
        if (lc.Name.empty()) return;
        const std::string_view type = row.Require("LoadType");
        if (type != "Load pattern") {
            r.Report.push_back("warning: load case '" + SafeText(lc.Name) + "': a " +
                               SafeText(type) + " load '" + SafeText(row.Require("LoadName")) +
                               "' is not carried");
            return;
        }
        lc.Terms.push_back(
            {r.Patterns.Require(row.Require("LoadName"), "load pattern", kPatternTable),
             TableModelReader::Number(row, "LoadSF")});
    });
    if (caseNames.Count() == 0)
        for (std::int32_t p = 1; p <= r.Patterns.Count(); ++p)
            cases.push_back({r.Patterns.NameOf(p), {{p, 1.0}}});

    // Each case takes its patterns' loads, scaled, straight into the
    // model's array: the loads in pattern order (a stable counting sort of
    // their indices) give each pattern's run without copying a load twice.
    const auto patterns = static_cast<std::size_t>(r.Patterns.Count());
    std::vector<std::size_t> firstOf(patterns + 2, 0);
    for (const Load* load : patternLoads) ++firstOf[static_cast<std::size_t>(load->Case) + 1];
    for (std::size_t p = 1; p < firstOf.size(); ++p) firstOf[p] += firstOf[p - 1];
    std::vector<std::uint32_t> byPattern(patternLoads.size());
    {
        std::vector<std::size_t> next(firstOf.begin(), firstOf.end() - 1);
        for (std::size_t i = 0; i < patternLoads.size(); ++i)
            byPattern[next[static_cast<std::size_t>(patternLoads[i]->Case)]++] =
                static_cast<std::uint32_t>(i);
    }
    std::size_t total = 0;
    for (const LoadCase& lc : cases)
        if (!lc.Name.empty())
            for (const CaseTerm& term : lc.Terms)
                total += firstOf[static_cast<std::size_t>(term.Pattern) + 1] -
                         firstOf[static_cast<std::size_t>(term.Pattern)];
    // The array fills as the loads are copied in: zeroing it first would
    // write its hundred megabytes twice.
    if (total > 0x7FFFFFFE) throw Error("Range check error");
    RecordArray<Load> loads;
    loads.reserve(total + 1);
    loads.emplace_back();  // slot 0 stands for none
    for (const LoadCase& lc : cases) {
        if (lc.Name.empty()) continue;
        m.LoadCaseNames.emplace_back(lc.Name);
        double weight = 0;
        const std::int32_t number = m.LoadCaseCount();
        for (const CaseTerm& term : lc.Terms) {
            const auto p = static_cast<std::size_t>(term.Pattern);
            weight += term.Factor * selfWeight[p - 1];
            for (std::size_t k = firstOf[p]; k < firstOf[p + 1]; ++k)
                loads.emplace_back(Scaled(*patternLoads[byPattern[k]], term.Factor)).Case = number;
        }
        m.LoadCaseSelfWeight.push_back(weight);
    }
    m.Loads = std::move(loads);
}

}  // namespace kelvo
