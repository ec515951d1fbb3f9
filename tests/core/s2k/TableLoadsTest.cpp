/*
 * Checks how ImportTableModel turns table-format text into a Model, and what the generated script
 * then holds for it: loads along frames, ground displacements, constraints and joint local axes.
 * Each test builds its text from the shared frames in kTableFrames, with or without kSupports,
 * followed by its own table rows. It then inspects the Model, the Report lines, or a thrown
 * message caught by TableError. Frame loads are checked against a version-6 import of the same
 * structure by comparing the pattern block of case 1 that PatternOf takes from the generated
 * script. Ties are also built by hand to test the script's equalDOF and rigidLink lines,
 * CountDynamicDofs and DisplacementControlNode. Model arrays such as Loads, Ties and Diaphragms
 * are read from index 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../tcl/ScriptTestModel.h"
#include "S2kTestText.h"
#include "core/s2k/TableModel.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;
using test::Rows;

// A 6 m beam (frame 1, joint 1 to 2 along X), a 3 m column (frame 2, joint 1
// up to 3) and a 6 m beam on top (frame 3, joint 3 to 4), 500 x 300, in N
// and mm; one load pattern A in a case A that takes it twice.
const Rows kTableFrames = {
    "TABLE:  \"PROGRAM CONTROL\"",
    "   CurrUnits=\"N, mm, C\"",
    "TABLE:  \"JOINT COORDINATES\"",
    "   Joint=1   CoordSys=GLOBAL   CoordType=Cartesian   XorR=0   Y=0   Z=0",
    "   Joint=2   CoordSys=GLOBAL   CoordType=Cartesian   XorR=6000   Y=0   Z=0",
    "   Joint=3   CoordSys=GLOBAL   CoordType=Cartesian   XorR=0   Y=0   Z=3000",
    "   Joint=4   CoordSys=GLOBAL   CoordType=Cartesian   XorR=6000   Y=0   Z=3000",
    "TABLE:  \"MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES\"",
    "   Material=C   E1=30000   U12=0.2",
    "TABLE:  \"FRAME SECTION PROPERTIES 01 - GENERAL\"",
    "   SectionName=E1   Material=C   Shape=Rectangular   t3=500   t2=300",
    "TABLE:  \"CONNECTIVITY - FRAME\"",
    "   Frame=1   JointI=1   JointJ=2",
    "   Frame=2   JointI=1   JointJ=3",
    "   Frame=3   JointI=3   JointJ=4",
    "TABLE:  \"FRAME SECTION ASSIGNMENTS\"",
    "   Frame=1   AnalSect=E1",
    "   Frame=2   AnalSect=E1",
    "   Frame=3   AnalSect=E1",
    "TABLE:  \"LOAD PATTERN DEFINITIONS\"",
    "   LoadPat=A   SelfWtMult=0",
};

// Joint 1 fixed, joint 2 held in U3.
const Rows kSupports = {
    "TABLE:  \"JOINT RESTRAINT ASSIGNMENTS\"",
    "   Joint=1   U1=Yes   U2=Yes   U3=Yes   R1=Yes   R2=Yes   R3=Yes",
    "   Joint=2   U1=No   U2=No   U3=Yes   R1=No   R2=No   R3=No",
};

// The frames with their supports and `rows`; without the supports when
// `rows` has its own.
TableImport ImportTable(const Rows& rows, bool supports = true)
{
    // test::Concat joins the row lists in order, so the test's own tables always come last. The
    // result goes through test::S2k to ImportTableModel, and any exception it throws reaches the
    // caller unchanged.
    return ImportTableModel(test::S2k(
        test::Concat(supports ? test::Concat(kTableFrames, kSupports) : kTableFrames, rows)));
}

// Turns a failed import into its message so a test can search it for the row's table and its
// reason.
std::string TableError(const Rows& rows)
{
    // An empty result means the rows were accepted. Exceptions not derived from std::exception are
    // not caught here.
    try {
        ImportTable(rows);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Matches whole report lines only, so an expected warning must be spelled out in full, including
// any "warning: " prefix.
bool HasLine(const std::vector<std::string>& report, std::string_view line)
{
    return std::find(report.begin(), report.end(), line) != report.end();
}

// The same frames in the version-6 text.
const Rows kV6Frames = {
    "SYSTEM",
    "··DOF=UX,UY,UZ,RX,RY,RZ··LENGTH=MM··FORCE=N",
    "",
    "JOINT",
    "··1··X=0··Y=0··Z=0",
    "··2··X=6000··Y=0··Z=0",
    "··3··X=0··Y=0··Z=3000",
    "··4··X=6000··Y=0··Z=3000",
    "",
    "RESTRAINT",
    "··ADD=1··DOF=U1,U2,U3,R1,R2,R3",
    "··ADD=2··DOF=U3",
    "",
    "MATERIAL",
    "··NAME=C··IDES=N",
    "····T=0··E=30000··U=0.2",
    "",
    "FRAME SECTION",
    "··NAME=E1··MAT=C··SH=R··T=500,300",
    "",
    "FRAME",
    "··1··J=1,2··SEC=E1··NSEG=1··ANG=0",
    "··2··J=1,3··SEC=E1··NSEG=1··ANG=0",
    "··3··J=3,4··SEC=E1··NSEG=1··ANG=0",
    "",
};

// Generates the script and keeps the lines that test::After selects between "pattern Plain 1
// Linear {" and "}", so only the load lines of that pattern are compared.
Lines PatternOf(const Model& m)
{
    Settings s;
    // Case 1 is the case the loads fall in. In the ground-displacement test that case is TWICE, so
    // its lines carry the factor 2: U3=-10 becomes "sp 1 3 -20".
    s.LcLoadCase = 1;
    return After(test::Generate(m, s), "pattern Plain 1 Linear {", "}");
}

// A load along a frame means in a table-format file what it means in a
// version-6 one: both give the script the same lines.
TEST(TableFrameLoads, MeanWhatTheVersion6LoadsMean)
{
    struct Case {
        const char* Table;  // the table-format row, and its table
        // True for a row of FRAME LOADS - POINT, false for FRAME LOADS - DISTRIBUTED. It also
        // picks the version-6 TYPE line, CONCENTRATED or DISTRIBUTED.
        bool Point;
        const char* V6;  // the version-6 row
    };
    // Dir=Gravity becomes UZ with its sign flipped (FOverLA=10 gives UZ=-10, Force=7 gives UZ=-7).
    // GLOBAL X and Y become UX and UY, local directions 1, 2 and 3 become U1, U2 and U3, RelDist
    // becomes RD and AbsDist becomes D.
    const Case cases[] = {
        {"Frame=1   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=Gravity   DistType=RelDist   "
         "RelDistA=0.25   RelDistB=0.75   FOverLA=10   FOverLB=10",
         false, "······ADD=1··RD=0.25,0.75··UZ=-10,-10"},
        {"Frame=2   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=X   DistType=RelDist   "
         "RelDistA=0   RelDistB=1   FOverLA=5   FOverLB=5",
         false, "······ADD=2··RD=0,1··UX=5,5"},
        {"Frame=3   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=Y   DistType=RelDist   "
         "RelDistA=0   RelDistB=1   FOverLA=2   FOverLB=2",
         false, "······ADD=3··RD=0,1··UY=2,2"},
        {"Frame=1   LoadPat=A   CoordSys=Local   Type=Force   Dir=1   DistType=AbsDist   "
         "AbsDistA=0   AbsDistB=3000   FOverLA=4   FOverLB=4",
         false, "······ADD=1··D=0,3000··U1=4,4"},
        {"Frame=1   LoadPat=A   CoordSys=Local   Type=Force   Dir=3   DistType=RelDist   "
         "RelDistA=0   RelDistB=1   FOverLA=2   FOverLB=6",
         false, "······ADD=1··RD=0,1··U3=2,6"},
        {"Frame=1   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=Gravity   DistType=AbsDist   "
         "AbsDist=1500   Force=7",
         true, "······ADD=1··D=1500··UZ=-7"},
        {"Frame=2   LoadPat=A   CoordSys=Local   Type=Force   Dir=2   DistType=RelDist   "
         "RelDist=0.5   Force=-7",
         true, "······ADD=2··RD=0.5··U2=-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        // Gives the row the same three-space indent as every other data row in this file.
        const std::string tableRow = std::string("   ") + c.Table;
        const TableImport table = ImportTable(
            {c.Point ? "TABLE:  \"FRAME LOADS - POINT\"" : "TABLE:  \"FRAME LOADS - DISTRIBUTED\"",
             tableRow});
        // The version-6 text adds a LOAD block naming pattern A, then the span TYPE line, then the
        // case's row, closed by an empty line like the other blocks.
        const Model v6 = test::Import(test::Concat(
            kV6Frames,
            {"LOAD", "··NAME=A",
             c.Point ? "····TYPE=CONCENTRATED··SPAN" : "····TYPE=DISTRIBUTED··SPAN", c.V6, ""}));
        const Lines lines = PatternOf(table.Model);
        // Checked first so that two imports which both dropped the load cannot pass by giving
        // equal empty lists.
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(lines, PatternOf(v6));
    }
}

TEST(TableFrameLoads, TheCaseScalesThemAndAProjectedLoadTakesTheProjection)
{
    const TableImport t = ImportTable({
        "TABLE:  \"LOAD CASE DEFINITIONS\"",
        "   Case=TWICE   Type=LinStatic",
        "TABLE:  \"CASE - STATIC 1 - LOAD ASSIGNMENTS\"",
        "   Case=TWICE   LoadType=\"Load pattern\"   LoadName=A   LoadSF=2",
        "TABLE:  \"FRAME LOADS - DISTRIBUTED\"",
        // Per unit of the column's length projected on a horizontal plane: none.
        "   Frame=2   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=\"Gravity Proj\"   "
        "DistType=RelDist   RelDistA=0   RelDistB=1   FOverLA=10   FOverLB=10",
        "   Frame=2   LoadPat=A   CoordSys=GLOBAL   Type=Force   Dir=\"X Proj\"   "
        "DistType=RelDist   RelDistA=0   RelDistB=0.5   FOverLA=3   FOverLB=1",
    });
    const Model& m = t.Model;
    // Both rows of frame 2 are kept, even the one whose projection leaves it with no value.
    ASSERT_EQ(m.LoadCount(), 2);
    // Gravity Proj on the vertical column keeps its direction, but its value becomes 0 because the
    // column's length projected on a horizontal plane is zero.
    EXPECT_EQ(m.Loads[1].Dir, DirGlobalZ);
    EXPECT_EQ(m.Loads[1].Span.StartValue, 0.0);
    // X Proj on a column along Z: the plane normal to X takes the column's full length, so only
    // the case factor changes the values.
    const Load& x = m.Loads[2];
    EXPECT_EQ(x.LoadType, LoadDistributed);
    EXPECT_EQ(x.Dir, DirGlobalX);
    // The load is expected in case 1, the case the LOAD CASE DEFINITIONS row defines.
    EXPECT_EQ(x.Case, 1);
    // RelDist rows stay relative, so the span keeps 0..0.5 instead of 0..1500 mm.
    EXPECT_EQ(x.Span.Absolute, 0);
    EXPECT_DOUBLE_EQ(x.Span.SpanStart, 0);
    EXPECT_DOUBLE_EQ(x.Span.SpanEnd, 0.5);
    // FOverLA=3 times LoadSF=2 gives 6, and FOverLB=1 times 2 gives 2.
    EXPECT_DOUBLE_EQ(x.Span.StartValue, 6);
    EXPECT_DOUBLE_EQ(x.Span.EndValue, 2);
}

TEST(TableFrameLoads, LoadsKelvoCannotHoldAreWarnedOfOncePerReason)
{
    const TableImport t = ImportTable({
        "TABLE:  \"FRAME LOADS - DISTRIBUTED\"",
        "   Frame=1   LoadPat=A   CoordSys=GLOBAL   Type=Moment   Dir=Y   DistType=RelDist   "
        "RelDistA=0   RelDistB=1   FOverLA=1   FOverLB=1",
        "   Frame=3   LoadPat=A   CoordSys=GLOBAL   Type=Moment   Dir=Z   DistType=RelDist   "
        "RelDistA=0   RelDistB=1   FOverLA=1   FOverLB=1",
        "   Frame=3   LoadPat=A   CoordSys=CSYS1   Type=Force   Dir=X   DistType=RelDist   "
        "RelDistA=0   RelDistB=1   FOverLA=1   FOverLB=1",
        "TABLE:  \"FRAME LOADS - POINT\"",
        "   Frame=1   LoadPat=A   CoordSys=GLOBAL   Type=Moment   Dir=Y   DistType=RelDist   "
        "RelDist=0.5   Force=1",
    });
    // None of the four rows is kept. The three moments, one of them a point load from another
    // table, share one counted warning, and the CSYS1 row gets its own, so counts are per reason
    // and not per table.
    EXPECT_EQ(t.Model.LoadCount(), 0);
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: 3 load(s) along frames not carried: Type=Moment: Kelvo has no "
                        "moment along a frame"));
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: 1 load(s) along frames not carried: coordinate system CSYS1 "
                        "is not known"));
}

TEST(TableFrameLoads, APlaceOffTheFrameIsAnErrorOfItsRow)
{
    // The head has no CoordSys column. The rows below fail for the reasons listed, not for its
    // absence.
    const std::string head = "   Frame=1   LoadPat=A   Type=Force   Dir=Gravity   ";
    struct Case {
        std::string Row;
        std::string Error;
    };
    // 6001 is 1 mm past the 6000 mm beam, and 0.6..0.4 runs backwards. With 1e308 at both ends, (1
    // - 0) * (1e308 + 1e308) / 2 overflows the double in the sum, though each value alone fits.
    // Along is not a known DistType. Frame 9 does not exist.
    const Case cases[] = {
        {head + "DistType=AbsDist   AbsDistA=0   AbsDistB=6001   FOverLA=1   FOverLB=1",
         "is not within 0..6000 (the frame's length)"},
        {head + "DistType=RelDist   RelDistA=0.6   RelDistB=0.4   FOverLA=1   FOverLB=1",
         "the load's place 0.6..0.4 is not within 0..1"},
        {head + "DistType=Along   RelDistA=0   RelDistB=1   FOverLA=1   FOverLB=1",
         "DistType=Along is neither RelDist nor AbsDist"},
        {head + "DistType=RelDist   RelDistA=0   RelDistB=1   FOverLA=1e308   FOverLB=1e308",
         "distributed load (b - a) * (FOverLA + FOverLB) / 2 overflows"},
        {"   Frame=9   LoadPat=A   Dir=Gravity   RelDistA=0   RelDistB=1   FOverLA=1   FOverLB=1",
         "frame '9' is not in CONNECTIVITY - FRAME"},
    };
    for (const Case& c : cases) {
        const std::string error = TableError({"TABLE:  \"FRAME LOADS - DISTRIBUTED\"", c.Row});
        // Every message names the table of the failing row as well as the reason.
        EXPECT_NE(error.find("FRAME LOADS - DISTRIBUTED"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Error), std::string::npos) << error;
    }
    // Exactly at the end of the frame is on it.
    EXPECT_EQ(TableError({"TABLE:  \"FRAME LOADS - POINT\"",
                          head + "DistType=AbsDist   AbsDist=6000   Force=1"}),
              "");
}

// Joint 1 is fixed, joint 2 held in U3 only: a ground displacement moves
// supports, and a direction without one takes none.
TEST(TableGroundDisplacement, ImposedOnTheSupportsAsSpLinesOfItsCase)
{
    const TableImport t = ImportTable({
        "TABLE:  \"LOAD CASE DEFINITIONS\"",
        "   Case=TWICE   Type=LinStatic",
        "TABLE:  \"CASE - STATIC 1 - LOAD ASSIGNMENTS\"",
        "   Case=TWICE   LoadType=\"Load pattern\"   LoadName=A   LoadSF=2",
        "TABLE:  \"JOINT LOADS - GROUND DISPLACEMENT\"",
        "   Joint=1   LoadPat=A   CoordSys=GLOBAL   U1=0   U2=0   U3=-10   R1=0   R2=0.001   R3=0",
        "   Joint=2   LoadPat=A   CoordSys=GLOBAL   U1=5   U2=0   U3=-2   R1=0   R2=0   R3=0",
        "   Joint=3   LoadPat=A   CoordSys=GLOBAL   U1=0   U2=1   U3=0   R1=0   R2=0   R3=0",
    });
    const Model& m = t.Model;
    // Joint 1's and joint 2's rows are kept. Joint 3's row gives no load because that joint has no
    // support.
    ASSERT_EQ(m.LoadCount(), 2);  // joint 3 has no support at all
    EXPECT_EQ(m.Loads[1].LoadType, LoadImposed);
    EXPECT_EQ(m.Loads[2].Target, 2);
    // Joint 2 is held only in U3. U1=5 is dropped, and U3=-2 times the case factor 2 gives -4.
    EXPECT_EQ(m.Loads[2].Force, (ForceValues{0, 0, -4, 0, 0, 0}));
    // The two left out are joint 2's U1=5 and joint 3's U2=1.
    EXPECT_TRUE(HasLine(t.Report,
                        "2 ground displacement(s) in directions without a support move nothing "
                        "and are left out"));
    // Zero values in held directions write no sp line. Joint 1's U3=-10 and R2=0.001 become dofs 3
    // and 5 doubled to -20 and 0.002, and joint 2's U3 becomes -4.
    const Lines expected = {"sp 1 3 -20", "sp 1 5 0.002", "sp 2 3 -4"};
    EXPECT_EQ(PatternOf(m), expected);
}

TEST(TableConstraints, DiaphragmsBodiesAndEqualsAndWhatIsLeftOut)
{
    const TableImport t = ImportTable({
        "TABLE:  \"CONSTRAINT DEFINITIONS - DIAPHRAGM\"",
        "   Name=FLOOR   CoordSys=GLOBAL   Axis=Z   MultiLevel=No",
        "   Name=WALL   CoordSys=GLOBAL   Axis=X   MultiLevel=No",
        "   Name=UNUSED   CoordSys=GLOBAL   Axis=Y   MultiLevel=No",
        "   Name=TOPS   CoordSys=GLOBAL   Axis=Auto   MultiLevel=No",
        "   Name=SLOPE   CoordSys=GLOBAL   Axis=Auto   MultiLevel=No",
        "TABLE:  \"CONSTRAINT DEFINITIONS - BODY\"",
        "   Name=RIGID   CoordSys=GLOBAL   UX=Yes   UY=Yes   UZ=Yes   RX=Yes   RY=Yes   RZ=Yes",
        "   Name=SOME   CoordSys=GLOBAL   UX=Yes   UY=No   UZ=Yes   RX=No   RY=No   RZ=No",
        "TABLE:  \"CONSTRAINT DEFINITIONS - EQUAL\"",
        "   Name=SAME   CoordSys=GLOBAL   UX=No   UY=Yes   UZ=No   RX=No   RY=No   RZ=Yes",
        "TABLE:  \"CONSTRAINT DEFINITIONS - ROD\"",
        "   Name=ROD1   CoordSys=GLOBAL   Axis=Z",
        "TABLE:  \"JOINT CONSTRAINT ASSIGNMENTS\"",
        "   Joint=3   Constraint=FLOOR   Type=Diaphragm",
        "   Joint=4   Constraint=FLOOR   Type=Diaphragm",
        "   Joint=4   Constraint=FLOOR   Type=Diaphragm",
        "   Joint=3   Constraint=TOPS   Type=Diaphragm",
        "   Joint=4   Constraint=TOPS   Type=Diaphragm",
        "   Joint=2   Constraint=SLOPE   Type=Diaphragm",
        "   Joint=4   Constraint=SLOPE   Type=Diaphragm",
        "   Joint=3   Constraint=WALL   Type=Diaphragm",
        "   Joint=4   Constraint=WALL   Type=Diaphragm",
        "   Joint=3   Constraint=RIGID   Type=Body",
        "   Joint=2   Constraint=RIGID   Type=Body",
        "   Joint=4   Constraint=RIGID   Type=Body",
        "   Joint=4   Constraint=SOME   Type=Body",
        "   Joint=3   Constraint=SOME   Type=Body",
        "   Joint=2   Constraint=SAME   Type=Equal",
        "   Joint=4   Constraint=SAME   Type=Equal",
        "   Joint=2   Constraint=ROD1   Type=Rod",
        "   Joint=3   Constraint=ROD1   Type=Rod",
    });
    const Model& m = t.Model;
    // FLOOR, TOPS and SLOPE are carried. WALL is not horizontal and UNUSED has no assignment.
    ASSERT_EQ(m.DiaphragmCount(), 3);
    EXPECT_EQ(m.Diaphragms[1].Master, 4);  // the last joint, as in a version-6 file
    // SlaveCount leaves out the master, so FLOOR's two joints give 1.
    EXPECT_EQ(m.Diaphragms[1].SlaveCount, 1);
    // Slaves holds a 0 ahead of the joints, and joint 4, assigned to FLOOR twice, appears once.
    EXPECT_EQ(m.Diaphragms[1].Slaves, (std::vector<std::int32_t>{0, 3, 4}));
    EXPECT_EQ(m.Diaphragms[2].Slaves, (std::vector<std::int32_t>{0, 3, 4}));
    EXPECT_EQ(m.Diaphragms[3].Slaves, (std::vector<std::int32_t>{0, 2, 4}));
    // SLOPE joins joint 2 at Z=0 with joint 4 at Z=3000. TOPS joins joints 3 and 4, both at
    // Z=3000, so it is not warned of.
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: constraint 'SLOPE' (DIAPHRAGM, Axis=Auto) joins joints at "
                        "several heights; it is carried as a horizontal diaphragm"));
    for (const std::string& line : t.Report)
        EXPECT_EQ(line.find("'TOPS'"), std::string::npos) << line;
    // RIGID, SOME and SAME become ties, in the order of their definitions.
    ASSERT_EQ(m.TieCount(), 3);
    // The master is the first supported joint, else the first one.
    EXPECT_EQ(m.Ties[1].Master, 2);
    EXPECT_EQ(m.Ties[1].Rigid, 1);
    EXPECT_EQ(m.Ties[1].Joints, (std::vector<std::int32_t>{3, 4}));
    // SOME lists joint 4 first, and neither 4 nor 3 is supported, so 4 is its master. Slot 0 of
    // Dofs is unused, then UX, UY, UZ, RX, RY, RZ follow, so UX=Yes and UZ=Yes set slots 1 and 3.
    EXPECT_EQ(m.Ties[2].Master, 4);
    EXPECT_EQ(m.Ties[2].Rigid, 0);
    EXPECT_EQ(m.Ties[2].Dofs, (std::array<std::int8_t, 7>{0, 1, 0, 1, 0, 0, 0}));
    // SAME lists joint 2 first, and it is supported. UY and RZ set slots 2 and 6.
    EXPECT_EQ(m.Ties[3].Master, 2);
    EXPECT_EQ(m.Ties[3].Dofs, (std::array<std::int8_t, 7>{0, 0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: constraint 'WALL' (DIAPHRAGM) on 2 joint(s) not carried: a "
                        "diaphragm about axis X of coordinate system GLOBAL (Kelvo's diaphragms "
                        "are horizontal)"));
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: constraint 'ROD1' (ROD) on 2 joint(s) not carried: Kelvo has no "
                        "ROD constraint"));
    for (const std::string& line : t.Report)
        EXPECT_EQ(line.find("UNUSED"), std::string::npos) << "a definition nothing uses: " << line;

    // An assignment to an undefined constraint throws, while a known but unsupported kind such as
    // WALL or ROD1 is only warned of.
    EXPECT_NE(
        TableError({"TABLE:  \"JOINT CONSTRAINT ASSIGNMENTS\"", "   Joint=3   Constraint=NONE"})
            .find("constraint 'NONE' is not in \"CONSTRAINT DEFINITIONS\""),
        std::string::npos);
}

// Joint 1 fixed, joint 2 held in U3, joint 3 free: a rigid body is a rigid
// link to each free joint; a direction a tied joint's own support holds stays
// with the support.
TEST(TableConstraints, TiesAreWrittenAsRigidLinksAndEqualDofs)
{
    Model m = test::JointsAlongX(3);
    // Slot 0 of a restraint is unused: joint 1 is fixed, and joint 2 is held in U3 only.
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    m.Joints[2].Restraint = {0, 0, 0, 1, 0, 0, 0};
    SizeArray(m.Ties, 2);
    // The fields are master, rigid flag, directions and joints: master 1 rigidly tied to joints 2
    // and 3 in all six directions.
    m.Ties[1] = {1, 1, {0, 1, 1, 1, 1, 1, 1}, {2, 3}};
    m.Ties[2] = {3, 0, {0, 0, 1, 1, 0, 0, 1}, {2}};
    const Lines lines =
        After(test::Generate(m, test::NoAnalysis()), "puts \"Joint ties\"", "puts \"material\"");
    // Joint 2's own support holds U3, so its rigid tie becomes equalDOF of the other five
    // directions, while free joint 3 gets a rigid link. Tie 2 ties UY, UZ and RZ, but UZ is held
    // at joint 2, which leaves 2 and 6.
    const Lines expected = {"equalDOF 1 2 1 2 4 5 6", "rigidLink beam 1 3", "equalDOF 3 2 2 6"};
    EXPECT_EQ(lines, expected);
    // Without ties the script has no such heading.
    m.Ties = RecordArray<JointTie>(1);
    EXPECT_FALSE(test::Has(test::Generate(m, test::NoAnalysis()), "puts \"Joint ties\""));
}

// Two joints 1000 apart along X with masses along Z, the second tied to the
// first: a rigid body lets it move by the first's turn about Y as well, an
// equalDOF tie only with the first, in the directions it ties.
TEST(TableConstraints, TiesTieTheDynamicDegreesOfFreedom)
{
    struct Case {
        const char* What;
        std::int32_t Rigid;
        std::array<std::int8_t, 7> Tied;
        std::array<std::int8_t, 7> SecondHeld;
        std::int32_t Dofs;
    };
    // Rigid: joint 2, 1000 mm along X, rises with joint 1 and with its turn about Y, which gives
    // two dofs. Tying the translations gives one. Tying X only leaves each Z free, which gives
    // two. With joint 2 held in U1, the rest are tied as by equalDOF, which gives one.
    const Case cases[] = {
        {"rigid body", 1, {0, 1, 1, 1, 1, 1, 1}, {}, 2},
        {"equalDOF of the translations", 0, {0, 1, 1, 1, 0, 0, 0}, {}, 1},
        {"equalDOF along X only", 0, {0, 1, 0, 0, 0, 0, 0}, {}, 2},
        {"rigid body of a supported joint: equalDOF of the rest",
         1,
         {0, 1, 1, 1, 1, 1, 1},
         {0, 1, 0, 0, 0, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Model m = test::JointsAlongX(2);
        // Mass holds the X, Y and Z values, so both joints carry mass only along Z.
        m.Joints[1].Mass = {0, 0, 5};
        m.Joints[2].Mass = {0, 0, 5};
        // An empty array holds nothing at joint 2.
        m.Joints[2].Restraint = c.SecondHeld;
        SizeArray(m.Ties, 1);
        m.Ties[1] = {1, c.Rigid, c.Tied, {2}};
        EXPECT_EQ(CountDynamicDofs(m, Settings{}), c.Dofs);
    }
    // Without the tie each joint moves on its own.
    Model m = test::JointsAlongX(2);
    m.Joints[1].Mass = m.Joints[2].Mass = {0, 0, 5};
    EXPECT_EQ(CountDynamicDofs(m, Settings{}), 2);
}

// The solver cannot control a tied direction: displacement control moves the
// master, and says so where the joint moves apart from it as the body turns.
TEST(TableConstraints, DisplacementControlOfATiedJointMovesItsMaster)
{
    struct Case {
        std::int32_t Rigid;
        std::array<std::int8_t, 7> Tied;
        int Dof;
        std::int32_t Node;
        bool Warned;
    };
    // Each case lists the rigid flag, the tied directions, the dof asked to control at joint 2,
    // the node expected to be controlled and whether a warning is expected. Rotation 6 of a rigid
    // body is the master's own turn, so there is no warning. A direction that is not tied stays at
    // joint 2 itself.
    const Case cases[] = {
        {1, {0, 1, 1, 1, 1, 1, 1}, 1, 1, false},  // along the line between them
        {1, {0, 1, 1, 1, 1, 1, 1}, 2, 1, true},   // across it: the body's turn moves it
        {1, {0, 1, 1, 1, 1, 1, 1}, 6, 1, false}, {0, {0, 0, 1, 0, 0, 0, 0}, 2, 1, false},
        {0, {0, 0, 1, 0, 0, 0, 0}, 1, 2, false},  // not tied along X
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rigid " + std::to_string(c.Rigid) + ", DcDof " + std::to_string(c.Dof));
        Model m = test::JointsAlongX(2);
        SizeArray(m.Ties, 1);
        m.Ties[1] = {1, c.Rigid, c.Tied, {2}};
        // Asks to control joint 2, which is always the tied joint here, so the result is either
        // the joint itself or master 1.
        const ControlledDof control = DisplacementControlNode(m, 2, c.Dof);
        EXPECT_EQ(control.Node, c.Node);
        EXPECT_EQ(!control.Warning.empty(), c.Warned) << control.Warning;
    }
}

TEST(TableJointAxes, AQuarterTurnAboutZMapsSupportsMassesAndLoads)
{
    struct Case {
        const char* Angles;
        std::array<std::int8_t, 7> Restraint;  // of U1 and R2 held in the joint's axes
        std::array<double, 3> Mass;            // of Mass1=1 Mass2=2 in them
        ForceValues Force;                     // of F1=10 F2=20 M1=3 in them
    };
    // A turn of 90 about Z makes local 1 global Y and local 2 global -X. U1 and R2 become U2 and
    // R1, Mass1 and Mass2 swap, and F1=10 with F2=20 gives UX=-20 and UY=10, with M1 becoming RY.
    // A turn of 180 flips only the signs, and 270.0000000000001 counts as -90.
    const Case cases[] = {
        {"AngleA=0   AngleB=0   AngleC=0", {0, 1, 0, 0, 0, 1, 0}, {1, 2, 0}, {10, 20, 0, 3, 0, 0}},
        {"AngleA=90   AngleB=0   AngleC=0",
         {0, 0, 1, 0, 1, 0, 0},
         {2, 1, 0},
         {-20, 10, 0, 0, 3, 0}},
        {"AngleA=180", {0, 1, 0, 0, 0, 1, 0}, {1, 2, 0}, {-10, -20, 0, -3, 0, 0}},
        {"AngleA=-90   AngleB=0   AngleC=0",
         {0, 0, 1, 0, 1, 0, 0},
         {2, 1, 0},
         {20, -10, 0, 0, -3, 0}},
        {"AngleA=270.0000000000001", {0, 0, 1, 0, 1, 0, 0}, {2, 1, 0}, {20, -10, 0, 0, -3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angles);
        // Supports are off because these rows bring their own restraint table, for joint 3 only.
        const TableImport t = ImportTable(
            {
                "TABLE:  \"JOINT LOCAL AXES ASSIGNMENTS 1 - TYPICAL\"",
                std::string("   Joint=3   ") + c.Angles,
                "TABLE:  \"JOINT RESTRAINT ASSIGNMENTS\"",
                "   Joint=3   U1=Yes   R2=Yes",
                "TABLE:  \"JOINT ADDED MASS ASSIGNMENTS\"",
                "   Joint=3   CoordSys=\"Joint Local\"   Mass1=1   Mass2=2   Mass3=0",
                "TABLE:  \"JOINT LOADS - FORCE\"",
                "   Joint=3   LoadPat=A   CoordSys=Local   F1=10   F2=20   M1=3",
                "   Joint=3   LoadPat=A   CoordSys=GLOBAL   F1=1",
            },
            false);
        const Model& m = t.Model;
        EXPECT_EQ(m.Joints[3].Restraint, c.Restraint);
        EXPECT_EQ(m.Joints[3].Mass, c.Mass);
        ASSERT_EQ(m.LoadCount(), 2);
        const ForceValues& f = m.Loads[1].Force;
        // Compared within a few units in the last place rather than exactly. RZ is not checked.
        for (auto [got, want] : {std::pair{f.UX, c.Force.UX},
                                 {f.UY, c.Force.UY},
                                 {f.UZ, c.Force.UZ},
                                 {f.RX, c.Force.RX},
                                 {f.RY, c.Force.RY}})
            EXPECT_DOUBLE_EQ(got, want);
        // A row in global axes stays so.
        EXPECT_EQ(m.Loads[2].Force, (ForceValues{1, 0, 0, 0, 0, 0}));
        // Every angle here is a quarter turn about Z, so no local-axes warning may appear.
        for (const std::string& line : t.Report)
            EXPECT_EQ(line.find("local axes"), std::string::npos);
    }
}

TEST(TableJointAxes, AnyOtherTurnIsWarnedOfByItsJoints)
{
    const TableImport t = ImportTable(
        {
            "TABLE:  \"JOINT LOCAL AXES ASSIGNMENTS 1 - TYPICAL\"",
            "   Joint=2   AngleA=10   AngleB=0   AngleC=0",
            "   Joint=3   AngleA=0   AngleB=-36.87   AngleC=0",
            "   Joint=4   AngleA=90   AngleB=0   AngleC=0",
            "TABLE:  \"JOINT RESTRAINT ASSIGNMENTS\"",
            "   Joint=3   U1=Yes",
        },
        false);
    // Joint 4's 90 about Z is carried, so only joints 2 and 3 are named, in a single line.
    EXPECT_TRUE(HasLine(t.Report,
                        "warning: joints 2, 3: local axes other than a quarter turn about Z are "
                        "not carried; supports, masses and loads given in them are taken as "
                        "global"));
    // Joint 3's U1 is taken as global and stays in slot 1, unturned.
    EXPECT_EQ(t.Model.Joints[3].Restraint, (std::array<std::int8_t, 7>{0, 1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace kelvo
