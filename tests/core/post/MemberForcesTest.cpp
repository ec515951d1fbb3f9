#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/Error.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/s2k/OpenModel.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

const std::string kResults = std::string(KELVO_TEST_DATA) + "/results/";

// A member of length 6000 whose end forces (acting on it, in the solver's
// local axes) and span loads are given: a simply supported beam, a
// cantilever ...
struct Member {
    std::array<double, 12> Ends{};
    std::vector<LocalSpanLoad> Loads;
    double Length = 6000;
    MemberForces View() const { return {Ends, Loads, Length}; }
};

constexpr double kL = 6000, kW = 10, kP = 10000;

// Downward (solver -z, the file's -2) uniform load w over a..b of a simply
// supported beam, with the supports' forces on it.
Member SimpleBeam(double a, double b)
{
    Member m;
    const double total = kW * (b - a) * kL, centre = (a + b) / 2 * kL;
    m.Ends[2] = total * (kL - centre) / kL;  // up at I
    m.Ends[8] = total * centre / kL;         // up at J
    m.Loads.push_back({a, b, {0, 0, -kW}, {0, 0, -kW}});
    return m;
}

TEST(MemberForces, SimplyLoadedBeamsGiveTheirClosedForms)
{
    const Member full = SimpleBeam(0, 1), half = SimpleBeam(0, 0.5);
    Member point;  // kP down at 0.3 of the span
    point.Ends[2] = kP * 0.7;
    point.Ends[8] = kP * 0.3;
    point.Loads.push_back({0.3, 0.3, {0, 0, -kP}, {0, 0, -kP}});
    Member cantilever;  // fixed at I, kP down at J
    cantilever.Ends[2] = kP;
    cantilever.Ends[4] = -kP * kL;  // the support's moment about y holds the tip load
    cantilever.Ends[8] = -kP;
    const struct {
        const char* Name;
        const Member& M;
        ForceComponent Component;
        double At;
        bool Past;
        double Expected;
    } cases[] = {
        // Sagging is positive M3; a parabola, not the straight line between
        // the end values (both zero).
        {"uniform, mid-span moment", full, ForceComponent::M3, 0.5, true, kW * kL * kL / 8},
        {"uniform, quarter-span moment", full, ForceComponent::M3, 0.25, true,
         kW * kL / 2 * kL / 4 - kW * kL * kL / 32},
        // What J exerts on I along 2: down at I, up at J.
        {"uniform, shear at I", full, ForceComponent::V2, 0, true, -kW * kL / 2},
        {"uniform, shear at J", full, ForceComponent::V2, 1, false, kW * kL / 2},
        {"uniform, no shear at mid-span", full, ForceComponent::V2, 0.5, true, 0},
        {"half loaded, moment at the unloaded mid-span", half, ForceComponent::M3, 0.75, true,
         kW * kL / 8 * kL / 4},
        {"point, moment under the load", point, ForceComponent::M3, 0.3, true, kP * 0.3 * 0.7 * kL},
        {"point, shear before the load", point, ForceComponent::V2, 0.3, false, -0.7 * kP},
        {"point, shear past the load", point, ForceComponent::V2, 0.3, true, 0.3 * kP},
        {"cantilever, hogging at the support", cantilever, ForceComponent::M3, 0, true, -kP * kL},
        {"cantilever, linear moment", cantilever, ForceComponent::M3, 0.4, true, -kP * 0.6 * kL},
        {"cantilever, free end", cantilever, ForceComponent::M3, 1, false, 0},
        {"cantilever, constant shear", cantilever, ForceComponent::V2, 0.7, true, -kP},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ForceAt(c.M.View(), c.Component, c.At, c.Past), c.Expected,
                    1e-9 * (std::abs(c.Expected) + kP * kL))
            << c.Name;
}

