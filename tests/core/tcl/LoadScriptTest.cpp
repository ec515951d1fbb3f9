#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "../s2k/S2kTestText.h"
#include "ScriptTestModel.h"
#include "core/loads/LoadTotals.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;

// A 6 m beam three times over, as an elastic, a displacement-based and a
// force-based element (frames 1, 2, 3, joint 1 to 2 along X); a 3 m column
// (frame 4, joint 1 up to 3) and a 6 m truss (frame 5, joint 3 to 4). Unit
// weight 2.5E-05, sections 500 x 300: 3.75 N/mm.
const test::Rows kFrames = {
    "JOINT",
    "··1··X=0··Y=0··Z=0",
    "··2··X=6000··Y=0··Z=0",
    "··3··X=0··Y=0··Z=3000",
    "··4··X=6000··Y=0··Z=3000",
    "",
    "RESTRAINT",
    "··ADD=1··DOF=U1,U2,U3,R1,R2,R3",
    "··ADD=2··DOF=U1,U2,U3,R1,R2,R3",
    "··ADD=4··DOF=U1,U2,U3,R1,R2,R3",
    "",
    "MATERIAL",
    "··NAME=C··IDES=N··W=2.5E-05",
    "····T=0··E=30000··U=0.2",
    "",
    "FRAME SECTION",
    "··NAME=E1··MAT=C··SH=R··T=500,300",
    "··NAME=D1··MAT=C··SH=R··T=500,300",
    "··NAME=N1··MAT=C··SH=R··T=500,300",
    "··NAME=T1··MAT=C··SH=R··T=500,300",
    "",
    "FRAME",
    "··1··J=1,2··SEC=E1··NSEG=1··ANG=0",
    "··2··J=1,2··SEC=D1··NSEG=1··ANG=0",
    "··3··J=1,2··SEC=N1··NSEG=1··ANG=0",
    "··4··J=1,3··SEC=E1··NSEG=1··ANG=0",
    "··5··J=3,4··SEC=T1··NSEG=1··ANG=0",
    "",
};

Model WithLoads(const test::Rows& loads)
{
    test::Rows rows = test::Concat(kFrames, {"LOAD"});
    rows = test::Concat(rows, loads);
    rows.push_back("");
    return ImportModel(test::S2k(rows));
}

Lines Pattern(const Model& m, std::int32_t loadCase)
{
    Settings s;
    s.LcLoadCase = loadCase;
    // The load-control procedure writes its one pattern under the first tag.
    return After(test::Generate(m, s), "pattern Plain 1 Linear {", "}");
}

struct PointLoad {
    double Py, Pz, X, Px;
};

// The point loads a line list holds for one element.
std::vector<PointLoad> PointLoadsOf(const Lines& lines, int element)
{
    std::vector<PointLoad> points;
    const std::string head = "eleLoad -ele " + std::to_string(element) + " -type -beamPoint ";
    for (const std::string& line : lines) {
        if (line.rfind(head, 0) != 0) continue;
        std::istringstream values(line.substr(head.size()));
        PointLoad p{};
        values >> p.Py >> p.Pz >> p.X >> p.Px;
        points.push_back(p);
    }
    return points;
}

