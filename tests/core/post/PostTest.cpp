// The post-processing of a run: the step reader, the pushover curve and its
// bilinear idealisation, the storey levels and drifts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../ErrorOf.h"
#include "ResultFolder.h"
#include "core/post/DeformationScale.h"
#include "core/post/Drifts.h"
#include "core/post/Pushover.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/s2k/OpenModel.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A cantilever along X, fixed at joint 1, its tip joint 2.
const char* const kCantilever = R"(A cantilever

SYSTEM
  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N

JOINT
  1  X=0  Y=0  Z=0
  2  X=2000  Y=0  Z=0

RESTRAINT
  ADD=1  DOF=U1,U2,U3,R1,R2,R3

MATERIAL
  NAME=S  IDES=S  M=0  W=0
    T=0  E=200000  U=0.3  A=0  FY=250

FRAME SECTION
  NAME=R  MAT=S  SH=R  T=100,100

FRAME
  1  J=1,2  SEC=R  NSEG=1  ANG=0

LOAD
  NAME=G
    TYPE=FORCE
      ADD=2  UZ=0
  NAME=PUSH
    TYPE=FORCE
      ADD=2  UZ=-1

END
)";

// Lines "time x1 y1 z1 x2 y2 z2" and the matching reaction lines, the
// tip pushed down by d and the base pushing back with v.
struct PushStep {
    double Time, D, V;
};
void WriteCantileverRun(const ResultFolder& s, const std::vector<PushStep>& steps)
{
    std::string node, react;
    for (const PushStep& p : steps) {
        const std::string t = std::to_string(p.Time);
        node += t + " 0 0 0 0 0 " + std::to_string(p.D) + "\n";
        react += t + " 0 0 " + std::to_string(p.V) + " 0 0 0 0 0 0 0 0 0\n";
    }
    s.Write("node0.out", node);
    s.Write("react0.out", react);
}

TEST(JointStepStream, GivesEveryStepAsLoadJointStepDoes)
{
    Workspace ws;
    OpenModel(ws, kResults + "building.s2k");
    const std::string folder = kResults + "building-reactions";
    JointStepStream stream(folder, ws.Model);
    ASSERT_TRUE(stream.HasRotations());
    ASSERT_TRUE(stream.HasReactions());
    Results streamed, loaded;
    std::int64_t steps = 0;
    while (stream.Next(streamed)) {
        ++steps;
        EXPECT_EQ(stream.Step(), steps);
        LoadJointStep(folder, ws.Model, steps, loaded);
        for (const std::int32_t j : {1, 100, 101, ws.Model.JointCount()}) {
            EXPECT_EQ(streamed.JointDisplacement(j).Y, loaded.JointDisplacement(j).Y) << j;
            EXPECT_EQ(streamed.JointRotation(j).Z, loaded.JointRotation(j).Z) << j;
        }
        ASSERT_EQ(streamed.Reactions.size(), loaded.Reactions.size());
        for (std::size_t i = 0; i < loaded.Reactions.size(); ++i) {
            EXPECT_EQ(streamed.Reactions[i].Joint, loaded.Reactions[i].Joint);
            EXPECT_EQ(streamed.Reactions[i].Values, loaded.Reactions[i].Values);
        }
        EXPECT_EQ(streamed.ReactionStep, steps);
        EXPECT_EQ(streamed.ReactionTime, loaded.ReactionTime);
    }
    EXPECT_EQ(steps, CountRecordedSteps(folder));
    EXPECT_FALSE(stream.Next(streamed));
}

TEST(JointStepStream, RefusesFilesThatDoNotFitOrEndEarly)
{
    const ResultFolder s;
    const Workspace ws = s.Open(kCantilever);
    Results r;
    s.Write("node0.out", "1 0 0 0 0 0 1\n2 0 0 0 0 0 2\n");
    s.Write("react0.out", "1 0 0 1 0 0 0 0 0 0 0 0 0\n");
    JointStepStream shortReactions(s.dir.string(), ws.Model);
    EXPECT_TRUE(shortReactions.Next(r));
    EXPECT_EQ(ErrorOf([&] { shortReactions.Next(r); }), "react0.out ends before node0.out");
    s.Write("react0.out", "1 0 0 1 0 0 0 0 0 0 0 0 0\n2 0 0 1 0 0 0\n");
    JointStepStream cutLine(s.dir.string(), ws.Model);
    EXPECT_TRUE(cutLine.Next(r));
    EXPECT_EQ(ErrorOf([&] { cutLine.Next(r); }),
              "react0.out line 2 holds 6 values after the time; the model asks for 12");
}