TEST(MemberForces, DiagramFindsTheExtremeBetweenStations)
{
    // Over the first half only, the shear vanishes at 3L/8 (not a tenth of
    // the length), where the moment peaks at 9 w L^2 / 128.
    ForceDiagram d;
    DiagramOf(SimpleBeam(0, 0.5).View(), ForceComponent::M3, d);
    EXPECT_NEAR(d.Extreme.At, 0.375, 1e-9);
    EXPECT_NEAR(d.Extreme.Value, 9 * kW * kL * kL / 128, 1e-6);
    EXPECT_NEAR(d.ValueI, 0, 1e-6);
    EXPECT_NEAR(d.ValueJ, 0, 1e-6);
    ASSERT_GE(d.Stations.size(), 20u);
    EXPECT_TRUE(std::is_sorted(
        d.Stations.begin(), d.Stations.end(),
        [](const DiagramStation& a, const DiagramStation& b) { return a.At < b.At; }));
    // The load's edge is a station, and no straight piece between stations
    // strays from the curve by more than half a percent of the peak.
    EXPECT_TRUE(std::any_of(d.Stations.begin(), d.Stations.end(),
                            [](const DiagramStation& s) { return s.At == 0.5; }));
    for (std::size_t i = 0; i + 1 < d.Stations.size(); ++i) {
        const DiagramStation &a = d.Stations[i], &b = d.Stations[i + 1];
        const double mid =
            ForceAt(SimpleBeam(0, 0.5).View(), ForceComponent::M3, (a.At + b.At) / 2);
        EXPECT_NEAR((a.Value + b.Value) / 2, mid, 5e-3 * d.Extreme.Value) << a.At;
    }
}

TEST(MemberForces, DiagramOfAConcentratedLoadHasItsJumpAndNoCurve)
{
    Member point;
    point.Ends[2] = kP * 0.7;
    point.Ends[8] = kP * 0.3;
    point.Loads.push_back({0.3, 0.3, {0, 0, -kP}, {0, 0, -kP}});
    ForceDiagram shear, moment;
    DiagramOf(point.View(), ForceComponent::V2, shear);
    DiagramOf(point.View(), ForceComponent::M3, moment);
    // The shear steps at the load: the place twice, before and after.
    std::vector<double> at03;
    for (const DiagramStation& s : shear.Stations)
        if (s.At == 0.3) at03.push_back(s.Value);
    ASSERT_EQ(at03.size(), 2u);
    EXPECT_NEAR(at03[0], -0.7 * kP, 1e-6);
    EXPECT_NEAR(at03[1], 0.3 * kP, 1e-6);
    EXPECT_NEAR(moment.Extreme.At, 0.3, 1e-12);
    EXPECT_NEAR(moment.Extreme.Value, 0.21 * kP * kL, 1e-3);
    // A load along 2 leaves the moment about 2 straight: its two ends.
    ForceDiagram across;
    DiagramOf(point.View(), ForceComponent::M2, across);
    EXPECT_EQ(across.Stations.size(), 2u);
    // Without a load between its ends a member's diagram is its two ends.
    Member bare;
    bare.Ends[2] = kP;
    bare.Ends[4] = -kP * kL;
    bare.Ends[8] = -kP;
    ForceDiagram line;
    DiagramOf(bare.View(), ForceComponent::M3, line);
    ASSERT_EQ(line.Stations.size(), 2u);
    EXPECT_EQ(line.Extreme.At, 0);
}