TEST(LoadScript, EachElementTakesItsLoadsInAFormItHandles)
{
    const Model m = WithLoads({
        "··NAME=A",
        "····TYPE=DISTRIBUTED··SPAN",
        "······ADD=1··RD=0.25,0.75··UZ=-10,-10",
        "······ADD=4··RD=0,1··UX=5,5",
        "······ADD=4··RD=0,1··UY=2,2",
        "······ADD=1··D=0,3000··U1=4,4",
        "······ADD=5··RD=0,1··UZ=-2,-2",
        "······ADD=5··RD=0,1··UY=3,-3",  // no resultant, yet a moment
        "····TYPE=CONCENTRATED··SPAN",
        "······ADD=1··RD=0.5··U2=-7",
        "······ADD=3··RD=0.25··U3=6",
        "······ADD=5··RD=0.25··UZ=-100",
    });
    const Lines lines = Pattern(m, 1);
    const Lines expected = {
        // Part of the span of an elastic element: Wy Wz Wx a b.
        "eleLoad -ele 1 -type -beamUniform 0 -10 0 0.25 0.75",
        // The column's local z is global X, its local y global -Y.
        "eleLoad -ele 4 -type -beamUniform 0 5 0",
        "eleLoad -ele 4 -type -beamUniform -2 0 0",
        // Lengths from the I end become fractions; local 1 is along the member.
        "eleLoad -ele 1 -type -beamUniform 0 0 4 0 0.5",
        "eleLoad -ele 1 -type -beamPoint 0 -7 0.5 0",
        // Local 3 is -y.
        "eleLoad -ele 3 -type -beamPoint -6 0 0.25 0",
        // A truss carries its loads to its joints as a simple span would:
        // 12000 N in halves, 100 N at a quarter of the way; 3 N/mm along Y
        // falling to -3 puts +-3000 N on the ends.
        "load 3 0 3000 -6075 0 0 0",
        "load 4 0 -3000 -6025 0 0 0",
    };
    EXPECT_EQ(lines, expected);
}

// A load over a..b that varies linearly goes to the elements that cannot take
// it whole as point loads that give the same fixed-end forces: their sum and
// their moments about the I end up to the third equal the load's.
TEST(LoadScript, LinearLoadsAsPointLoadsWithTheLoadsMoments)
{
    const Model m = WithLoads({
        "··NAME=A", "····TYPE=DISTRIBUTED··SPAN",
        "······ADD=2··RD=0.25,0.75··UZ=-10,-10",  // part of a displacement-based span
        "······ADD=3··RD=0.2,1··U2=0,-10",        // a triangle on a force-based element
        "······ADD=1··RD=0,1··UZ=-4,-16",         // a trapezoid on an elastic one
    });
    const Lines lines = Pattern(m, 1);
    ASSERT_EQ(lines.size(), 9u);
    const struct {
        int Element;
        double A, B, W1, W2;
    } loads[] = {{2, 0.25, 0.75, -10, -10}, {3, 0.2, 1, 0, -10}, {1, 0, 1, -4, -16}};
    const double length = 6000;
    for (const auto& load : loads) {
        const std::vector<PointLoad> points = PointLoadsOf(lines, load.Element);
        ASSERT_EQ(points.size(), 3u) << load.Element;
        for (int k = 0; k <= 3; ++k) {
            // The k-th moment of the trapezoid about the I end (Simpson's rule, far finer than the
            // tolerance).
            const int n = 1000;
            double exact = 0;
            for (int i = 0; i <= n; ++i) {
                const double t = static_cast<double>(i) / n;
                const double x = load.A + t * (load.B - load.A);
                const double w = load.W1 + t * (load.W2 - load.W1);
                const double weight = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
                exact += weight * w * std::pow(x, k);
            }
            exact *= (load.B - load.A) / (3.0 * n) * length;
            double sum = 0;
            for (const PointLoad& p : points) {
                EXPECT_EQ(p.Py, 0) << load.Element;
                EXPECT_EQ(p.Px, 0) << load.Element;
                EXPECT_GT(p.X, load.A) << load.Element;
                EXPECT_LT(p.X, load.B) << load.Element;
                sum += p.Pz * std::pow(p.X, k);
            }
            EXPECT_NEAR(sum, exact, 1e-9 * std::abs(exact) + 1e-9) << load.Element << " " << k;
        }
    }
}