// The cursor gives what LoadJointStep gives, whatever the order the steps
// are asked in: forward one at a time (playing), by a stride, back, again.
TEST(JointStepCursor, GivesEachStepAsLoadJointStepDoes)
{
    Workspace ws;
    OpenModel(ws, kResults + "building.s2k");
    const std::string folder = kResults + "building-reactions";
    JointStepCursor cursor;
    Results got, want;
    got.SectionDeformations.assign(3, {1, 2});  // not the cursor's to touch
    for (const std::int64_t step : {1, 2, 3, 1, 3, 2, 3, 1, 2}) {
        cursor.Load(folder, ws.Model, step, got);
        LoadJointStep(folder, ws.Model, step, want);
        for (const std::int32_t j : {1, 100, 101, ws.Model.JointCount()}) {
            EXPECT_EQ(got.JointDisplacement(j).X, want.JointDisplacement(j).X) << step << " " << j;
            EXPECT_EQ(got.JointRotation(j).Y, want.JointRotation(j).Y) << step << " " << j;
        }
        ASSERT_EQ(got.Reactions.size(), want.Reactions.size());
        EXPECT_EQ(got.Reactions.back().Values, want.Reactions.back().Values) << step;
        EXPECT_EQ(got.ReactionStep, step);
        EXPECT_EQ(got.ReactionTime, want.ReactionTime);
    }
    EXPECT_EQ(got.SectionDeformations.size(), 3u);
    // Past the last step: LoadJointStep's error, and the step before stays.
    const Displacement before = got.JointDisplacement(101);
    EXPECT_EQ(ErrorOf([&] { cursor.Load(folder, ws.Model, 4, got); }),
              ErrorOf([&] { LoadJointStep(folder, ws.Model, 4, want); }));
    EXPECT_EQ(got.JointDisplacement(101).Y, before.Y);
    EXPECT_EQ(got.ReactionStep, 2);
}

// Files written again under the cursor: after Reset it reads the new ones.
TEST(JointStepCursor, ReadsTheNewFilesAfterAReset)
{
    const ResultFolder s;
    const Workspace ws = s.Open(kCantilever);
    s.Write("node0.out", "1 0 0 0 0 0 1\n2 0 0 0 0 0 2\n3 0 0 0 0 0 3\n");
    JointStepCursor cursor;
    Results r;
    cursor.Load(s.dir.string(), ws.Model, 1, r);
    cursor.Load(s.dir.string(), ws.Model, 2, r);
    EXPECT_EQ(r.JointDisplacement(2).Z, 2);
    s.Write("node0.out", "1 0 0 0 0 0 10\n2 0 0 0 0 0 20\n3 0 0 0 0 0 30\n");
    cursor.Reset();
    cursor.Load(s.dir.string(), ws.Model, 3, r);
    EXPECT_EQ(r.JointDisplacement(2).Z, 30);
    // A line cut short under an open cursor names itself as a load would.
    s.Write("node0.out", "1 0 0 0 0 0 10\n2 0 0 0\n");
    cursor.Reset();
    cursor.Load(s.dir.string(), ws.Model, 1, r);
    Results alone;
    const std::string error = ErrorOf([&] { cursor.Load(s.dir.string(), ws.Model, 2, r); });
    EXPECT_EQ(
        error.rfind("node0.out line 2 holds 3 values after the time; the model asks for 6", 0), 0u)
        << error;
    EXPECT_EQ(error, ErrorOf([&] { LoadJointStep(s.dir.string(), ws.Model, 2, alone); }));
    EXPECT_EQ(r.JointDisplacement(2).Z, 10);
}

TEST(SectionStepStream, GivesEveryStepAsLoadSectionDeformationsDoes)
{
    Workspace ws;
    OpenModel(ws, kResults + "building.s2k");
    const std::string folder = kResults + "building-static";
    SectionStepStream stream(folder, ws.Model, ws.Settings);
    ASSERT_TRUE(stream.HasFiles());
    std::array<std::vector<SectionDeformationPair>, 3> streamed;
    Results loaded;
    std::int64_t step = 0;
    bool curved = false;
    while (stream.Next(streamed)) {
        ++step;
        for (int c = 0; c < 3; ++c) {
            LoadSectionDeformations(folder, ws.Model, ws.Settings, step, SectionComponent(c),
                                    loaded);
            for (std::int32_t f = 1; f <= ws.Model.FrameCount(); ++f) {
                const SectionDeformationPair a = streamed[std::size_t(c)][std::size_t(f)];
                const SectionDeformationPair b = loaded.SectionDeformation(f);
                ASSERT_EQ(a.I, b.I) << "step " << step << " component " << c << " frame " << f;
                ASSERT_EQ(a.J, b.J) << "step " << step << " component " << c << " frame " << f;
                curved = curved || (c == 1 && a.I != 0);
            }
        }
    }
    EXPECT_EQ(step, CountRecordedSteps(folder));
    EXPECT_TRUE(curved);
}