// The section forces follow from the forces at I and the loads; at J they
// must give back what the solver wrote for J, in the file's axes. Checked on
// every beam-column and the truss of frame3d as the real solver loaded them
// (DEAD: span loads, point loads, self-weight) at step 2 of 100.
TEST(LoadFrameForces, ReadsTheRealSolverAndBalancesEveryMember)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    LoadFrameForces(kResults + "frame3d-forces", ws.Model, ws.Settings, 2, ws.Results);
    const FrameForceResults& r = ws.Results.FrameForces;
    EXPECT_EQ(r.Step, 2);
    EXPECT_DOUBLE_EQ(r.Time, 0.02);
    ASSERT_EQ(r.FrameCount(), 65);
    EXPECT_FALSE(r.Recorded[65]);  // the spring: its moments only
    EXPECT_TRUE(r.Recorded[64]);   // the truss
    EXPECT_GT(r.Loads.size(), 0u);
    std::size_t loaded = 0;
    for (std::int32_t f = 1; f <= 64; ++f) {
        ASSERT_TRUE(r.Recorded[std::size_t(f)]) << f;
        const MemberForces m = MemberForcesOf(r, f);
        if (!m.Loads.empty()) ++loaded;
        const auto& e = m.Ends;
        const std::array<double, 6> atJ = {e[6], e[8], -e[7], e[9], e[11], -e[10]};
        const std::array<double, 6> got = ForcesAt(m, 1, false);
        // The file holds 6 significant digits: a moment at J carries the
        // rounding of the forces at I times the length.
        double forces = 0, moments = 0;
        for (const int k : {0, 1, 2, 6, 7, 8}) forces = std::max(forces, std::abs(e[k]));
        for (const int k : {3, 4, 5, 9, 10, 11}) moments = std::max(moments, std::abs(e[k]));
        for (int c = 0; c < 6; ++c) {
            const double tolerance = c < 3 ? 2e-5 * forces : 2e-5 * (moments + forces * m.Length);
            EXPECT_NEAR(got[std::size_t(c)], atJ[std::size_t(c)], tolerance)
                << "frame " << f << " " << NameOf(ForceComponent(c + 1));
        }
    }
    // Self-weight lies on every beam-column; not on the truss.
    EXPECT_EQ(loaded, 63u);
    // The truss carries tension or compression alone, the same all along.
    const MemberForces truss = MemberForcesOf(r, 64);
    EXPECT_DOUBLE_EQ(ForceAt(truss, ForceComponent::P, 0.5), -truss.Ends[0]);
    EXPECT_DOUBLE_EQ(ForceAt(truss, ForceComponent::M3, 0.5), 0);
}

TEST(LoadFrameForces, TakesItsFilesAndColumnsFromTheRecorderPlan)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    ws.Settings.RecFrameForce = true;
    std::size_t forceFiles = 0;
    for (const PlannedRecorder& r : PlanRecorders(ws.Model, ws.Settings)) {
        if (r.Quantity != RecordedQuantity::FrameForce) continue;
        ++forceFiles;
        EXPECT_EQ(r.File, "ele0.out");
        // 63 beam-columns and the truss at 12, the spring at 3.
        EXPECT_EQ(r.ValueCount(), 64u * 12 + 3);
        EXPECT_EQ(r.WidthOf(65), 3);
    }
    EXPECT_EQ(forceFiles, 1u);
    // A run without the element forces: the message says what to turn on.
    const std::string folder = kResults + "frame3d-static";
    try {
        LoadFrameForces(folder, ws.Model, ws.Settings, 1, ws.Results);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("ele0.out"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("RecFrameForce"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(ws.Results.FrameForces.Empty());
    // A line of another model is refused whole.
    Workspace other;
    OpenModel(other, kResults + "building.s2k");
    EXPECT_THROW(
        LoadFrameForces(kResults + "frame3d-forces", other.Model, other.Settings, 1, other.Results),
        Error);
    EXPECT_TRUE(other.Results.FrameForces.Empty());
}

// The stream gives, step after step, what LoadFrameForces gives for each
// step on its own: the end forces, the time and the span loads of that
// step's load factor.
TEST(FrameForceStepStream, GivesEveryStepAsLoadFrameForcesDoes)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    const std::string folder = kResults + "frame3d-forces";
    ASSERT_TRUE(FrameForcesRecorded(folder, ws.Model));
    EXPECT_FALSE(FrameForcesRecorded(kResults + "frame3d-static", ws.Model));
    FrameForceStepStream stream(folder, ws.Model, ws.Settings);
    FrameForceResults streamed;
    Results loaded;
    std::int64_t steps = 0;
    while (stream.Next(streamed)) {
        ++steps;
        LoadFrameForces(folder, ws.Model, ws.Settings, steps, loaded);
        const FrameForceResults& one = loaded.FrameForces;
        EXPECT_EQ(streamed.Step, steps);
        EXPECT_EQ(streamed.Time, one.Time);
        EXPECT_EQ(streamed.EndForces, one.EndForces);
        EXPECT_EQ(streamed.Recorded, one.Recorded);
        EXPECT_EQ(streamed.Lengths, one.Lengths);
        EXPECT_EQ(streamed.LoadStart, one.LoadStart);
        ASSERT_EQ(streamed.Loads.size(), one.Loads.size());
        for (std::size_t k = 0; k < one.Loads.size(); ++k)
            EXPECT_EQ(streamed.Loads[k].Start, one.Loads[k].Start) << k;
        // The span loads grow with the load factor from step to step.
        for (const std::int32_t f : {1, 34})
            EXPECT_EQ(ForceAt(MemberForcesOf(streamed, f), ForceComponent::M3, 0.5),
                      ForceAt(MemberForcesOf(one, f), ForceComponent::M3, 0.5));
    }
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(stream.Next(streamed));
    // A folder without the files is refused as LoadFrameForces refuses it.
    try {
        FrameForceStepStream none(kResults + "frame3d-static", ws.Model, ws.Settings);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("RecFrameForce"), std::string::npos) << e.what();
    }
    // A line cut short names the file and the line.
    const std::filesystem::path cut =
        std::filesystem::temp_directory_path() / ("kelvo-forces-cut-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cut);
    {
        std::ifstream in(folder + "/ele0.out");
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        std::ofstream out(cut / "ele0.out");
        out << first << '\n' << second.substr(0, second.size() / 2) << '\n';
    }
    FrameForceStepStream shortened(cut.string(), ws.Model, ws.Settings);
    EXPECT_TRUE(shortened.Next(streamed));
    try {
        shortened.Next(streamed);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("ele0.out line 2 holds ", 0), 0u) << e.what();
    }
    std::filesystem::remove_all(cut);
}