TEST(LoadScript, SelfWeightOfTheCasesThatAskForIt)
{
    const Model m = WithLoads({"··NAME=A", "··NAME=B··SW=2", "··NAME=B··SW=0.5"});
    EXPECT_EQ(Pattern(m, 1), Lines{});
    const Lines expected = {
        // 2.5E-05 x 150000 x (2 + 0.5): beams downward, the column along -x.
        "eleLoad -ele 1 -type -beamUniform 0 -9.375 0",
        "eleLoad -ele 2 -type -beamUniform 0 -9.375 0",
        "eleLoad -ele 3 -type -beamUniform 0 -9.375 0",
        "eleLoad -ele 4 -type -beamUniform 0 0 -9.375",
        // The truss's half on each of its joints.
        "load 3 0 0 -28125 0 0 0",
        "load 4 0 0 -28125 0 0 0",
    };
    EXPECT_EQ(Pattern(m, 2), expected);
    EXPECT_EQ(Pattern(m, 3), expected);  // the two cases of one name share it
}

TEST(LoadTotals, EachCaseAlongTheGlobalAxes)
{
    const Model m = WithLoads({
        "··NAME=JOINTS",
        "····TYPE=FORCE",
        "······ADD=2··UX=1··UY=2··UZ=3··RX=100",
        "··NAME=SPANS",
        "····TYPE=DISTRIBUTED··SPAN",
        "······ADD=1··RD=0.5,1··UZ=-2,-4",  // 3 x 3000
        "······ADD=4··RD=0,1··U2=1,1",      // the column's local 2 is global X
        "······ADD=1··D=0,3000··U1=1,1",    // along the beam: X
        "····TYPE=CONCENTRATED··SPAN",
        "······ADD=5··RD=0.5··UY=-5",
        "······ADD=1··RD=0.5··U3=7",  // the beam's local 3 is global -Y
        "··NAME=WEIGHT··SW=1",
        "··NAME=JOINTS",
    });
    const std::vector<LoadTotal> totals = LoadTotals(m);
    const struct {
        const char* Case;
        double FX, FY, FZ;
    } expected[] = {{"JOINTS", 1, 2, 3},
                    {"SPANS", 3000 + 3000, -5 - 7, -9000},
                    // 3.75 N/mm over 4 x 6000 and 3000 of column
                    {"WEIGHT", 0, 0, -3.75 * 27000},
                    {"JOINTS", 1, 2, 3}};
    ASSERT_EQ(totals.size(), std::size(expected));
    for (std::size_t k = 0; k < totals.size(); ++k) {
        EXPECT_EQ(totals[k].Case, expected[k].Case);
        EXPECT_NEAR(totals[k].FX, expected[k].FX, 1e-9) << k;
        EXPECT_NEAR(totals[k].FY, expected[k].FY, 1e-9) << k;
        EXPECT_NEAR(totals[k].FZ, expected[k].FZ, 1e-9) << k;
    }
}

TEST(LoadTotals, SelfWeightOfShellsAndSolids)
{
    // A 2 x 3 shell 0.5 thick and a 2 x 3 x 4 brick, unit weight 10.
    Model m = test::JointsAlongX(8);
    const double corners[8][3] = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0},
                                  {0, 0, 4}, {2, 0, 4}, {2, 3, 4}, {0, 3, 4}};
    for (int j = 0; j < 8; ++j) {
        Joint& joint = At(m.Joints, j + 1);
        joint.X = corners[j][0], joint.Y = corners[j][1], joint.Z = corners[j][2];
    }
    const std::int32_t mat = test::AddMaterial(m, "C", 30000, 0.2);
    m.Materials[mat].UnitWeight = 10;
    test::AddShell(m, test::AddShellSection(m, "W", mat, 0.5), {0, 1, 2, 3, 4});
    test::AddSolid(m, mat, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    test::AddLoadCase(m, "DEAD");
    m.LoadCaseSelfWeight = {1.5};
    const std::vector<LoadTotal> totals = LoadTotals(m);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_NEAR(totals[0].FZ, -1.5 * 10 * (2 * 3 * 0.5 + 2 * 3 * 4), 1e-9);
}

}  // namespace
}  // namespace kelvo