// An elastic-perfectly-plastic curve of stiffness k yielding at vy, and
// one that hardens after it, both sampled finely: the idealisation gives
// back their own yield point. Pushed the other way the signs follow.
TEST(EqualEnergyYield, GivesBackTheYieldPointOfABilinearCurve)
{
    struct Case {
        const char* name;
        double k, vy, k2, sign;
    };
    for (const Case& c : {Case{"plastic", 100, 1000, 0, 1}, Case{"hardening", 100, 1000, 5, 1},
                          Case{"plastic, pushed back", 100, 1000, 0, -1},
                          Case{"stiff, strong", 2500, 40000, 50, 1}}) {
        std::vector<PushoverPoint> points;
        const double dy = c.vy / c.k;
        for (int i = 1; i <= 500; ++i) {
            const double d = 5 * dy * i / 500;
            const double v = d <= dy ? c.k * d : c.vy + c.k2 * (d - dy);
            points.push_back({i, 0, c.sign * d, c.sign * v});
        }
        const std::optional<BilinearYield> y = EqualEnergyYield(points);
        ASSERT_TRUE(y) << c.name;
        EXPECT_NEAR(y->BaseShear, c.sign * c.vy, 1e-3 * c.vy) << c.name;
        EXPECT_NEAR(y->Displacement, c.sign * dy, 1e-3 * dy) << c.name;
        EXPECT_NEAR(y->InitialStiffness, c.k, 1e-3 * c.k) << c.name;
        EXPECT_NEAR(y->PostYieldStiffness, c.k2, 1e-3 * c.k) << c.name;
    }
}

// A curve that bends gradually lies under its bilinear idealisation at
// first and over it later; equal areas put the yield shear below the last
// shear and the first branch through 0.6 of it.
TEST(EqualEnergyYield, BalancesTheAreasOfARoundedCurve)
{
    std::vector<PushoverPoint> points;
    for (int i = 1; i <= 400; ++i) {
        const double d = i * 0.1;
        points.push_back({i, 0, d, 1000 * (1 - std::exp(-d / 5))});
    }
    const std::optional<BilinearYield> y = EqualEnergyYield(points);
    ASSERT_TRUE(y);
    double area = 0, d0 = 0, v0 = 0;
    for (const PushoverPoint& p : points) {
        area += 0.5 * (v0 + p.BaseShear) * (p.Displacement - d0);
        d0 = p.Displacement;
        v0 = p.BaseShear;
    }
    const double dt = points.back().Displacement, vt = points.back().BaseShear;
    const double bilinear =
        0.5 * y->Displacement * y->BaseShear + 0.5 * (y->BaseShear + vt) * (dt - y->Displacement);
    EXPECT_NEAR(bilinear, area, 1e-6 * area);
    EXPECT_LT(y->BaseShear, vt);
    const double d06 = -5 * std::log(1 - 0.6 * y->BaseShear / 1000);
    EXPECT_NEAR(y->InitialStiffness, 0.6 * y->BaseShear / d06, 1e-3 * y->InitialStiffness);
}

TEST(EqualEnergyYield, NoneForACurveThatGivesNone)
{
    const std::vector<PushoverPoint> elastic{{1, 0, 1, 100}, {2, 0, 2, 200}, {3, 0, 3, 300}};
    EXPECT_FALSE(EqualEnergyYield(elastic));
    EXPECT_FALSE(EqualEnergyYield({{1, 0, 1, 100}, {2, 0, 2, 100}}));
    EXPECT_FALSE(EqualEnergyYield({{1, 0, 1, 100}, {2, 0, 2, 150}, {3, 0, 0, 150}}));
}

