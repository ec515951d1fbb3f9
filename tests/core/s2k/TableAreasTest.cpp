/*
 * Tests that importing table-format model text turns areas and solids into shells, solids, ground
 * springs and joint forces, and that script generation writes elements for them. Each test builds
 * text from the shared table strings (kJoints, then kAreas or kSolids) or from its own, and passes
 * it through Import. It then checks the Model's arrays, which are indexed from 1 with slot 0
 * unused, and the exact lines of the import Report. Bad input is made by editing one substring of
 * kAreas and expecting an ImportError whose message names the row. The script tests run
 * GenerateScript with no analysis and search the emitted lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/loads/MemberLoads.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

using Lines = std::vector<std::string>;

// Splits the text into lines and imports them; a bad row surfaces as an ImportError thrown from
// here, which the error tests catch.
TableImport Import(const std::string& text)
{
    return ImportTableModel(SplitLines(text));
}

// Joints 1 .. 4 of a square 100 x 100 in z = 0 (the table's crosswise
// order), 5 .. 8 the same at z = 50, joint 9 a fifth point; a steel material.
const std::string kJoints = R"(TABLE:  "JOINT COORDINATES"
   Joint=1   XorR=0   Y=0   Z=0
   Joint=2   XorR=100   Y=0   Z=0
   Joint=3   XorR=0   Y=100   Z=0
   Joint=4   XorR=100   Y=100   Z=0
   Joint=5   XorR=0   Y=0   Z=50
   Joint=6   XorR=100   Y=0   Z=50
   Joint=7   XorR=0   Y=100   Z=50
   Joint=8   XorR=100   Y=100   Z=50
   Joint=9   XorR=300   Y=0   Z=0

TABLE:  "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES"
   Material=STEEL   E1=200000   U12=0.3

)";

// Areas: a square (loop 1 2 4 3), a triangle, one on a plane-stress section.
const std::string kAreas = kJoints + R"(TABLE:  "AREA SECTION PROPERTIES"
   Section=THIN   Material=STEEL   AreaType=Shell   Type=Shell-Thin   Thickness=10   BendThick=10
   Section=THICK   Material=STEEL   AreaType=Shell   Type=Shell-Thick   Thickness=20   BendThick=20
   Section=SKIN   Material=STEEL   AreaType=Shell   Type=Membrane   Thickness=5   BendThick=5
   Section=PLATE   Material=STEEL   AreaType=Shell   Type=Plate-Thin   Thickness=8   BendThick=4
   Section=WALL   Material=STEEL   AreaType=Plane   Type=Plane-Stress   Thickness=10
   Section=SPARE   Material=NONE   AreaType=Shell   Type=Shell-Thin   Thickness=1

TABLE:  "CONNECTIVITY - AREA"
   Area=A1   NumJoints=4   Joint1=1   Joint2=2   Joint3=4   Joint4=3
   Area=A2   NumJoints=3   Joint1=2   Joint2=9   Joint3=4
   Area=A3   Joint1=1   Joint2=2   Joint3=4   Joint4=3
   Area=A4   Joint1=1   Joint2=2   Joint3=4   Joint4=3
   Area=A5   Joint1=1   Joint2=2   Joint3=4   Joint4=3

TABLE:  "AREA SECTION ASSIGNMENTS"
   Area=A1   Section=THIN
   Area=A2   Section=THIN
   Area=A3   Section=WALL
   Area=A4   Section=SKIN
   Area=A5   Section=PLATE

)";

TEST(TableAreas, AreasTakeTheirJointsAndSections)
{
    const TableImport t = Import(kAreas);
    const Model& m = t.Model;
    ASSERT_EQ(m.ShellCount(), 5);
    // Slot 0 is unused; A1 keeps the loop 1 2 4 3 exactly as its connectivity row gives it.
    EXPECT_EQ(m.Shells[1].Node, (std::array<std::int32_t, 5>{0, 1, 2, 4, 3}));
    // A triangle repeats its last joint in the fourth slot, which is what lets IsTriangle tell it
    // from a quad.
    EXPECT_EQ(m.Shells[2].Node, (std::array<std::int32_t, 5>{0, 2, 9, 4, 4}));
    EXPECT_TRUE(IsTriangle(m.Shells[2]));
    EXPECT_FALSE(IsTriangle(m.Shells[1]));
    EXPECT_EQ(m.ShellSections[m.Shells[1].SecNum].Name, "THIN");
    EXPECT_EQ(m.Shells[3].SecNum, 0);  // plane stress: no shell
    // Five areas, but the plane-stress one (A3) is not carried, so four shell elements.
    EXPECT_EQ(m.ShellElemCount, 4);

    struct Case {
        std::int32_t Area;
        std::int32_t Kind;
        double Thickness, Bend;
    };
    // A bending thickness equal to the membrane thickness reads back as 0; only PLATE, with 8 and
    // 4, keeps its own.
    for (const Case& c :
         {Case{1, ShellThin, 10, 0}, Case{4, ShellMembrane, 5, 0}, Case{5, ShellPlateThin, 8, 4}}) {
        const ShellSection& sec = m.ShellSections[m.Shells[c.Area].SecNum];
        EXPECT_EQ(sec.Kind, c.Kind) << c.Area;
        EXPECT_EQ(sec.ShellType, 1) << c.Area;
        EXPECT_EQ(sec.Thickness, c.Thickness) << c.Area;
        EXPECT_EQ(sec.BendThickness, c.Bend) << c.Area;
        EXPECT_EQ(m.Materials[sec.MatNum].Name, "STEEL");
    }
    // A section no area uses needs no material the file defines.
    EXPECT_EQ(m.ShellSections[6].ShellType, 0);
    // Matches whole report lines exactly, so any change of wording fails the test.
    const auto has = [&](const std::string& line) {
        return std::find(t.Report.begin(), t.Report.end(), line) != t.Report.end();
    };
    EXPECT_TRUE(has("warning: plane-stress section WALL: not carried, 1 area"));
    EXPECT_TRUE(has("plate section PLATE: written as a shell, with its membrane stiffness"));
}

TEST(TableAreas, BadAreasAreErrorsNamingTheRow)
{
    struct Case {
        std::string Replace, With, Message;
    };
    for (const Case& c : {
             // Each case edits only the first match. The first one anchors on the following A4
             // row, so it edits A3's joints. The third renames A5 to a label already used. The
             // fourth hits THIN, because SPARE's row reads Thickness=1.
             Case{"Joint3=4   Joint4=3\n   Area=A4", "Joint3=44   Joint4=3\n   Area=A4",
                  "joint '44' is not in JOINT COORDINATES"},
             Case{"Area=A3   Section=WALL", "Area=A3   Section=NOPE",
                  "area section 'NOPE' is not in \"AREA SECTION PROPERTIES\""},
             Case{"Area=A5   Joint1=1", "Area=A1   Joint1=1", "area 'A1' is already the label"},
             Case{"Type=Shell-Thin   Thickness=10", "Type=Shell-Thin   Thickness=0",
                  "'THIN' has a thickness not above 0"},
         }) {
        std::string text = kAreas;
        const std::size_t at = text.find(c.Replace);
        // Stops the case if the fixture text changed and the edit would silently do nothing.
        ASSERT_NE(at, std::string::npos) << c.Replace;
        text.replace(at, c.Replace.size(), c.With);
        try {
            Import(text);
            // Reached only when the import accepted the bad row.
            ADD_FAILURE() << c.With;
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

// Two bricks of 100 x 100 x 50 stacked, the lower on a spring bed under
// its face 5, a spring at joint 9 too.
const std::string kSolids = kJoints + R"(TABLE:  "SOLID PROPERTY DEFINITIONS"
   SolidProp=S1   Material=STEEL

TABLE:  "CONNECTIVITY - SOLID"
   Solid=B1   Joint1=1   Joint2=2   Joint3=3   Joint4=4   Joint5=5   Joint6=6   Joint7=7   Joint8=8

TABLE:  "SOLID PROPERTY ASSIGNMENTS"
   Solid=B1   SolidProp=S1

TABLE:  "SOLID SPRING ASSIGNMENTS"
   Solid=B1   Type=Simple   Stiffness=0.01   Face=5   Dir1Type="Object Axes"   Dir=3
   Solid=B1   Type=Simple   Stiffness=0.02   Face=2   Dir1Type="Object Axes"   Dir=-1

TABLE:  "JOINT SPRING ASSIGNMENTS 1 - UNCOUPLED"
   Joint=1   CoordSys=Local   U1=0   U2=0   U3=7   R1=0   R2=0   R3=0
   Joint=9   CoordSys=Local   U1=3   U2=0   U3=0   R1=0   R2=0   R3=0

)";

TEST(TableAreas, SolidsRunTheirFacesAsLoopsAndSpringsShareTheirFaces)
{
    const Model m = Import(kSolids).Model;
    ASSERT_EQ(m.SolidCount(), 1);
    // The table lists each layer of joints crosswise (1 2 3 4); each layer becomes a loop (1 2 4
    // 3), in the same way as the area loops.
    EXPECT_EQ(m.Solids[1].Node, (std::array<std::int32_t, 9>{0, 1, 2, 4, 3, 5, 6, 8, 7}));
    EXPECT_EQ(m.Materials[m.Solids[1].MatNum].Name, "STEEL");

    // Face 5 (z = 0): 0.01 x 100 x 100 / 4 = 25 at each of joints 1 .. 4 in
    // Z; face 2 (x = 100: joints 2 4 6 8) 0.02 x 100 x 50 / 4 = 25 in X;
    // joint 1 adds its own 7, joint 9 stands alone.
    ASSERT_EQ(m.GroundSpringCount(), 7);
    struct Case {
        std::int32_t Joint;
        std::array<double, 6> K;
    };
    // Springs come in joint order. Joint 1 gets 25 from face 5 plus its own 7, so 32. Joints 2 and
    // 4 lie on both faces. Dir=-1 still gives a positive stiffness of 25 in X. Joints 5 and 7 get
    // none, because face 2 does not reach them.
    const Case cases[] = {{1, {0, 0, 32, 0, 0, 0}}, {2, {25, 0, 25, 0, 0, 0}},
                          {3, {0, 0, 25, 0, 0, 0}}, {4, {25, 0, 25, 0, 0, 0}},
                          {6, {25, 0, 0, 0, 0, 0}}, {8, {25, 0, 0, 0, 0, 0}},
                          {9, {3, 0, 0, 0, 0, 0}}};
    // The seven springs are compared one for one with cases, which holds only while their order
    // stays sorted by joint.
    for (std::int32_t s = 1; s <= 7; ++s) {
        const Case& c = cases[s - 1];
        EXPECT_EQ(m.GroundSprings[s].Joint, c.Joint);
        for (std::size_t d = 0; d < 6; ++d)
            EXPECT_NEAR(m.GroundSprings[s].K[d], c.K[d], 1e-12) << c.Joint << " " << d;
    }
}

// The joint forces of one pattern, summed per joint.
std::map<std::int32_t, std::array<double, 3>> ForcesOf(const Model& m)
{
    // operator[] value-initialises a new joint's array, so sums start at zero.
    std::map<std::int32_t, std::array<double, 3>> forces;
    for (std::int32_t l = 1; l <= m.LoadCount(); ++l) {
        const Load& load = m.Loads[l];
        // Every load in these fixtures must be a joint force; anything else fails here.
        EXPECT_EQ(load.LoadType, LoadForce);
        auto& f = forces[load.Target];
        f[0] += load.Force.UX;
        f[1] += load.Force.UY;
        f[2] += load.Force.UZ;
    }
    return forces;
}

TEST(TableAreas, FaceLoadsBecomeConsistentJointForces)
{
    // A trapezoid, corners (0,0) (300,0) (100,100) (0,100), so the bilinear
    // shares differ from a quarter each.
    const std::string joints = R"(TABLE:  "JOINT COORDINATES"
   Joint=1   XorR=0   Y=0   Z=0
   Joint=2   XorR=300   Y=0   Z=0
   Joint=3   XorR=100   Y=100   Z=0
   Joint=4   XorR=0   Y=100   Z=0
   Joint=5   XorR=0   Y=0   Z=100
   Joint=6   XorR=300   Y=0   Z=100
   Joint=7   XorR=100   Y=100   Z=100
   Joint=8   XorR=0   Y=100   Z=100

TABLE:  "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES"
   Material=STEEL   E1=200000   U12=0.3

TABLE:  "AREA SECTION PROPERTIES"
   Section=THIN   Material=STEEL   AreaType=Shell   Type=Shell-Thin   Thickness=10

TABLE:  "CONNECTIVITY - AREA"
   Area=1   Joint1=1   Joint2=2   Joint3=3   Joint4=4

TABLE:  "AREA SECTION ASSIGNMENTS"
   Area=1   Section=THIN

TABLE:  "LOAD PATTERN DEFINITIONS"
   LoadPat=P

)";
    // Shares of the trapezoid (area 20000): the integrals of the bilinear
    // shape functions. Its Jacobian is 5000 - 2500 eta (the edge at eta = -1
    // is 300 long, the one at +1 is 100), and a corner's shape function
    // integrates 1, xi and eta to 1, xi_c / 3 and eta_c / 3: so 5000 + 2500 / 3
    // at joints 1 and 2, 5000 - 2500 / 3 at joints 3 and 4.
    const std::array<double, 5> share = {0, 17500.0 / 3, 17500.0 / 3, 12500.0 / 3, 12500.0 / 3};
    struct Case {
        std::string Table, Row;
        std::array<double, 3> Dir;  // force per unit of share
    };
    // Gravity and a top pressure push -Z. Global X stays X. For this counterclockwise loop, local
    // 3 and a bottom pressure push +Z.
    for (const Case& c : {
             Case{"AREA LOADS - UNIFORM",
                  "Area=1   LoadPat=P   CoordSys=GLOBAL   Dir=Gravity   "
                  "UnifLoad=2",
                  {0, 0, -2}},
             Case{"AREA LOADS - UNIFORM",
                  "Area=1   LoadPat=P   CoordSys=GLOBAL   Dir=X   "
                  "UnifLoad=2",
                  {2, 0, 0}},
             Case{"AREA LOADS - UNIFORM",
                  "Area=1   LoadPat=P   CoordSys=Local   Dir=3   "
                  "UnifLoad=2",
                  {0, 0, 2}},
             Case{"AREA LOADS - SURFACE PRESSURE",
                  "Area=1   LoadPat=P   Face=Top   Pressure=2",
                  {0, 0, -2}},
             Case{"AREA LOADS - SURFACE PRESSURE",
                  "Area=1   LoadPat=P   Face=Bottom   Pressure=2",
                  {0, 0, 2}},
         }) {
        // Each case appends its one load table to the shared joints and area text.
        const Model m = Import(joints + "TABLE:  \"" + c.Table + "\"\n   " + c.Row + "\n\n").Model;
        const auto forces = ForcesOf(m);
        // All four corners must be loaded, so none of the shares is lost.
        ASSERT_EQ(forces.size(), 4u) << c.Row;
        for (const auto& [joint, f] : forces)
            for (int d = 0; d < 3; ++d)
                EXPECT_NEAR(f[d], c.Dir[d] * share[joint], 1e-9) << c.Row << " joint " << joint;
    }
}

TEST(TableAreas, TrianglesShareTheirLoadsAndWeightInThirds)
{
    // Corners (0,0) (300,0) (0,100): 15000 of area, 5000 to each corner.
    const std::string text = R"(TABLE:  "JOINT COORDINATES"
   Joint=1   XorR=0   Y=0   Z=0
   Joint=2   XorR=300   Y=0   Z=0
   Joint=3   XorR=0   Y=100   Z=0

TABLE:  "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES"
   Material=STEEL   E1=200000   U12=0.3   UnitWeight=0.5

TABLE:  "AREA SECTION PROPERTIES"
   Section=THIN   Material=STEEL   AreaType=Shell   Type=Shell-Thin   Thickness=10

TABLE:  "CONNECTIVITY - AREA"
   Area=1   NumJoints=3   Joint1=1   Joint2=2   Joint3=3

TABLE:  "AREA SECTION ASSIGNMENTS"
   Area=1   Section=THIN

TABLE:  "LOAD PATTERN DEFINITIONS"
   LoadPat=P

TABLE:  "AREA LOADS - SURFACE PRESSURE"
   Area=1   LoadPat=P   Face=Top   Pressure=2

)";
    const Model m = Import(text).Model;
    const auto forces = ForcesOf(m);
    ASSERT_EQ(forces.size(), 3u);
    // A pressure of 2 over 15000 is 30000, and a third of that is 10000 down at each corner.
    for (const auto& [joint, f] : forces) EXPECT_EQ(f, (std::array<double, 3>{0, 0, -10000}));
    // Self-weight: 0.5 x 10 x 15000 in thirds.
    const std::vector<double> weights = LumpedAreaAndSolidWeights(m, 1.0);
    ASSERT_EQ(weights.size(), 4u);
    for (std::size_t j = 1; j <= 3; ++j) EXPECT_NEAR(weights[j], 25000, 1e-9) << j;
}

TEST(TableAreas, SolidPressurePushesIntoItsFace)
{
    const std::string text = kJoints + R"(TABLE:  "SOLID PROPERTY DEFINITIONS"
   SolidProp=S1   Material=STEEL

TABLE:  "CONNECTIVITY - SOLID"
   Solid=1   Joint1=1   Joint2=2   Joint3=3   Joint4=4   Joint5=5   Joint6=6   Joint7=7   Joint8=8

TABLE:  "SOLID PROPERTY ASSIGNMENTS"
   Solid=1   SolidProp=S1

TABLE:  "LOAD PATTERN DEFINITIONS"
   LoadPat=P

TABLE:  "SOLID LOADS - SURFACE PRESSURE"
   Solid=1   LoadPat=P   Face=6   Pressure=0.1   JtPattern=None
   Solid=1   LoadPat=P   Face=4   Pressure=0.2   JtPattern=None
   Solid=1   LoadPat=P   Face=3   Pressure=5   JtPattern=WIND

)";
    // The face 3 row follows the joint pattern WIND, so it adds no forces and only the warning
    // below. That is why joints 2 and 4 are absent from the expected map.
    const TableImport t = Import(text);
    const auto forces = ForcesOf(t.Model);
    // Face 6 (top, 100 x 100): 250 down at joints 5 .. 8. Face 4 (x = 0:
    // joints 1 3 5 7, 100 x 50): 250 in +X at each.
    const std::map<std::int32_t, std::array<double, 3>> expected = {
        {1, {250, 0, 0}},  {3, {250, 0, 0}},    {5, {250, 0, -250}},
        {6, {0, 0, -250}}, {7, {250, 0, -250}}, {8, {0, 0, -250}}};
    // Face 6 gets 0.1 × 100 × 100 = 1000, shared as 250 down at each of joints 5 .. 8. Face 4 gets
    // 0.2 × 100 × 50 = 1000, shared as 250 in +X. Joints 5 and 7 lie on both faces.
    ASSERT_EQ(forces.size(), expected.size());
    for (const auto& [joint, f] : expected)
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(forces.at(joint)[d], f[d], 1e-9) << joint;
    EXPECT_NE(std::find(t.Report.begin(), t.Report.end(),
                        "warning: surface pressures that follow a joint pattern: not carried, 1 "
                        "face"),
              t.Report.end());
}

// AnalysisNone keeps the output to model lines; plateFibers is passed through as GenPlateFiber.
Lines ScriptLines(const Model& m, bool plateFibers = true)
{
    Lines lines;
    Settings s;
    s.AnalysisType = AnalysisNone;
    s.GenPlateFiber = plateFibers;
    GenerateScript(m, s, lines);
    return lines;
}

bool Has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TableAreas, ShellsTakeTheElementOfTheirKind)
{
    const Model m = Import(kAreas).Model;
    // Section tags 701 .. (7 blocks of 100); elements after no frames. The
    // membrane and the plate of a bending thickness of its own keep the
    // elastic plate section when plate fibers are on.
    for (const bool fibers : {true, false}) {
        // With fibers on, THIN becomes a PlateFiber section on material 601; with them off, it
        // stays an elastic membrane-plate section. SKIN (703) and PLATE (704) read the same either
        // way. Element numbers follow the area numbers, so the triangle is element 2.
        const Lines lines = ScriptLines(m, fibers);
        for (const char* line : {
                 fibers ? "section PlateFiber 701 601 10"
                        : "section ElasticMembranePlateSection 701 2e+05 0.3 10 0",
                 "section ElasticMembranePlateSection 703 2e+05 0.3 5 0 1e-06",
                 "section ElasticMembranePlateSection 704 2e+05 0.3 8 0 0.125",
                 "element ShellDKGQ 1 1 2 4 3 701",
                 "element ShellDKGT 2 2 9 4 701",
                 "element ShellDKGQ 4 1 2 4 3 703",
                 "element ShellDKGQ 5 1 2 4 3 704",
             })
            EXPECT_TRUE(Has(lines, line)) << line;
        // The thick section has no area; the plane-stress area gets no element.
        for (const std::string& l : lines) {
            // THICK (702) is assigned to no area, so no line may mention its tag.
            EXPECT_EQ(l.find(" 702"), std::string::npos) << l;
            // rfind with position 0 tests whether the line starts with that text; area 3 must get
            // no element.
            EXPECT_NE(l.rfind("element ShellMITC4 3 ", 0), 0u) << l;
        }
    }
    std::string thick = kAreas;
    // 22 is the length of "Area=A1   Section=THIN"; pointing A1 at the thick section switches its
    // element to ShellMITC4 on section 702.
    thick.replace(thick.find("Area=A1   Section=THIN"), 22, "Area=A1   Section=THICK");
    EXPECT_TRUE(Has(ScriptLines(Import(thick).Model), "element ShellMITC4 1 1 2 4 3 702"));
}

TEST(TableAreas, GroundSpringsGetANodeAndAZeroLengthElementEach)
{
    // The model is built by hand with two joints. Joint 1 is fully restrained; Restraint has a
    // slot 0 like the arrays.
    Model m;
    SizeArray(m.Joints, 2);
    m.Joints[2].X = 1000;
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    SizeArray(m.GroundSprings, 1);
    // One spring at joint 2, with stiffness 50 in direction 3 and 7 in direction 5; the other
    // directions are zero.
    m.GroundSprings[1] = {2, {0, 0, 50, 0, 7, 0}};
    const Lines lines = ScriptLines(m);
    // The spring gets a new node 3 at joint 2's place, fixed in all six directions. A zeroLength
    // element joins it to joint 2 and carries one elastic material for each nonzero direction (603
    // and 605 here); the zero directions get none.
    for (const char* line :
         {"node 3 1000 0 0", "fix 3 1 1 1 1 1 1;", "uniaxialMaterial Elastic 603 50",
          "uniaxialMaterial Elastic 605 7", "element zeroLength 1 3 2 -mat 603 605 -dir 3 5"})
        EXPECT_TRUE(Has(lines, line)) << line;
}

}  // namespace
}  // namespace kelvo