TEST(LoadCaseFactorsAtStep, FollowTheProcedureAndItsStages)
{
    Model m;
    m.LoadCaseNames = {"G", "P"};
    Settings s;
    s.LcLoadCase = 1;
    s.DcLoadCase = 2;
    s.LcSteps = 10;
    s.LcFactor = 1.5;
    using Factors = std::vector<std::pair<std::int32_t, double>>;
    const struct {
        std::int32_t Procedure;
        std::int64_t Step;
        double Time;
        Factors Expected;
    } cases[] = {
        {AnalysisLoadControl, 5, 0.75, {{1, 0.75}}},
        {AnalysisDispControl, 7, 3.0, {{2, 3.0}}},
        {AnalysisPushover, 4, 0.6, {{1, 0.6}}},
        // Gravity held at its full factor while the push's time starts over.
        {AnalysisPushover, 12, 2.5, {{1, 1.5}, {2, 2.5}}},
        {AnalysisGravityTimeHistory, 30, 0.4, {{1, 1.5}}},
        {AnalysisTimeHistory, 30, 0.4, {}},
        {AnalysisModal, 1, 0, {}},
    };
    for (const auto& c : cases) {
        s.AnalysisType = c.Procedure;
        Factors got;
        for (const CaseFactor& f : LoadCaseFactorsAtStep(m, s, c.Step, c.Time))
            got.push_back({f.Case, f.Factor});
        EXPECT_EQ(got, c.Expected) << c.Procedure << " step " << c.Step;
    }
}

TEST(ForceComponentNamed, TakesTheSixNamesInAnyCase)
{
    EXPECT_EQ(ForceComponentNamed("m3"), ForceComponent::M3);
    EXPECT_EQ(ForceComponentNamed("P"), ForceComponent::P);
    EXPECT_EQ(ForceComponentNamed("v2"), ForceComponent::V2);
    EXPECT_FALSE(ForceComponentNamed("M4").has_value());
    EXPECT_FALSE(ForceComponentNamed("").has_value());
    for (int c = 1; c <= kForceComponentCount; ++c)
        EXPECT_EQ(ForceComponentNamed(NameOf(ForceComponent(c))), ForceComponent(c));
}

}  // namespace
}  // namespace kelvo