TEST(ReadPushoverCurve, TakesThePushStepsOfTheControlJoint)
{
    const ResultFolder s;
    Workspace ws = s.Open(kCantilever);
    // Two gravity steps, then the push: the tip goes down, the base holds up.
    WriteCantileverRun(s, {{0.5, -0.1, 0}, {1, -0.2, 0}, {10, -1, 10}, {20, -2, 20}, {25, -3, 25}});
    ws.Settings.AnalysisType = AnalysisPushover;
    ws.Settings.LcSteps = 2;
    ws.Settings.DcNode = 2;
    ws.Settings.DcDof = 3;
    PushoverCurve curve = ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
    ASSERT_EQ(curve.Points.size(), 3U);
    EXPECT_EQ(curve.Points[0].Step, 3);
    EXPECT_EQ(curve.Points[2].Time, 25);
    EXPECT_EQ(curve.Points[2].Displacement, -3);
    EXPECT_EQ(curve.Points[2].BaseShear, -25);  // the reaction up resists a push down
    // Under displacement control every step is the push's.
    ws.Settings.AnalysisType = AnalysisDispControl;
    curve = ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
    EXPECT_EQ(curve.Points.size(), 5U);
    const std::vector<std::string> csv = PushoverCsvLines(curve, BilinearYield{-1.5, -20, 0, 0});
    EXPECT_EQ(csv.front(), "step,load factor,displacement Z of joint 2,base shear Z");
    EXPECT_EQ(csv[3], "3,10,-1,-10");
    EXPECT_EQ(csv.back(), "# yield (equal-energy bilinear),-1.5,-20");
    // DcNode 0: the joint the script pushed for it, the cantilever's tip.
    ws.Settings.DcNode = 0;
    curve = ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
    EXPECT_EQ(curve.Joint, 2);
    EXPECT_EQ(curve.Points.back().Displacement, -3);

    ws.Settings.AnalysisType = AnalysisLoadControl;
    EXPECT_NE(ErrorOf([&] {
                  ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
              }).find("needs a run under displacement control or pushover"),
              std::string::npos);
    ws.Settings.AnalysisType = AnalysisDispControl;
    ws.Settings.DcDof = 5;
    EXPECT_NE(ErrorOf([&] {
                  ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
              }).find("push along X, Y or Z"),
              std::string::npos);
    ws.Settings.DcDof = 3;
    fs::remove(s.dir / "react0.out");
    EXPECT_NE(ErrorOf([&] {
                  ReadPushoverCurve(s.dir.string(), ws.Model, ws.Settings);
              }).find("no reactions"),
              std::string::npos);
}

// Two storeys of two columns: joints 1-2 at the base, 3-4 at 3000, 5-6
// at 7000.
const char* const kTwoStoreys = R"(Two storeys

SYSTEM
  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N

JOINT
  1  X=0  Y=0  Z=0
  2  X=5000  Y=0  Z=0
  3  X=0  Y=0  Z=3000
  4  X=5000  Y=0  Z=3000.000001
  5  X=0  Y=0  Z=7000
  6  X=5000  Y=0  Z=7000

RESTRAINT
  ADD=1  DOF=U1,U2,U3,R1,R2,R3
  ADD=2  DOF=U1,U2,U3,R1,R2,R3

MATERIAL
  NAME=S  IDES=S  M=0  W=0
    T=0  E=200000  U=0.3  A=0  FY=250

FRAME SECTION
  NAME=R  MAT=S  SH=R  T=100,100

FRAME
  1  J=1,3  SEC=R  NSEG=1  ANG=0
  2  J=2,4  SEC=R  NSEG=1  ANG=0
  3  J=3,5  SEC=R  NSEG=1  ANG=0
  4  J=4,6  SEC=R  NSEG=1  ANG=0
  5  J=3,4  SEC=R  NSEG=1  ANG=0
  6  J=5,6  SEC=R  NSEG=1  ANG=0
)";

Results WithDisplacements(const std::vector<Displacement>& d)
{
    Results r;
    r.JointDisplacements.push_back({});
    r.JointDisplacements.insert(r.JointDisplacements.end(), d.begin(), d.end());
    return r;
}

// The two-storey frame is 5000 wide and 7000 high: its size is 7000.
TEST(AutomaticDeformationScale, DrawsTheLargestDisplacementAsAShareOfTheModelSize)
{
    const ResultFolder s;
    const Workspace ws = s.Open(std::string(kTwoStoreys) + "\nEND\n");
    const struct {
        std::vector<Displacement> Moves;
        double Fraction, Scale;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 4, 0}}, 0.1, 0.1 * 7000 / 5},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, -12}, {2, 0, 0}}, 0.1, 0.1 * 7000 / 12},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 4, 0}}, 0.2, 0.2 * 7000 / 5},
        {{{0, 0, 0}, {0, 0, 0}}, 0.1, 1},  // nothing moved: no scale to find
        {{}, 0.1, 1},                      // nothing loaded
    };
    for (const auto& c : cases) {
        const double scale =
            AutomaticDeformationScale(ws.Model, WithDisplacements(c.Moves), c.Fraction);
        EXPECT_NEAR(scale, c.Scale, 1e-9 * c.Scale) << c.Moves.size() << " joints moved";
    }
    EXPECT_EQ(kDeformedShapeFraction, 0.1);
    // All joints at one point: no size to go by.
    Model point;
    point.Joints.resize(3);
    EXPECT_EQ(AutomaticDeformationScale(point, WithDisplacements({{1, 0, 0}, {2, 0, 0}})), 1);
}

