/*
 * Checks how ImportModel turns the keyword tables of an S2k text into a Model, and which error it
 * raises for a bad row. Each test builds its rows with the helpers of S2kTestText.h: Import
 * returns the Model, ImportError returns the message of the error raised (an empty string when
 * there is none, as the first case of the earliest-table test shows), and Concat joins row lists.
 * Most record arrays are indexed from 1 with slot 0 a "none" record, so the count functions leave
 * slot 0 out. Expected messages number the text's lines from 1, so fixtures such as kFourJoints
 * fix the line on which every later table starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "S2kTestText.h"
#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/sections/DerivedSection.h"

namespace kelvo {
namespace {

using test::Import;
using test::ImportError;

// Coordinates are rounded to one decimal with ties going to the even digit: 1.25 gives 1.2 and
// 0.75 gives 0.8, while 2.46 is no tie and gives 2.5; 1E3 shows that exponent notation is read.
TEST(ReadJoints, CoordinatesAreRoundedToOneDecimalTiesToEven)
{
    const Model m =
        Import({"JOINT", "··7··X=1.25··Y=0.75··Z=-3.125", "··3··X=2.46··Y=0··Z=1E3", ""});
    ASSERT_EQ(m.JointCount(), 2);
    // Two rows give three entries, because slot 0 holds the none record and JointCount leaves it
    // out.
    ASSERT_EQ(m.Joints.size(), 3u);
    EXPECT_DOUBLE_EQ(m.Joints[1].X, 1.2);
    EXPECT_DOUBLE_EQ(m.Joints[1].Y, 0.8);
    EXPECT_DOUBLE_EQ(m.Joints[1].Z, -3.1);
    // The label is not read: the row position numbers the joint.
    EXPECT_DOUBLE_EQ(m.Joints[2].X, 2.5);
    EXPECT_DOUBLE_EQ(m.Joints[2].Z, 1000);
}

TEST(ReadJoints, TablesThatHoldNoJoints)
{
    // A blank line right after the keyword ends the table with no rows, and the row after that
    // blank line belongs to no table.
    EXPECT_EQ(Import({"JOINT", "", "··1··X=0··Y=0··Z=0"}).JointCount(), 0);
    // The keyword must match the whole line exactly, so a single trailing character hides the
    // whole table.
    EXPECT_EQ(Import({"JOINT·", "··1··X=0··Y=0··Z=0", ""}).JointCount(), 0);
    // With no JOINT table at all the Model is still built and keeps its none records.
    const Model empty = Import({"nothing here"});
    EXPECT_EQ(empty.JointCount(), 0);
    EXPECT_EQ(empty.Solids.size(), 1u);  // only the "none" record
}

const test::Rows kFourJoints = {
    "JOINT", "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0", "··3··X=1··Y=1··Z=0", "··4··X=0··Y=1··Z=0",
    ""};

// Puts the four joints before more, so that its rows can name joints 1 .. 4.
Model WithJoints(const test::Rows& more)
{
    return Import(test::Concat(kFourJoints, more));
}

TEST(ReadRestraints, DirectionCodesSetFlagsAndRowsAddUp)
{
    // Restraint holds seven flags indexed 1 .. 6 for U1, U2, U3, R1, R2, R3, with index 0 unused.
    // The two rows for joint 3 set U1 .. U3 and then R3, and the flags add up instead of the
    // second row replacing the first.
    const Model m = WithJoints({"RESTRAINT", "··ADD=3··DOF=U1,U2,U3", "··ADD=3··DOF=R3",
                                "··KEY=2··DOF=U1", "··ADD=1··DOF=U1,X,R1", ""});
    EXPECT_EQ(m.Joints[3].Restraint, (std::array<std::int8_t, 7>{0, 1, 1, 1, 0, 0, 1}));
    // The row keyed KEY=2 rather than ADD= leaves joint 2 with no flags.
    EXPECT_EQ(m.Joints[2].Restraint, (std::array<std::int8_t, 7>{}));
    // The unknown code X sets nothing, while R1 lands at index 4.
    EXPECT_EQ(m.Joints[1].Restraint, (std::array<std::int8_t, 7>{0, 1, 0, 0, 1, 0, 0}));
}

TEST(ReadConstraints, JointRowsBelongToTheHeadAboveAndTheLastIsTheMaster)
{
    // Rows with two leading blanks are heads that name a constraint by number, and the more deeply
    // indented ADD rows list its joints. The first ADD=4 comes before any head and belongs to no
    // constraint.
    const Model m = WithJoints({"CONSTRAINT", "····ADD=4", "··NAME=2··TYPE=DIAPHRAGM", "····ADD=1",
                                "····ADD=2", "····ADD=3", "··NAME=1", "····ADD=4", ""});
    ASSERT_EQ(m.DiaphragmCount(), 2);
    // Diaphragms is indexed by the NAME number, so head 2 lands in slot 2 even though it is listed
    // first.
    const Diaphragm& d = m.Diaphragms[2];
    // Of ADD 1, 2, 3 the last joint, 3, is the master and the other two count as slaves.
    EXPECT_EQ(d.Master, 3);
    EXPECT_EQ(d.SlaveCount, 2);
    // Slaves starts with a 0 and then lists every joint of the constraint, the master included.
    EXPECT_EQ(d.Slaves, (std::vector<std::int32_t>{0, 1, 2, 3}));
    // A single joint is the master alone.
    EXPECT_EQ(m.Diaphragms[1].Master, 4);
    EXPECT_EQ(m.Diaphragms[1].SlaveCount, 0);
}

TEST(ReadMasses, DirectionsAreFoundByTheirKeysInAnyPlace)
{
    // Each ADD row names a joint and sets the U1, U2 and U3 masses it finds by key, so a row may
    // give any subset in any order; joint 3's explicit zeros stay zero.
    const Model m = WithJoints({"MASS", "··ADD=4··U1=0.5··U2=0.5", "··ADD=2··U3=7",
                                "··ADD=3··U1=0··U2=80··U3=0", "··ADD=1··U1=1··U2=2··U3=3",
                                "··ADD=1··U2=9", ""});
    EXPECT_EQ(m.Joints[4].Mass, (std::array<double, 3>{0.5, 0.5, 0}));
    EXPECT_EQ(m.Joints[2].Mass, (std::array<double, 3>{0, 0, 7}));
    EXPECT_EQ(m.Joints[3].Mass, (std::array<double, 3>{0, 80, 0}));
    // A later row sets only what it names.
    EXPECT_EQ(m.Joints[1].Mass, (std::array<double, 3>{1, 9, 3}));
}

TEST(ReadMaterials, HeadAndPropertyRows)
{
    // Head rows carry NAME and IDES, and the more deeply indented property row beneath a head
    // gives E and U by key.
    const Model m = Import({"MATERIAL", "··NAME=CONC··IDES=C", "····key=0··E=3600··U=0.2",
                            "··NAME=SOFT", "··key=0··E=3600··U=0.2", "··NAME=BARE", ""});
    ASSERT_EQ(m.MaterialCount(), 3);  // more head rows than half the rows: each still gets a record
    EXPECT_EQ(m.Materials[1].Name, "CONC");
    EXPECT_EQ(m.Materials[1].Type, MatElastic);
    EXPECT_DOUBLE_EQ(m.Materials[1].E, 3600);
    EXPECT_DOUBLE_EQ(m.Materials[1].Nu, 0.2);
    // G is derived as E / 2 / (1 + U): 3600 / 2 / 1.2 = 1500.
    EXPECT_DOUBLE_EQ(m.Materials[1].G, 1500);
    // Indented by two blanks, the keys fall elsewhere and nothing is read.
    EXPECT_EQ(m.Materials[2].E, 0);
    EXPECT_EQ(m.Materials[2].G, 0);
    EXPECT_EQ(m.Materials[3].Name, "BARE");
    // Slot 0 stays the unnamed none record.
    EXPECT_EQ(m.Materials[0].Name, "");
}

// Weights, masses and strengths are found by their keys, wherever they stand.
TEST(ReadMaterials, DesignKindWeightMassAndStrengths)
{
    // Design comes from IDES on the head row, and UnitMass and UnitWeight come from M and W in
    // whatever order they stand; Fc and Fy come from FC and FY on the property row.
    const Model m =
        Import({"MATERIAL", "··NAME=CONC··IDES=C··M=2.4E-09··W=2.4E-05",
                "····T=0··E=25000··U=0.2··A=0.00001··FC=30", "··NAME=STEEL··W=7.7E-05··IDES=S",
                "····T=0··E=200000··U=0.3··FY=345", "··NAME=PLAIN", "····T=0··E=1··U=0", ""});
    ASSERT_EQ(m.MaterialCount(), 3);
    EXPECT_EQ(m.Materials[1].Design, 'C');
    EXPECT_DOUBLE_EQ(m.Materials[1].UnitMass, 2.4e-9);
    EXPECT_DOUBLE_EQ(m.Materials[1].UnitWeight, 2.4e-5);
    EXPECT_DOUBLE_EQ(m.Materials[1].Fc, 30);
    // The concrete material gives no FY, so Fy stays 0.
    EXPECT_EQ(m.Materials[1].Fy, 0);
    EXPECT_EQ(m.Materials[2].Design, 'S');
    EXPECT_DOUBLE_EQ(m.Materials[2].UnitWeight, 7.7e-5);
    EXPECT_DOUBLE_EQ(m.Materials[2].Fy, 345);
    // A material with no IDES gets the null character as its design kind.
    EXPECT_EQ(m.Materials[3].Design, '\0');
    EXPECT_EQ(m.Materials[3].Fy + m.Materials[3].Fc + m.Materials[3].UnitWeight, 0);
}

TEST(ReadMaterials, PropertyRowsBeforeAnyHeadLeaveTheNoneRecordAlone)
{
    // Neither row has a NAME, so no material record receives them: the count comes out at 1 and
    // slot 0's modulus stays 0.
    const Model m = Import({"MATERIAL", "····key=0··E=1··U=0.2", "····key=0··E=2··U=0.2", ""});
    EXPECT_EQ(m.MaterialCount(), 1);
    EXPECT_EQ(m.Materials[0].E, 0);
}

// Two materials, CONC in slot 1 and STEEL in slot 2, then ten frame section rows with C40X40 given
// twice. The row for the empty name is two adjacent string literals, which the compiler joins into
// one row, with NAME= followed straight by MAT=.
const test::Rows kSections = {
    "MATERIAL",
    "··NAME=CONC",
    "····T=0··E=25000··U=0.2",
    "··NAME=STEEL",
    "····T=0··E=200000··U=0.3",
    "",
    "FRAME SECTION",
    "··NAME=C40X40··MAT=CONC··SH=R··T=400,400",
    "··NAME=BEAM1··MAT=STEEL··SH=I··T=310,165,9.7,5.8,165,9.7",
    "··NAME=R1··MAT=CONC··SH=B··T=300,200,10,12",
    "··NAME=NP··MAT=STEEL··SH=P··T=168.3,7.1",
    "··NAME=EL··MAT=STEEL··SH=2L··T=x,y",
    "··NAME=D1··MAT=CONC··SH=R··T=600,300",
    "··NAME=H1··MAT=CONC··SH=R··T=600,300",
    "··NAME=T1··MAT=CONC··SH=R··T=600,300",
    "··NAME="
    "··MAT=CONC··SH=R··T=600,300",
    "··NAME=C40X40··MAT=STEEL··SH=R··T=500,500",
    "",
};

TEST(ReadFrameSections, ShapeDimensionsMaterialFormulationAndDefaults)
{
    const Model m = Import(kSections);
    // Both rows named C40X40 get records, so the ten rows give ten sections.
    ASSERT_EQ(m.FrameSectionCount(), 10);
    const FrameSection& c = m.FrameSections[1];
    EXPECT_EQ(c.Name, "C40X40");
    // For SH=R the two values of T are taken as depth and then width.
    EXPECT_EQ(c.Shape, ShapeRect);
    EXPECT_EQ(c.Depth, 400);
    EXPECT_EQ(c.Width, 400);
    EXPECT_EQ(c.FlangeThickness, 0);
    // As these cases show, the formulation follows the first letter of the name: C gives a
    // corotational truss, R a zero-length spring, N a nonlinear beam-column, D a displacement
    // beam-column, H a beam with hinges and T a truss; any other letter, or an empty name, gives
    // an elastic beam-column.
    EXPECT_EQ(c.ElemType, ElemCorotTruss);
    // MAT gives the material by name, and the record stores that material's slot, 1 for CONC.
    EXPECT_EQ(c.MatNum, 1);
    // Section type, transformation, cover, bar areas, fibre divisions and bar counts all take
    // these defaults, because the row gives none of them.
    EXPECT_EQ(c.SecType, SecColumn);
    EXPECT_EQ(c.GeoTransf, TransfLinear);
    EXPECT_EQ(c.Cover, 35.0);
    EXPECT_EQ(c.XBarTop, 1000.0);
    EXPECT_EQ(c.YBarBot, 1000.0);
    EXPECT_EQ(c.DivideFX, 5);
    EXPECT_EQ(c.DivideFY, 5);
    EXPECT_EQ(c.BarNumNX, 5);
    EXPECT_EQ(c.BarNumNY, 5);

    const FrameSection& i = m.FrameSections[2];
    EXPECT_EQ(i.Shape, ShapeI);
    EXPECT_EQ(i.ElemType, ElemElasticBeamColumn);  // B is no formulation letter
    EXPECT_EQ(i.BottomFlangeThickness, 9.7);
    EXPECT_EQ(i.MatNum, 2);

    EXPECT_EQ(m.FrameSections[3].Shape, ShapeBox);
    // For SH=B the fourth value of T, 12, is stored as the web thickness.
    EXPECT_EQ(m.FrameSections[3].WebThickness, 12);
    EXPECT_EQ(m.FrameSections[3].ElemType, ElemZeroLengthSpring);

    EXPECT_EQ(m.FrameSections[4].Shape, ShapePipe);
    // A pipe gets 20 fibre divisions in X, where the rectangle gets 5.
    EXPECT_EQ(m.FrameSections[4].DivideFX, 20);
    EXPECT_EQ(m.FrameSections[4].ElemType, ElemNonlinearBeamColumn);

    EXPECT_EQ(m.FrameSections[5].Shape, ShapeOther);  // 2L: no dimensions read, so "x" is no error
    EXPECT_EQ(m.FrameSections[5].Depth, 0);
    EXPECT_EQ(m.FrameSections[5].ElemType, ElemElasticBeamColumn);

    EXPECT_EQ(m.FrameSections[6].ElemType, ElemDispBeamColumn);
    EXPECT_EQ(m.FrameSections[7].ElemType, ElemBeamWithHinge);
    EXPECT_EQ(m.FrameSections[8].ElemType, ElemTruss);
    EXPECT_EQ(m.FrameSections[9].ElemType, ElemElasticBeamColumn);  // empty name
}

// The shape letters beyond R, I, B and P: channel, tee and angle read four
// dimensions; a pipe whose wall reaches its centre is a solid round bar.
TEST(ReadFrameSections, ChannelTeeAngleAndRoundBar)
{
    // A pipe is told from a round bar by its second value: 50 on a depth of 100 reaches the centre
    // and gives a circle whose Width is the full 100, while 49.9 stays a pipe and keeps 49.9 in
    // Width.
    const Model m = Import(
        {"MATERIAL", "··NAME=STEEL", "····T=0··E=200000··U=0.3", "", "FRAME SECTION",
         "··NAME=C1··MAT=STEEL··SH=C··T=300,90,12,7", "··NAME=T1··MAT=STEEL··SH=T··T=200,150,12,8",
         "··NAME=L1··MAT=STEEL··SH=L··T=150,100,10,10", "··NAME=O1··MAT=STEEL··SH=P··T=100,50",
         "··NAME=P1··MAT=STEEL··SH=P··T=100,49.9", ""});
    const struct {
        std::int32_t Shape;
        double Depth, Width, Flange, Web;
    } expected[] = {{ShapeChannel, 300, 90, 12, 7},
                    {ShapeTee, 200, 150, 12, 8},
                    {ShapeAngle, 150, 100, 10, 10},
                    {ShapeCircle, 100, 100, 0, 0},
                    {ShapePipe, 100, 49.9, 0, 0}};
    ASSERT_EQ(m.FrameSectionCount(), 5);
    // Records run from 1 to 5 in row order, so expected[k - 1] belongs to slot k.
    for (std::int32_t k = 1; k <= 5; ++k) {
        const FrameSection& s = m.FrameSections[k];
        const auto& e = expected[k - 1];
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(s.Shape, e.Shape);
        EXPECT_EQ(s.Depth, e.Depth);
        EXPECT_EQ(s.Width, e.Width);
        EXPECT_EQ(s.FlangeThickness, e.Flange);
        EXPECT_EQ(s.WebThickness, e.Web);
    }
}

// The default bars (1,000 mm2 a row at a cover of 35 mm) in the file's units.
TEST(ReadFrameSections, DefaultBarsInTheFilesUnits)
{
    // Each length unit converts 1,000 mm² and 35 mm: 0.001 and 0.035 in metres, 10 and 3.5 in
    // centimetres, and in inches 1000 / 25.4² ≈ 1.5500031 and 35 / 25.4 ≈ 1.3779528.
    const struct {
        const char* Length;
        double Area, Cover;
    } cases[] = {
        {"MM", 1000, 35}, {"M", 0.001, 0.035}, {"CM", 10, 3.5}, {"IN", 1.5500031, 1.3779528}};
    for (const auto& c : cases) {
        const std::string system = std::string("··LENGTH=") + c.Length + "··FORCE=N";
        const Model m =
            Import({"SYSTEM", system, "", "MATERIAL", "··NAME=CONC", "····T=0··E=25000··U=0.2", "",
                    "FRAME SECTION", "··NAME=C1··MAT=CONC··SH=R··T=4,4", ""});
        const FrameSection& s = m.FrameSections[1];
        SCOPED_TRACE(c.Length);
        // The tolerance is relative, one part in a million of the expected value, because the inch
        // values are rounded.
        EXPECT_NEAR(s.XBarTop, c.Area, 1e-6 * c.Area);
        EXPECT_NEAR(s.YBarBot, c.Area, 1e-6 * c.Area);
        EXPECT_NEAR(s.Cover, c.Cover, 1e-6 * c.Cover);
    }
}

TEST(ReadFrameSections, DefaultColoursFollowTheSlotsAndWrapAtTwenty)
{
    // This text uses plain blanks and newlines and goes through SplitLines and ImportModel
    // directly; 21 sections are enough to pass slot 20 and wrap round to the first colour.
    std::vector<std::string> rows = {"MATERIAL", "  NAME=X", "", "FRAME SECTION"};
    for (int k = 1; k <= 21; ++k)
        rows.push_back("  NAME=S" + std::to_string(k) + "  MAT=X  SH=R  T=1,1");
    rows.push_back("");
    std::string text;
    for (const auto& r : rows) text += r + "\n";
    const Model m = ImportModel(SplitLines(text));
    const struct {
        int k;
        RgbColor color;
    } cases[] = {{1, Rgb(255, 0, 0)},    {4, Rgb(0, 94, 31)},  {9, Rgb(0, 53, 98)},
                 {10, Rgb(237, 27, 35)}, {11, Rgb(255, 0, 0)}, {16, Rgb(255, 0, 255)},
                 {21, Rgb(255, 0, 0)}};
    // Slots 1, 11 and 21 share the first colour: 21 wraps round to 1, and 11 repeats that colour
    // within the first sixteen.
    for (const auto& c : cases) EXPECT_EQ(m.FrameSections[c.k].Color, c.color) << c.k;
    // Slots 17, 18, 19 and 0 have colours of their own, apart from the sixteen.
    std::set<RgbColor> sixteen, own;
    for (int k = 1; k <= 16; ++k) sixteen.insert(m.FrameSections[k].Color);
    // After the wrap slot 20 stands where slot 0 would, so slots 17 .. 20 must give four colours,
    // none of them among the sixteen.
    for (int k = 17; k <= 20; ++k) {
        EXPECT_EQ(sixteen.count(m.FrameSections[k].Color), 0u) << k;
        own.insert(m.FrameSections[k].Color);
    }
    EXPECT_EQ(own.size(), 4u);
}

TEST(ReadFrames, ASectionNameGivenTwiceMeansTheLaterSection)
{
    // With a few sections and with more than are compared one by one.
    for (const int count : {3, 30}) {
        // Row 2 is also named S1, so the names run S1, S1, S3, S4, ..., and a frame naming S1 must
        // get slot 2, the later of the two rows.
        std::vector<std::string> sections;
        for (int k = 1; k <= count; ++k) {
            std::string& row = sections.emplace_back("··NAME=S");
            row += std::to_string(k == 2 ? 1 : k);
            row += "··MAT=X··SH=R··T=1,1";
        }
        // Builds the whole text with frame 1 on section S1 and a second frame row supplied by the
        // caller.
        auto model = [&](std::string_view secondFrame) {
            test::Rows rows =
                test::Concat(kFourJoints, {"MATERIAL", "··NAME=X", "", "FRAME SECTION"});
            rows.insert(rows.end(), sections.begin(), sections.end());
            return test::Concat(
                rows, {"", "FRAME", "··1··J=1,2··SEC=S1··NSEG=2··ANG=0", secondFrame, ""});
        };
        const Model m = Import(model("··2··J=2,3··SEC=S3··NSEG=2··ANG=0"));
        EXPECT_EQ(m.Frames[1].SecNum, 2) << count;
        EXPECT_EQ(m.Frames[2].SecNum, 3) << count;
        // An unknown section name is an error for the small table and the large one alike.
        EXPECT_NE(ImportError(model("··2··J=2,3··SEC=S99··NSEG=2··ANG=0"))
                      .find("frame section 'S99' is not in FRAME SECTION"),
                  std::string::npos)
            << count;
    }
}

TEST(ReadShellSections, OnlyRowsOfTypeShellMakeRecords)
{
    // TYPE is matched in its quoted form, and only rows of type Shell make records, which are
    // filled in row order.
    const Model m = Import({"MATERIAL", "··NAME=CONC", "····T=0··E=25000··U=0.2", "",
                            "SHELL SECTION", "··NAME=W1··MAT=CONC··TYPE=\"Shell\"··TH=0.3",
                            "··NAME=W2··MAT=CONC··TYPE=Shell··TH=0.3",
                            "··NAME=W3··MAT=CONC··TYPE=\"Shell\"··TH=250", ""});
    // The count is three although only two rows make records; the third slot keeps an empty name
    // and ShellType 0.
    ASSERT_EQ(m.ShellSectionCount(), 3);
    EXPECT_EQ(m.ShellSections[1].Name, "W1");
    EXPECT_EQ(m.ShellSections[1].ShellType, 1);
    EXPECT_DOUBLE_EQ(m.ShellSections[1].Thickness, 0.3);
    EXPECT_EQ(m.ShellSections[1].MatNum, 1);
    // Colours follow the record slot: the first record is red and the second blue.
    EXPECT_EQ(m.ShellSections[1].Color, Rgb(255, 0, 0));
    // The unquoted type lands one field early and is skipped.
    EXPECT_EQ(m.ShellSections[2].Name, "W3");
    EXPECT_EQ(m.ShellSections[2].Color, Rgb(0, 0, 255));
    EXPECT_EQ(m.ShellSections[3].ShellType, 0);
    EXPECT_EQ(m.ShellSections[3].Name, "");
}

TEST(ReadFrames, JointsSectionAngleAndReleases)
{
    // FRAME rows are read by the place of each field rather than by its key, so a field called
    // key= is read as J, SEC, NSEG or ANG would be in that place.
    const Model m = WithJoints(
        {"MATERIAL", "··NAME=X", "", "FRAME SECTION", "··NAME=E1··MAT=X··SH=R··T=600,300",
         "··NAME=B30X60··MAT=X··SH=R··T=600,300", "··NAME=B30X60··MAT=X··SH=R··T=500,300", "",
         "FRAME", "··1··key=3,4··key=B30X60··key=2··key=0",
         "··2··key=3,4··key=B30X60··key=2··key=0··IREL=R2,R3",
         "··3··key=3,4··key=B30X60··key=2··key=0··JREL=R3··IREL=R3",
         "··4··key=3,4··key=B30X60··key=2··key=0··IREL=R3··JREL=R3",
         "··5··key=1,2··key=E1··key=4··key=30", ""});
    ASSERT_EQ(m.FrameCount(), 5);
    const Frame& f = m.Frames[1];
    EXPECT_EQ(f.NodeI, 3);
    EXPECT_EQ(f.NodeJ, 4);
    EXPECT_EQ(m.FrameSections[f.SecNum].Name, "B30X60");
    EXPECT_EQ(f.SecNum, 3);  // the last of equal names
    EXPECT_EQ(f.Angle, 0);
    EXPECT_EQ(f.ReleaseEnd, ReleaseNone);
    // Either release alone gives ReleaseI here; when IREL and JREL both appear, the one written
    // later in the row decides, as frames 3 and 4 show.
    EXPECT_EQ(m.Frames[2].ReleaseEnd, ReleaseI);
    EXPECT_EQ(m.Frames[3].ReleaseEnd, ReleaseI);
    EXPECT_EQ(m.Frames[4].ReleaseEnd, ReleaseJ);
    EXPECT_EQ(m.Frames[5].SecNum, 1);
    EXPECT_EQ(m.Frames[5].Angle, 30);
    // Joint 1 to 2 runs along +X.
    EXPECT_NEAR(m.Frames[5].VecXZ[1], -0.5, 1e-12);
    // At 30 degrees the upward vector (0, 0, 1) turns about +X towards -Y, giving (0, -sin 30, cos
    // 30) = (0, -0.5, 0.866); VecXZ is indexed from 0, so [1] is Y and [2] is Z.
    EXPECT_NEAR(m.Frames[5].VecXZ[2], std::cos(M_PI / 6), 1e-12);
}

TEST(ReadShellsAndSolids, JointOrderSectionAndShellCount)
{
    // Materials A and C have no property rows; shell section W1 is of type Shell, and M1 is of
    // type Membrane, which makes no record.
    const Model m = WithJoints(
        {"MATERIAL", "··NAME=A", "··NAME=C", "", "SHELL SECTION",
         "··NAME=W1··MAT=C··TYPE=\"Shell\"··TH=1", "··NAME=M1··MAT=C··TYPE=\"Membrane\"··TH=1", "",
         "SHELL", "··1··key=1,2,3,4··key=W1", "··2··key=1,2,3,4··key=M1",
         "··3··key=1,2,3,4··key=W1", "", "SOLID", "··1··J=1,2,3,4,1,2,3,4··SEC=2", ""});
    ASSERT_EQ(m.ShellCount(), 3);
    // Joints given as 1, 2, 3, 4 are stored after the unused slot 0 with the third and fourth
    // swapped.
    EXPECT_EQ(m.Shells[1].Node, (std::array<std::int32_t, 5>{0, 1, 2, 4, 3}));
    EXPECT_EQ(m.ShellSections[m.Shells[1].SecNum].Name, "W1");
    EXPECT_EQ(m.Shells[1].SecNum, 1);
    EXPECT_EQ(m.Shells[2].SecNum, 0);  // in the table, but not of type Shell
    // Two of the three shells have a section with a record, and ShellElemCount is 2.
    EXPECT_EQ(m.ShellElemCount, 2);
    ASSERT_EQ(m.SolidCount(), 1);
    // Each group of four solid joints is reordered in the same way as a shell's joints.
    EXPECT_EQ(m.Solids[1].Node, (std::array<std::int32_t, 9>{0, 1, 2, 4, 3, 1, 2, 4, 3}));
    EXPECT_EQ(m.Solids[1].MatNum, 2);  // a number, not a name
}

// Joints 1 .. 4 on a unit square; frame 1 from joint 1 to 2, frame 2 from 2
// to 3; then the LOAD table's rows, its keyword on line 17.
test::Rows WithLoadRows(const test::Rows& loads)
{
    // Frame 1 runs from joint 1 to joint 2 along +X and frame 2 from joint 2 to joint 3 along +Y,
    // each of length 1, which limits the D= places that the load tests may use.
    test::Rows rows = test::Concat(
        kFourJoints,
        {"MATERIAL", "··NAME=X", "", "FRAME SECTION", "··NAME=S··MAT=X··SH=R··T=1,1", "", "FRAME",
         "··1··J=1,2··SEC=S··NSEG=2··ANG=0", "··2··J=2,3··SEC=S··NSEG=2··ANG=0", "", "LOAD"});
    rows = test::Concat(rows, loads);
    rows.push_back("");
    return rows;
}

TEST(ReadLoads, EveryLoadTypeUnderItsOwnHeader)
{
    // A NAME row starts a load case and carries its self-weight factor SW, a TYPE row picks the
    // kind of load, and each ADD row gives one load on the joint or frame it names.
    const Model m = Import(WithLoadRows({
        "··NAME=DEAD··SW=1",
        "····TYPE=FORCE",
        "······ADD=3··UZ=-10··RX=2",
        "····TYPE=DISTRIBUTED··SPAN",
        "······ADD=2··RD=0,1··UZ=-2,-4",
        "······ADD=1··RD=0.25,0.5··U1=-2,-4",
        "······ADD=1··D=0.5,1··U3=1,1",
        "······ADD=2··CSYS=0··UX=3,3",
        "····TYPE=CONCENTRATED",  // SPAN may be left out
        "······ADD=1··RD=0.5··UZ=-10",
        "······ADD=2··D=0.25··U2=7",
        "··NAME=LIVE··CSYS=0··SW=0.5",
        "····TYPE=FORCE",
        "······ADD=4··UX=5··MX=7",
    }));
    EXPECT_EQ(m.LoadCaseNames, (std::vector<std::string>{"DEAD", "LIVE"}));
    // SW is kept for each case in row order: 1 for DEAD and 0.5 for LIVE.
    EXPECT_EQ(m.LoadCaseSelfWeight, (std::vector<double>{1, 0.5}));
    ASSERT_EQ(m.LoadCount(), 8);
    EXPECT_EQ(m.Loads[1].LoadType, LoadForce);
    EXPECT_EQ(m.Loads[1].Target, 3);
    // UZ fills the third force value and RX the fourth.
    EXPECT_EQ(m.Loads[1].Force, (ForceValues{0, 0, -10, 2, 0, 0}));
    EXPECT_EQ(m.CaseNameOf(m.Loads[8]), "LIVE");
    EXPECT_EQ(m.Loads[8].Force, (ForceValues{5, 0, 0, 0, 0, 0}));  // MX is no key of a force
    // U1, U2 and U3 are local directions, while UX and UZ are global ones; RD places a load in
    // relative terms with Absolute 0, D places it by length with Absolute 1, and a concentrated
    // load's one place and one value fill both ends of its span.
    const struct {
        int k, type, target, dir;
        SpanValues span;
    } onFrames[] = {
        {2, LoadDistributed, 2, DirGlobalZ, {0, 1, -2, -4, 0}},
        {3, LoadDistributed, 1, DirLocal1, {0.25, 0.5, -2, -4, 0}},
        {4, LoadDistributed, 1, DirLocal3, {0.5, 1, 1, 1, 1}},  // lengths from the I end
        {5, LoadDistributed, 2, DirGlobalX, {0, 1, 3, 3, 0}},   // no place: the whole span
        {6, LoadConcentrated, 1, DirGlobalZ, {0.5, 0.5, -10, -10, 0}},
        {7, LoadConcentrated, 2, DirLocal2, {0.25, 0.25, 7, 7, 1}},
    };
    for (const auto& c : onFrames) {
        const Load& l = m.Loads[c.k];
        EXPECT_EQ(l.LoadType, c.type) << c.k;
        EXPECT_EQ(m.CaseNameOf(l), "DEAD") << c.k;
        EXPECT_EQ(l.Target, c.target) << c.k;
        EXPECT_EQ(l.Dir, c.dir) << c.k;
        EXPECT_EQ(l.Span.SpanStart, c.span.SpanStart) << c.k;
        EXPECT_EQ(l.Span.SpanEnd, c.span.SpanEnd) << c.k;
        EXPECT_EQ(l.Span.StartValue, c.span.StartValue) << c.k;
        EXPECT_EQ(l.Span.EndValue, c.span.EndValue) << c.k;
        EXPECT_EQ(l.Span.Absolute, c.span.Absolute) << c.k;
    }
}

// The TYPE value is read together with the word after it, so FORCE SPAN and POINT SPAN are each
// one unknown type; D=1.5 fails because frame 2, from joint 2 to joint 3, has length 1.
TEST(ReadLoads, FaultsNameTheirLine)
{
    // The LOAD keyword is on line 17, its first row on line 18.
    const struct {
        test::Rows Rows;
        const char* Message;
    } cases[] = {
        // A concentrated load once fell under the type before it.
        {{"··NAME=A", "····TYPE=POINT··SPAN", "······ADD=1··RD=0.5··UZ=-10"},
         "line 19: load type 'POINT SPAN' is not known (FORCE, DISTRIBUTED SPAN, CONCENTRATED "
         "SPAN)"},
        {{"··NAME=A", "····TYPE=GRAVITY··ELEMENT=FRAME"},
         "line 19: load type 'GRAVITY ELEMENT' is not known (FORCE, DISTRIBUTED SPAN, "
         "CONCENTRATED SPAN)"},
        {{"··NAME=A", "····TYPE=FORCE··SPAN"},
         "line 19: load type 'FORCE SPAN' is not known (FORCE, DISTRIBUTED SPAN, CONCENTRATED "
         "SPAN)"},
        // Nothing carries over from one case to the next.
        {{"··NAME=A", "····TYPE=FORCE", "······ADD=1··UX=1", "··NAME=B", "······ADD=1··UX=1"},
         "line 22: an ADD row with no TYPE row before it in its load case"},
        {{"······ADD=1··UX=1"}, "line 18: an ADD row with no TYPE row before it in its load case"},
        {{"····TYPE=FORCE", "··NAME=A"}, "line 18: a TYPE row before the first NAME row"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0,1··GRAV=1,1"},
         "line 20: 'GRAV' is not a key of a load on a frame (RD, D, U1, U2, U3, UX, UY, UZ)"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0,1"},
         "line 20: a load on a frame needs a direction (U1, U2, U3, UX, UY, UZ)"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0,1··UX=1,1··UZ=1,1"},
         "line 20: a load on a frame takes one direction"},
        {{"··NAME=A", "····TYPE=CONCENTRATED··SPAN", "······ADD=1··UZ=-10"},
         "line 20: a concentrated load needs its place: RD= or D="},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0.5,0.25··UZ=1,1"},
         "line 20: the load's place 0.5..0.25 is not within 0..1"},
        {{"··NAME=A", "····TYPE=CONCENTRATED··SPAN", "······ADD=2··D=1.5··UZ=1"},
         "line 20: the load's place 1.5 is not within 0..1 (the frame's length)"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0,1··UZ=1"},
         "line 20: UZ= needs two values"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··CSYS=2··RD=0,1··UZ=1,1"},
         "line 20: CSYS=2: only the global system 0 is known"},
        {{"··NAME=A", "····TYPE=DISTRIBUTED··SPAN", "······ADD=9··RD=0,1··UZ=1,1"},
         "line 20: frame '9' is not in FRAME"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImportError(WithLoadRows(c.Rows)), c.Message);
}

// A material X, a frame section S and a shell section W.
const test::Rows kMaterialAndSections = {
    "MATERIAL",
    "··NAME=X",
    "",
    "FRAME SECTION",
    "··NAME=S··MAT=X··SH=R··T=1,1",
    "",
    "SHELL SECTION",
    "··NAME=W··MAT=X··TYPE=\"Shell\"··TH=1",
    "",
};

TEST(ImportModel, OfErrorsInSeveralTablesTheOneOfTheEarliestTableIsReported)
{
    // The tables are read on two threads; the error must not depend on which
    // finishes first. Each part can be right or wrong.
    auto model = [](bool badConstraint, bool badFrame, bool badShell, bool loadsTwice,
                    bool badLoad) {
        test::Rows rows =
            test::Concat(kFourJoints, {"CONSTRAINT", "··NAME=1··TYPE=DIAPHRAGM",
                                       badConstraint ? "····ADD=9" : "····ADD=1", ""});
        rows = test::Concat(rows, kMaterialAndSections);
        rows = test::Concat(
            rows,
            {"FRAME",
             badFrame ? "··1··J=1,8··SEC=S··NSEG=2··ANG=0" : "··1··J=1,2··SEC=S··NSEG=2··ANG=0", "",
             "SHELL", badShell ? "··1··J=1,2,3,4··SEC=Q" : "··1··J=1,2,3,4··SEC=W", "", "LOAD",
             "··NAME=DEAD", "····TYPE=FORCE",
             badLoad ? "······ADD=7··UZ=-10" : "······ADD=3··UZ=-10", ""});
        if (loadsTwice) rows = test::Concat(rows, {"LOAD", "··NAME=LIVE", ""});
        return rows;
    };
    const struct {
        bool constraint, frame, shell, loadsTwice, load;
        const char* message;
    } cases[] = {
        {false, false, false, false, false, ""},
        {true, true, true, true, true, "line 9: joint '9' is not in JOINT"},
        {false, true, true, true, true, "line 21: joint '8' is not in JOINT"},
        {false, false, true, true, true, "line 24: shell section 'Q' is not in SHELL SECTION"},
        {false, false, false, true, false,
         "line 31: a second LOAD table; the first starts at line 26"},
        {false, false, false, false, true, "line 29: joint '7' is not in JOINT"},
    };
    // Each case keeps the earlier parts right and makes every later one wrong, so the expected
    // message belongs to the earliest bad table; the first case expects the empty string, meaning
    // no error.
    for (const auto& c : cases)
        EXPECT_EQ(ImportError(model(c.constraint, c.frame, c.shell, c.loadsTwice, c.load)),
                  c.message)
            << c.constraint << c.frame << c.shell << c.loadsTwice << c.load;
    // The loads are counted while the joints are read, yet a joint's error
    // comes first.
    EXPECT_EQ(ImportError({"JOINT", "··1··X=a··Y=0··Z=0", "", "LOAD", "··NAME=D", "", "LOAD", ""}),
              "line 2: 'a' is not a valid floating point value");
}

TEST(ReadSystem, ForceAndLengthUnitsOfTheFile)
{
    // Unit names are matched in any case and stored in one spelling, together with their factors
    // to kN and to metres; a SYSTEM row without LENGTH and FORCE leaves N and mm.
    struct Case {
        std::string_view Row;
        const char* Force;
        double ForceInKN;
        const char* Length;
        double LengthInM;
    };
    // 1 kip = 4.4482216152605 kN, 1 ft = 0.3048 m and 1 kgf = 9.80665e-3 kN.
    const Case cases[] = {
        {"··DOF=UX,UY,UZ,RX,RY,RZ··LENGTH=MM··FORCE=N··PAGE=SECTIONS", "N", 1e-3, "mm", 1e-3},
        {"··DOF=UX,UY,UZ,RX,RY,RZ··LENGTH=m··FORCE=KN", "kN", 1, "m", 1},
        {"··LENGTH=FT··FORCE=Kip", "kip", 4.4482216152605, "ft", 0.3048},
        {"··FORCE=Kgf··LENGTH=CM", "kgf", 9.80665e-3, "cm", 1e-2},
        {"··DOF=UX,UY,UZ", "N", 1e-3, "mm", 1e-3},  // what the file does not say
    };
    for (const Case& c : cases) {
        const Model m = Import({"File", "SYSTEM", c.Row, "", "JOINT", "··1··X=0··Y=0··Z=0", ""});
        EXPECT_EQ(m.Units.Force, c.Force) << c.Row;
        EXPECT_DOUBLE_EQ(m.Units.ForceInKN, c.ForceInKN) << c.Row;
        EXPECT_EQ(m.Units.Length, c.Length) << c.Row;
        EXPECT_DOUBLE_EQ(m.Units.LengthInM, c.LengthInM) << c.Row;
    }
    // A text with no SYSTEM table at all also gets N as its force unit.
    EXPECT_EQ(Import({"File", "JOINT", "··1··X=0··Y=0··Z=0", ""}).Units.Force, "N");
    EXPECT_EQ(ImportError({"File", "SYSTEM", "··LENGTH=MM··FORCE=STONE", ""}),
              "line 3: unknown FORCE unit 'STONE' (N, kN, MN, kgf, kg, tonf, ton, lb, lbf, kip)");
    EXPECT_EQ(ImportError({"File", "SYSTEM", "··LENGTH=YD", ""}),
              "line 3: unknown LENGTH unit 'YD' (mm, cm, m, in, ft)");
}

TEST(ReadSystem, DegreesOfFreedomOfTheModel)
{
    // Bits 0 .. 5 stand for UX, UY, UZ, RX, RY, RZ: UX, UZ, RY set bits 0, 2 and 4, 1 + 4 + 16 =
    // 0x15, and UX, UY, RZ give 1 + 2 + 32 = 0x23.
    const struct {
        std::string_view Row;
        unsigned Dofs;  // bit d: U1 .. R3
    } cases[] = {
        {"··DOF=UX,UY,UZ,RX,RY,RZ··LENGTH=MM··FORCE=N", 0x3F},
        {"··DOF=UX,UZ,RY··LENGTH=MM··FORCE=N", 0x15},  // a plane frame in X-Z
        {"··DOF=UX,UY,UZ··LENGTH=MM··FORCE=N··PAGE=SECTIONS", 0x07},
        {"··LENGTH=MM··DOF=ry,ux,uz", 0x15},  // any order, any case, any place in the row
        {"··DOF=UX,UY,RZ LENGTH=MM", 0x23},   // the next key ends the list
        {"··LENGTH=MM··FORCE=N", 0x3F},       // what the file does not say
    };
    for (const auto& c : cases) {
        const Model m = Import({"File", "SYSTEM", c.Row, "", "JOINT", "··1··X=0··Y=0··Z=0", ""});
        EXPECT_EQ(m.ActiveDofs, c.Dofs) << c.Row;
    }
    // A name slipped in the list would leave its direction out unseen.
    EXPECT_EQ(ImportError({"File", "SYSTEM", "··DOF=UX,UZ,RYY··LENGTH=MM", ""}),
              "line 3: unknown degree of freedom 'RYY' in DOF= (UX, UY, UZ, RX, RY, RZ)");
    // An empty DOF= is an error; it does not give a model with no degrees of freedom.
    EXPECT_EQ(ImportError({"File", "SYSTEM", "··DOF=··LENGTH=MM", ""}),
              "line 3: DOF= names no degree of freedom (UX, UY, UZ, RX, RY, RZ)");
}

TEST(ReadLoads, AnyNumberOfLoadCases)
{
    // Plain blanks again, and the LOAD table ends with the text; its twelve NAME rows make twelve
    // cases.
    std::string text = "LOAD\n";
    for (int c = 1; c <= 12; ++c) text += "  NAME=C" + std::to_string(c) + "\n";
    const Model m = ImportModel(SplitLines(text));
    ASSERT_EQ(m.LoadCaseCount(), 12);
    // LoadCaseNames is indexed from 0, so the twelfth name is at index 11.
    EXPECT_EQ(m.LoadCaseNames[11], "C12");
}

// A material X and a frame section S of it, for rows that need a section.
const test::Rows kSectionS = {
    "MATERIAL", "··NAME=X", "", "FRAME SECTION", "··NAME=S··MAT=X··SH=R··T=1,1", ""};

TEST(ImportModel, ErrorsNameTheLineAndWhatWasWrong)
{
    const struct {
        const char* name;
        test::Rows lines;
        const char* message;
    } cases[] = {
        {"bad coordinate",
         {"title", "JOINT", "··1··X=0··Y=abc··Z=0", ""},
         "line 3: 'abc' is not a valid floating point value"},
        {"frame row without its angle",
         {"MATERIAL", "··NAME=X", "", "FRAME SECTION", "··NAME=S··MAT=X··SH=R··T=1,1", "", "JOINT",
          "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0", "", "FRAME", "··1··key=1,2··key=S", ""},
         "line 12: '' is not a valid floating point value"},
        {"constraint named by a word",
         {"JOINT", "··1··X=0··Y=0··Z=0", "", "CONSTRAINT", "··NAME=D1", ""},
         "line 5: 'D1' is not a valid integer value"},
        {"coincident frame ends",
         test::Concat(kSectionS,
                      {"JOINT", "··1··X=0··Y=0··Z=0", "··2··X=0.01··Y=0··Z=0", "", "FRAME",
                       "··1··J=1,2··SEC=S··NSEG=2··ANG=0", "··2··J=2,1··SEC=S··NSEG=2··ANG=0", ""}),
         "line 12: frame 1: Invalid floating point operation"},
        {"Poisson's ratio of -1",
         {"MATERIAL", "··NAME=ODD", "····T=0··E=1··U=-1", ""},
         "line 2: material ODD: Poisson's ratio -1: Floating point division by zero"},
        {"bad modulus names the property row",
         {"MATERIAL", "··NAME=C", "····T=0··E=x··U=0.2", ""},
         "line 3: 'x' is not a valid floating point value"},
        {"constraint without joints",
         {"JOINT", "··1··X=0··Y=0··Z=0", "", "CONSTRAINT", "··NAME=1", "····ADD=1", "··NAME=2", "",
          "RESTRAINT"},
         "line 7: constraint 2 has no joints (no ADD rows)"},
        {"constraint number given twice",
         {"JOINT", "··1··X=0··Y=0··Z=0", "", "CONSTRAINT", "··NAME=1", "····ADD=1", "··NAME=1",
          "····ADD=1", ""},
         "line 7: constraint 1 is already named on line 5"},
        {"constraint number past the count, before a word",
         {"JOINT", "··1··X=0··Y=0··Z=0", "", "CONSTRAINT", "··NAME=3", "····ADD=1", "··NAME=D1",
          "····ADD=1", ""},
         "line 5: constraint 3 is outside 1 .. 2"},
        {"constraint named by a word, before a number given twice",
         {"JOINT", "··1··X=0··Y=0··Z=0", "", "CONSTRAINT", "··NAME=1", "····ADD=1", "··NAME=X",
          "····ADD=1", "··NAME=1", "····ADD=1", ""},
         "line 7: 'X' is not a valid integer value"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImportError(c.lines), c.message) << c.name;
}

TEST(ImportModel, TheErrorKeepsItsLineApartFromItsMessage)
{
    // The error keeps the line number and the bare message apart, and what() joins them with the
    // file name.
    try {
        Import({"title", "JOINT", "··1··X=0··Y=abc··Z=0", ""});
        FAIL() << "no error";
    } catch (const kelvo::ImportError& e) {
        EXPECT_EQ(e.Line(), 3u);
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
        EXPECT_EQ(kelvo::ImportError(3, "m", "a.s2k").what(), std::string("a.s2k:3: m"));
    }
}

// The joint rows list 2 before 1, use a word and a number with a leading
// zero; the frame rows are labelled 7 and 3. Every table that names a joint
// or a frame must land on the row that carries the label.
const test::Rows kLabelled =
    test::Concat(kMaterialAndSections, {
                                           "JOINT",
                                           "··2··X=1··Y=0··Z=0",
                                           "··1··X=0··Y=0··Z=0",
                                           "··A7··X=0··Y=1··Z=0",
                                           "··010··X=1··Y=1··Z=0",
                                           "",
                                           "RESTRAINT",
                                           "··ADD=1··DOF=U1",
                                           "",
                                           "CONSTRAINT",
                                           "··NAME=1",
                                           "····ADD=010",
                                           "····ADD=A7",
                                           "",
                                           "MASS",
                                           "··ADD=2··U1=5",
                                           "",
                                           "FRAME",
                                           "··7··J=1,2··SEC=S··NSEG=2··ANG=0",
                                           "··3··J=A7,010··SEC=S··NSEG=2··ANG=0",
                                           "",
                                           "SHELL",
                                           "··1··J=1,2,A7,010··SEC=W",
                                           "",
                                           "SOLID",
                                           "··1··J=1,2,A7,010,1,2,A7,010··SEC=1",
                                           "",
                                           "LOAD",
                                           "··NAME=DEAD",
                                           "····TYPE=FORCE",
                                           "······ADD=010··UZ=-1",
                                           "····TYPE=DISTRIBUTED",
                                           "······ADD=3··RD=0,1··UZ=-2,-2",
                                           "",
                                       });

TEST(Labels, JointsAndFramesAreFoundByTheirLabels)
{
    const Model m = Import(kLabelled);
    ASSERT_EQ(m.JointCount(), 4);
    EXPECT_EQ(m.Joints[2].Restraint[1], 1);  // "1" is the second row
    EXPECT_EQ(m.Joints[1].Restraint[1], 0);
    EXPECT_EQ(m.Joints[1].Mass[0], 5);
    // ADD=010 and then ADD=A7 give slots 4 and 3, and the last of them, 3, is the master.
    EXPECT_EQ(m.Diaphragms[1].Slaves, (std::vector<std::int32_t>{0, 4, 3}));
    EXPECT_EQ(m.Diaphragms[1].Master, 3);
    // Frame 7, from joint 1 to joint 2, gets slots 2 and 1.
    EXPECT_EQ(m.Frames[1].NodeI, 2);
    EXPECT_EQ(m.Frames[1].NodeJ, 1);
    // From joint "1" at (0, 0, 0) to joint "2" at (1, 0, 0): along +X.
    EXPECT_NEAR(m.Frames[1].VecXZ[2], 1, 1e-12);
    EXPECT_EQ(m.Frames[2].NodeI, 3);
    EXPECT_EQ(m.Frames[2].NodeJ, 4);
    // J=1,2,A7,010 maps to slots 2, 1, 3, 4, which are stored with the last two swapped.
    EXPECT_EQ(m.Shells[1].Node, (std::array<std::int32_t, 5>{0, 2, 1, 4, 3}));
    EXPECT_EQ(m.Solids[1].Node, (std::array<std::int32_t, 9>{0, 2, 1, 4, 3, 2, 1, 4, 3}));
    // The force on joint 010 lands on slot 4; TYPE=DISTRIBUTED without SPAN is accepted.
    EXPECT_EQ(m.Loads[1].Target, 4);
    EXPECT_EQ(m.Loads[2].Target, 2);  // frame "3" is the second row
}

TEST(Labels, LabelsThatStopRunningInOrderPartWayKeepTheRowsBefore)
{
    // Labels 1 and 2 match their row positions, and then 9 and 5 break the order.
    const test::Rows gaps = {"JOINT",
                             "··1··X=0··Y=0··Z=0",
                             "··2··X=1··Y=0··Z=0",
                             "··9··X=2··Y=0··Z=0",
                             "··5··X=3··Y=0··Z=0",
                             ""};
    const Model m = Import(test::Concat(
        gaps, {"MASS", "··ADD=9··U1=3", "··ADD=5··U1=4", "··ADD=2··U1=2", "··ADD=1··U1=1", ""}));
    // Each ADD row still finds the row that carries its label: 9 is slot 3 and 5 is slot 4.
    EXPECT_EQ(m.Joints[1].Mass[0], 1);
    EXPECT_EQ(m.Joints[2].Mass[0], 2);
    EXPECT_EQ(m.Joints[3].Mass[0], 3);
    EXPECT_EQ(m.Joints[4].Mass[0], 4);
    // Three rows exist, but no row has the label 3, so 3 is not taken as a row position.
    EXPECT_EQ(ImportError(test::Concat(gaps, {"MASS", "··ADD=3··U1=1", ""})),
              "line 8: joint '3' is not in JOINT");
    // A repeated label is caught even after the order broke at A, and the message names the
    // earlier line.
    EXPECT_EQ(ImportError({"JOINT", "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0",
                           "··A··X=2··Y=0··Z=0", "··2··X=3··Y=0··Z=0", ""}),
              "line 5: joint '2' is already the label of line 3");
    EXPECT_EQ(ImportError(
                  {"JOINT", "··1··X=0··Y=0··Z=0", "··7··X=1··Y=0··Z=0", "··1··X=2··Y=0··Z=0", ""}),
              "line 4: joint '1' is already the label of line 2");
}

TEST(Labels, LabelsAreComparedAsTextAndMustBeThere)
{
    // Labels match only as exact text, with no reading of numbers and no folding of case.
    const struct {
        const char* name;
        test::Rows lines;
        const char* message;
    } cases[] = {
        // Labels 1 .. 4 in order, as most files have them.
        {"leading zero", test::Concat(kFourJoints, {"MASS", "··ADD=01··U1=1", ""}),
         "line 8: joint '01' is not in JOINT"},
        {"past the last row", test::Concat(kFourJoints, {"RESTRAINT", "··ADD=5··DOF=U1", ""}),
         "line 8: joint '5' is not in JOINT"},
        {"sign", test::Concat(kFourJoints, {"MASS", "··ADD=+1··U1=1", ""}),
         "line 8: joint '+1' is not in JOINT"},
        {"empty", test::Concat(kFourJoints, {"SHELL", "··1··J=1,2,3,··SEC=W", ""}),
         "line 8: joint '' is not in JOINT"},
        // Labels out of order.
        {"number for a label with a leading zero",
         {"JOINT", "··2··X=0··Y=0··Z=0", "··010··X=1··Y=0··Z=0", "", "MASS", "··ADD=10··U1=1", ""},
         "line 6: joint '10' is not in JOINT"},
        {"unknown among words",
         {"JOINT", "··B··X=0··Y=0··Z=0", "··A··X=1··Y=0··Z=0", "", "RESTRAINT", "··ADD=a··DOF=U1",
          ""},
         "line 6: joint 'a' is not in JOINT"},
        {"no frames",
         test::Concat(kFourJoints, {"LOAD", "··NAME=D", "····TYPE=DISTRIBUTED",
                                    "······ADD=1··RD=0,1··UZ=1,1", ""}),
         "line 10: frame '1' is not in FRAME"},
        {"frame row number for a frame label",
         test::Concat(
             test::Concat(kFourJoints, kSectionS),
             {"FRAME", "··7··J=1,2··SEC=S··NSEG=2··ANG=0", "··3··J=2,3··SEC=S··NSEG=2··ANG=0", "",
              "LOAD", "··NAME=D", "····TYPE=DISTRIBUTED", "······ADD=1··RD=0,1··UZ=1,1", ""}),
         "line 20: frame '1' is not in FRAME"},
        {"repeated joint label",
         {"JOINT", "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0", "··1··X=2··Y=0··Z=0", ""},
         "line 4: joint '1' is already the label of line 2"},
        {"repeated frame label",
         test::Concat(
             test::Concat(kFourJoints, kSectionS),
             {"FRAME", "··F1··J=1,2··SEC=S··NSEG=2··ANG=0", "··F2··J=2,3··SEC=S··NSEG=2··ANG=0",
              "··F1··J=3,4··SEC=S··NSEG=2··ANG=0", ""}),
         "line 16: frame 'F1' is already the label of line 14"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImportError(c.lines), c.message) << c.name;
}

TEST(ImportModel, NamesMustBeInTheirTables)
{
    const test::Rows material = {"MATERIAL", "··NAME=X", ""};  // lines 7 .. 9
    const test::Rows shellSections = {"SHELL SECTION", "··NAME=W1··MAT=X··TYPE=\"Shell\"··TH=1",
                                      "··NAME=M1··MAT=Y··TYPE=\"Membrane\"··TH=1", ""};
    const struct {
        const char* name;
        test::Rows rows;
        const char* message;
    } cases[] = {
        {"frame section",
         {"FRAME SECTION", "··NAME=S··MAT=X··SH=R··T=1,1", "", "FRAME",
          "··1··J=1,2··SEC=S··NSEG=2··ANG=0", "··2··J=1,3··SEC=C30X30··NSEG=2··ANG=0", ""},
         "line 15: frame section 'C30X30' is not in FRAME SECTION"},
        {"frame section's material",
         {"FRAME SECTION", "··NAME=S··MAT=X··SH=R··T=1,1", "··NAME=C··MAT=CONC··SH=R··T=1,1", ""},
         "line 12: material 'CONC' is not in MATERIAL"},
        {"shell section's material",
         {"SHELL SECTION", "··NAME=W1··MAT=x··TYPE=\"Shell\"··TH=1", ""},
         "line 11: material 'x' is not in MATERIAL"},
        // M1 is there, though of a type that makes no record (nor needs a material).
        {"shell section",
         test::Concat(shellSections,
                      {"SHELL", "··1··J=1,2,3,4··SEC=M1", "··2··J=1,2,3,4··SEC=W2", ""}),
         "line 16: shell section 'W2' is not in SHELL SECTION"},
        {"solid material 0",
         {"SOLID", "··1··J=1,2,3,4,1,2,3,4··SEC=0", ""},
         "line 11: material 0 is not in MATERIAL, which has 1"},
        {"solid material past the last",
         {"SOLID", "··1··J=1,2,3,4,1,2,3,4··SEC=1", "··2··J=1,2,3,4,1,2,3,4··SEC=2", ""},
         "line 12: material 2 is not in MATERIAL, which has 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImportError(test::Concat(test::Concat(kFourJoints, material), c.rows)), c.message)
            << c.name;
    }
}

TEST(ImportModel, ATableGivenTwiceIsAnErrorNamingBothLines)
{
    // Each of the eleven table keywords is tried in turn.
    for (const char* keyword :
         {"JOINT", "RESTRAINT", "CONSTRAINT", "MASS", "MATERIAL", "FRAME SECTION", "SHELL SECTION",
          "FRAME", "SHELL", "SOLID", "LOAD"}) {
        const std::string k = keyword;
        // Without a blank line between, the rows of the first are lost all the same.
        EXPECT_EQ(ImportError({"title", k, "", "", k, ""}),
                  "line 5: a second " + k + " table; the first starts at line 2");
        // Two keyword lines in a row also count as two tables, and the error names the second
        // keyword's line and the first one's.
        EXPECT_EQ(ImportError({k, k, ""}),
                  "line 2: a second " + k + " table; the first starts at line 1");
    }
}

TEST(ImportModel, OverflowsNameTheirPlace)
{
    const struct {
        const char* name;
        test::Rows lines;
        const char* message;
    } cases[] = {
        {"coordinate",
         {"JOINT", "··1··X=0··Y=1e308··Z=0", ""},
         "line 2: coordinate '1e308' is too large"},
        {"beyond a double",
         {"JOINT", "··1··X=0··Y=1e400··Z=0", ""},
         "line 2: '1e400' is not a valid floating point value"},
        {"mass", test::Concat(kFourJoints, {"MASS", "··ADD=1··U1=1e400", ""}),
         "line 8: '1e400' is not a valid floating point value"},
        {"frame length",
         test::Concat(kSectionS, {"JOINT", "··1··X=-1e307··Y=0··Z=0", "··2··X=1e307··Y=0··Z=0", "",
                                  "FRAME", "··1··J=1,2··SEC=S··NSEG=2··ANG=0",
                                  "··B7··J=2,1··SEC=S··NSEG=2··ANG=0", ""}),
         "line 12: frame 1: its length overflows"},
        {"distributed load",
         test::Concat(test::Concat(kFourJoints, kSectionS),
                      {"FRAME", "··1··J=1,2··SEC=S··NSEG=2··ANG=0", "", "LOAD", "··NAME=D",
                       "····TYPE=DISTRIBUTED··SPAN", "······ADD=1··RD=0,1··UZ=1e308,1e308", ""}),
         "line 19: distributed load (r2 - r1) * (w1 + w2) / 2 overflows"},
        {"shear modulus",
         {"MATERIAL", "··NAME=C", "····T=0··E=1e308··U=-0.9999999", ""},
         "line 2: material C: shear modulus E / 2 / (1 + U) overflows"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImportError(c.lines), c.message) << c.name;
}

TEST(ImportModel, SectionPropertiesThatOverflowNameTheSection)
{
    // Import accepts the 1e200 by 1e200 rectangle; the overflow of its area, 1e400, appears only
    // when DeriveSections computes the properties, and the message names the section instead of a
    // line.
    const Model m =
        Import({"MATERIAL", "··NAME=X", "", "FRAME SECTION", "··NAME=OK··MAT=X··SH=R··T=1,1",
                "··NAME=HUGE··MAT=X··SH=R··T=1e200,1e200", ""});
    try {
        DeriveSections(m, 1);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "section HUGE: its properties overflow");
    }
}

TEST(ImportModel, ALastTableWithoutABlankLineAfterItImportsItsRows)
{
    // With no blank line after it, the table runs to the end of the text, so both rows are read as
    // joints.
    const Model m = Import({"JOINT", "··1··X=0··Y=0··Z=0", "··2··X=1··Y=0··Z=0"});
    EXPECT_EQ(m.JointCount(), 2);
}

}  // namespace
}  // namespace kelvo