TEST(StoreyDrifts, LevelsMoveAsTheMeanOfTheirJoints)
{
    const ResultFolder s;
    const Workspace ws = s.Open(std::string(kTwoStoreys) + "\nEND\n");
    const std::vector<StoreyLevel> levels = BuildingLevels(ws.Model);
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[1].Joints, (std::vector<std::int32_t>{3, 4}));  // a millionth apart: one
    EXPECT_EQ(levels[2].Elevation, 7000);
    const std::vector<StoreyDrift> d = StoreyDrifts(
        levels,
        WithDisplacements({{0, 0, 0}, {0, 0, 0}, {3, 1, 0}, {5, 1, 0}, {12, -1, 0}, {12, -3, 0}}));
    ASSERT_EQ(d.size(), 2U);
    EXPECT_DOUBLE_EQ(d[0].Ratio[0], 4.0 / 3000);
    EXPECT_DOUBLE_EQ(d[0].Ratio[1], 1.0 / 3000);
    EXPECT_DOUBLE_EQ(d[1].Ratio[0], 8.0 / 4000);
    EXPECT_DOUBLE_EQ(d[1].Ratio[1], -3.0 / 4000);
    EXPECT_EQ(d[1].Bottom, 3000);
    EXPECT_EQ(d[1].Top, 7000);
}

// A diaphragm at the roof (its master joint 6, the last it names): the
// levels are the base and the roof, which moves as its master.
TEST(StoreyDrifts, WithDiaphragmsTheLevelsAreTheirMasters)
{
    const ResultFolder s;
    const Workspace ws = s.Open(std::string(kTwoStoreys) +
                                "\nCONSTRAINT\n  NAME=1  TYPE=DIAPHRAGM  AXIS=Z\n    ADD=5\n"
                                "    ADD=6\n\nEND\n");
    const std::vector<StoreyLevel> levels = BuildingLevels(ws.Model);
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[1].Master, 6);
    const std::vector<StoreyDrift> d = StoreyDrifts(
        levels,
        WithDisplacements({{1, 0, 0}, {1, 0, 0}, {3, 1, 0}, {5, 1, 0}, {99, 9, 0}, {15, 8, 0}}));
    ASSERT_EQ(d.size(), 1U);
    EXPECT_DOUBLE_EQ(d[0].Ratio[0], 14.0 / 7000);
    EXPECT_DOUBLE_EQ(d[0].Ratio[1], 8.0 / 7000);
}

TEST(StoreyDrifts, NoStoreyInAFlatModel)
{
    const ResultFolder s;
    EXPECT_TRUE(BuildingLevels(s.Open(kCantilever).Model).empty());
}

// The envelope keeps each storey's drift of largest size with its sign and
// step, direction by direction.
TEST(DriftEnvelope, KeepsTheLargestDriftWithItsSignAndStep)
{
    const ResultFolder s;
    const Workspace ws = s.Open(std::string(kTwoStoreys) + "\nEND\n");
    // x y z of joints 1..6; the second storey's X drift peaks at step 2, its
    // Y drift at step 3 going the other way.
    s.Write("node0.out",
            "0.1 0 0 0 0 0 0 1 0 0 1 0 0 2 1 0 2 1 0\n"
            "0.2 0 0 0 0 0 0 1 0 0 1 0 0 9 2 0 9 2 0\n"
            "0.3 0 0 0 0 0 0 2 0 0 2 0 0 3 -6 0 3 -6 0\n");
    const std::vector<StoreyDrift> e =
        DriftEnvelope(s.dir.string(), ws.Model, BuildingLevels(ws.Model));
    ASSERT_EQ(e.size(), 2U);
    EXPECT_DOUBLE_EQ(e[0].Ratio[0], 2.0 / 3000);
    EXPECT_EQ(e[0].Step[0], 3);
    EXPECT_DOUBLE_EQ(e[1].Ratio[0], 8.0 / 4000);
    EXPECT_EQ(e[1].Step[0], 2);
    EXPECT_DOUBLE_EQ(e[1].Ratio[1], -6.0 / 4000);
    EXPECT_EQ(e[1].Step[1], 3);
}

}  // namespace
}  // namespace kelvo
