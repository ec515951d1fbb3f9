#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/model/At.h"
#include "core/s2k/TableModel.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

// A table-format file as the structural program writes it: the line that
// says where it came from, tables of rows three blanks apart, each ended by
// a line of one blank, CR LF line ends.
struct TableFile {
    std::string Text = "File C:\\portal.$2k was saved on m/d/yy at h:mm:ss\r\n \r\n";

    TableFile& Table(std::string_view name, std::initializer_list<std::string_view> rows)
    {
        Text += "TABLE:  \"" + std::string(name) + "\"\r\n";
        for (std::string_view row : rows) Text += "   " + std::string(row) + "\r\n";
        Text += " \r\n";
        return *this;
    }
    TableImport Import() const { return ImportTableModel(SplitLines(Text + "END TABLE DATA\r\n")); }
    std::string Error() const
    {
        try {
            Import();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

// A portal of two columns and a beam in kip and inches, two load patterns
// (one with self-weight) and a case that combines them.
TableFile Portal()
{
    TableFile file;
    file.Table("PROGRAM CONTROL", {"ProgramName=X   Version=1   CurrUnits=\"Kip, in, F\""})
        .Table("ACTIVE DEGREES OF FREEDOM", {"UX=Yes   UY=No   UZ=Yes   RX=No   RY=Yes   RZ=No"})
        .Table("LOAD CASE DEFINITIONS",
               {"Case=DEAD   Type=LinStatic   InitialCond=Zero   RunCase=Yes",
                "Case=COMB   Type=LinStatic   InitialCond=Zero   RunCase=Yes",
                "Case=MODAL   Type=LinModal   InitialCond=Zero   RunCase=Yes"})
        .Table("JOINT COORDINATES",
               {"Joint=1   CoordSys=GLOBAL   CoordType=Cartesian   XorR=0   Y=0   Z=0",
                "Joint=2   CoordSys=GLOBAL   CoordType=Cartesian   XorR=0   Y=0   Z=144",
                "Joint=B3   CoordSys=GLOBAL   CoordType=Cartesian   XorR=240   Y=0   Z=144",
                "Joint=4   CoordSys=GLOBAL   CoordType=Cylindrical   XorR=240   T=0   Z=0"})
        .Table("JOINT RESTRAINT ASSIGNMENTS",
               {"Joint=1   U1=Yes   U2=Yes   U3=Yes   R1=Yes   R2=Yes   R3=Yes",
                "Joint=4   U1=Yes   U2=Yes   U3=Yes   R1=No   R2=No   R3=No"})
        .Table("MATERIAL PROPERTIES 01 - GENERAL",
               {"Material=A992   Type=Steel   SymType=Isotropic", "Material=CONC   Type=Concrete"})
        .Table("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES",
               {"Material=A992   UnitWeight=0.000284   UnitMass=7.3E-07   E1=29000   G12=11200   "
                "U12=0.3   A1=6.5E-06",
                "Material=CONC   UnitWeight=8.7E-05   UnitMass=2.2E-07   E1=3600   U12=0.2"})
        .Table("MATERIAL PROPERTIES 03A - STEEL DATA", {"Material=A992   Fy=50   Fu=65"})
        .Table("MATERIAL PROPERTIES 03B - CONCRETE DATA", {"Material=CONC   Fc=4"})
        .Table("FRAME SECTION PROPERTIES 01 - GENERAL",
               {"SectionName=COL   Material=CONC   Shape=Rectangular   t3=24   t2=12   Area=288",
                "SectionName=W14   Material=A992   Shape=\"I/Wide Flange\"   t3=14   t2=10 _",
                "     tf=0.72   tw=0.45   t2b=10   tfb=0.72"})
        .Table("CONNECTIVITY - FRAME",
               {"Frame=1   JointI=1   JointJ=2   IsCurved=No", "Frame=2   JointI=2   JointJ=B3",
                "Frame=3   JointI=4   JointJ=B3"})
        .Table("FRAME SECTION ASSIGNMENTS",
               {"Frame=1   AutoSelect=N.A.   AnalSect=COL   MatProp=Default",
                "Frame=2   AnalSect=W14", "Frame=3   AnalSect=COL"})
        .Table("LOAD PATTERN DEFINITIONS",
               {"LoadPat=DEAD   DesignType=Dead   SelfWtMult=1", "LoadPat=WIND   SelfWtMult=0"})
        .Table("CASE - STATIC 1 - LOAD ASSIGNMENTS",
               {"Case=DEAD   LoadType=\"Load pattern\"   LoadName=DEAD   LoadSF=1",
                "Case=COMB   LoadType=\"Load pattern\"   LoadName=DEAD   LoadSF=1.2",
                "Case=COMB   LoadType=\"Load pattern\"   LoadName=WIND   LoadSF=1.6"})
        .Table(
            "JOINT LOADS - FORCE",
            {"Joint=2   LoadPat=WIND   CoordSys=GLOBAL   F1=10   F2=0   F3=0   M1=0   M2=0   M3=0",
             "Joint=B3   LoadPat=DEAD   CoordSys=GLOBAL   F3=-20"})
        .Table("GROUPS 1 - DEFINITIONS", {"GroupName=ALL   Selection=Yes"})
        .Table("FRAME LOADS - TEMPERATURE",
               {"Frame=2   LoadPat=DEAD   Type=Temperature   Temp=50"});
    return file;
}

TEST(TableModel, ReadsThePortalByKey)
{
    const TableImport imported = Portal().Import();
    const Model& m = imported.Model;
    EXPECT_EQ(m.Units.Force, "kip");
    EXPECT_EQ(m.Units.Length, "in");
    EXPECT_EQ(m.ActiveDofs, 0b010101);  // a plane frame in X-Z: UX UZ RY

    ASSERT_EQ(m.JointCount(), 4);
    EXPECT_DOUBLE_EQ(At(m.Joints, 3).X, 240);  // labelled B3, third in the table
    EXPECT_DOUBLE_EQ(At(m.Joints, 3).Z, 144);
    EXPECT_DOUBLE_EQ(At(m.Joints, 4).X, 240);  // cylindrical, at angle 0
    EXPECT_NEAR(At(m.Joints, 4).Y, 0, 1e-12);
    EXPECT_EQ(At(m.Joints, 1).Restraint, (std::array<std::int8_t, 7>{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(At(m.Joints, 4).Restraint, (std::array<std::int8_t, 7>{0, 1, 1, 1, 0, 0, 0}));

    ASSERT_EQ(m.MaterialCount(), 2);
    const Material& steel = At(m.Materials, 1);
    EXPECT_EQ(steel.Design, 'S');
    EXPECT_DOUBLE_EQ(steel.E, 29000);
    EXPECT_DOUBLE_EQ(steel.G, 11200);  // the file's own, not E / 2(1 + nu)
    EXPECT_DOUBLE_EQ(steel.Fy, 50);
    EXPECT_DOUBLE_EQ(At(m.Materials, 2).G, 3600 / 2.4);
    EXPECT_DOUBLE_EQ(At(m.Materials, 2).Fc, 4);
    EXPECT_EQ(At(m.Materials, 2).Design, 'C');

    ASSERT_EQ(m.FrameSectionCount(), 2);
    const FrameSection& w14 = At(m.FrameSections, 2);
    EXPECT_EQ(w14.Shape, ShapeI);  // its row goes on past " _"
    EXPECT_DOUBLE_EQ(w14.Depth, 14);
    EXPECT_DOUBLE_EQ(w14.WebThickness, 0.45);
    EXPECT_EQ(w14.MatNum, 1);
    EXPECT_EQ(At(m.FrameSections, 1).Shape, ShapeRect);

    ASSERT_EQ(m.FrameCount(), 3);
    EXPECT_EQ(At(m.Frames, 2).NodeJ, 3);
    EXPECT_EQ(At(m.Frames, 2).SecNum, 2);
    EXPECT_EQ(At(m.Frames, 3).NodeI, 4);

    // Two linear static cases in the file's order; the modal one is a
    // procedure, not loads.
    ASSERT_EQ(m.LoadCaseNames, (std::vector<std::string>{"DEAD", "COMB"}));
    EXPECT_EQ(m.LoadCaseSelfWeight, (std::vector<double>{1.0, 1.2}));
    std::vector<std::string> loads;
    for (std::int32_t k = 1; k <= m.LoadCount(); ++k) {
        const Load& l = At(m.Loads, k);
        loads.push_back(std::string(m.CaseNameOf(l)) + " joint " + std::to_string(l.Target) + " " +
                        std::to_string(l.Force.UX) + " " + std::to_string(l.Force.UZ));
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"DEAD joint 3 0.000000 -20.000000",
                                               "COMB joint 3 0.000000 -24.000000",
                                               "COMB joint 2 16.000000 0.000000"}));
}

TEST(TableModel, ReportsWhatItDoesNotCarry)
{
    const std::vector<std::string> report = Portal().Import().Report;
    const auto has = [&](std::string_view line) {
        return std::find(report.begin(), report.end(), line) != report.end();
    };
    EXPECT_TRUE(has("not carried: \"GROUPS 1 - DEFINITIONS\" (1 row)"));
    EXPECT_TRUE(has("warning: not carried: \"FRAME LOADS - TEMPERATURE\" (1 row)"));
    EXPECT_TRUE(
        has("load case 'MODAL' (LinModal) not carried: choose the procedure in the "
            "analysis settings"));
    // Tables that were read, and the program's own settings, are not listed.
    for (const std::string& line : report) {
        EXPECT_EQ(line.find("JOINT COORDINATES"), std::string::npos) << line;
        EXPECT_EQ(line.find("PROGRAM CONTROL"), std::string::npos) << line;
    }
}

TEST(TableModel, ErrorsNameTheTableAndTheLine)
{
    struct Case {
        std::string_view Table;
        std::string_view Row;
        std::string_view Message;
    };
    const Case cases[] = {
        {"CONNECTIVITY - FRAME", "Frame=1   JointI=1   JointJ=9",
         "\"CONNECTIVITY - FRAME\": joint '9' is not in JOINT COORDINATES"},
        {"JOINT COORDINATES",
         "Joint=5   CoordSys=GLOBAL   CoordType=Spherical   XorR=1   Y=0   Z=0",
         "joint 5 has CoordType=Spherical; Cartesian and Cylindrical coordinates are read"},
        {"JOINT COORDINATES", "Joint=5   CoordSys=CSYS1   XorR=1   Y=0   Z=0",
         "joint 5 is given in coordinate system CSYS1; only GLOBAL coordinates are read"},
        {"JOINT COORDINATES", "Joint=1   XorR=1   Y=0   Z=0",
         "joint '1' is already the label of line"},
        {"JOINT COORDINATES", "Joint=5   XorR=one   Y=0   Z=0", "XorR=one is not a number"},
        {"JOINT LOADS - FORCE", "Joint=2   LoadPat=LIVE   F1=1",
         "load pattern 'LIVE' is not in \"LOAD PATTERN DEFINITIONS\""},
        {"FRAME SECTION PROPERTIES 01 - GENERAL",
         "SectionName=X   Material=WOOD   Shape=Rectangular",
         "material 'WOOD' is not in \"MATERIAL PROPERTIES 01 - GENERAL\""},
        {"MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES", "Material=BAD   E1=0",
         "material 'BAD' has E1=0; its modulus must be above 0"},
        {"PROGRAM CONTROL", "CurrUnits=\"furlong, fortnight, F\"", "unknown FORCE unit 'furlong'"},
        {"ACTIVE DEGREES OF FREEDOM", "UX=No   UY=No   UZ=No   RX=No   RY=No   RZ=No",
         "\"ACTIVE DEGREES OF FREEDOM\": no direction is active"},
    };
    for (const Case& c : cases) {
        TableFile file = Portal();
        // A second table of a name is an error of its own: add the row to
        // the first one instead.
        const std::string head = "TABLE:  \"" + std::string(c.Table) + "\"\r\n";
        const std::size_t at = file.Text.find(head);
        ASSERT_NE(at, std::string::npos) << c.Table;
        file.Text.insert(at + head.size(), "   " + std::string(c.Row) + "\r\n");
        const std::string error = file.Error();
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.Row << "\n -> " << error;
        EXPECT_TRUE(error.starts_with("line ")) << error;
    }
}

// The readers run on two threads; of errors in several steps the one
// earliest in the schedule is reported, every time, whichever thread meets
// its error first.
TEST(TableModel, OfErrorsOnBothThreadsTheEarliestStepsIsReported)
{
    struct Bad {
        std::string_view Table;
        std::string_view Row;
    };
    struct Case {
        Bad First, Later;
        std::string_view Message;
    };
    const Bad supports{"JOINT RESTRAINT ASSIGNMENTS", "Joint=7   U1=Yes"};
    const Bad frames{"CONNECTIVITY - FRAME", "Frame=9   JointI=1   JointJ=8"};
    const Bad loads{"JOINT LOADS - FORCE", "Joint=2   LoadPat=LIVE   F1=1"};
    const Bad materials{"MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES",
                        "Material=BAD   E1=0"};
    // The loads along frames start once the frames' joints are read, beside
    // the step that assigns the frames their sections.
    const Bad sections{"FRAME SECTION ASSIGNMENTS", "Frame=2   AnalSect=NOPE"};
    const Bad frameLoads{"FRAME LOADS - DISTRIBUTED",
                         "Frame=99   LoadPat=DEAD   Dir=Gravity   RelDistA=0   RelDistB=1   "
                         "FOverLA=1   FOverLB=1"};
    const Case cases[] = {
        {supports, frames, "joint '7' is not in JOINT COORDINATES"},
        {frames, loads, "joint '8' is not in JOINT COORDINATES"},
        {supports, materials, "joint '7' is not in JOINT COORDINATES"},
        {sections, frameLoads, "frame section 'NOPE' is not in"},
        {loads, frameLoads, "load pattern 'LIVE' is not in"},
    };
    for (const Case& c : cases) {
        TableFile file = Portal();
        for (const Bad& bad : {c.First, c.Later}) {
            const std::string head = "TABLE:  \"" + std::string(bad.Table) + "\"\r\n";
            const std::size_t at = file.Text.find(head);
            if (at == std::string::npos)
                file.Table(bad.Table, {bad.Row});
            else
                file.Text.insert(at + head.size(), "   " + std::string(bad.Row) + "\r\n");
        }
        for (int run = 0; run < 20; ++run) {
            const std::string error = file.Error();
            ASSERT_NE(error.find(c.Message), std::string::npos) << error;
        }
    }
}

// A step on the second thread that ends before an earlier step on the first
// one still reports after it: the lines come in the order of the schedule.
TEST(TableModel, ReportLinesFollowTheScheduleNotTheThreads)
{
    TableFile file = Portal();
    file.Table("FRAME INSERTION POINT ASSIGNMENTS", {"Frame=1   CardinalPt=\"8 (Top center)\""})
        .Table("CONSTRAINT DEFINITIONS - ROD", {"Name=R1   Axis=Auto"})
        .Table("JOINT CONSTRAINT ASSIGNMENTS",
               {"Joint=1   Constraint=R1   Type=Rod", "Joint=2   Constraint=R1   Type=Rod"});
    const auto indexOf = [](const std::vector<std::string>& report, std::string_view start) {
        for (std::size_t k = 0; k < report.size(); ++k)
            if (report[k].starts_with(start)) return static_cast<long long>(k);
        return -1LL;
    };
    for (int run = 0; run < 20; ++run) {
        const std::vector<std::string> report = file.Import().Report;
        const long long frames = indexOf(report, "warning: not carried: insertion points");
        const long long constraints = indexOf(report, "warning: constraint 'R1' (ROD)");
        const long long loads = indexOf(report, "load case 'MODAL'");
        ASSERT_GE(frames, 0);
        ASSERT_GT(constraints, frames);
        ASSERT_GT(loads, constraints);
    }
}

TEST(TableModel, KnowsTheFormatFromItsFirstTable)
{
    const auto isTables = [](const std::string& text) { return IsTableFormat(SplitLines(text)); };
    EXPECT_TRUE(isTables(Portal().Text));
    EXPECT_TRUE(
        isTables("\r\nTABLE:  \"JOINT COORDINATES\"\r\n   Joint=1   XorR=0   Y=0   Z=0\r\n"));
    EXPECT_FALSE(isTables("SYSTEM\r\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=mm  FORCE=N\r\n"));
    EXPECT_FALSE(isTables(""));
    // The line naming where the file came from counts only as the first.
    EXPECT_FALSE(isTables("JOINT\r\nFile x\r\nTABLE:  \"A\"\r\n"));
}

}  // namespace
}  // namespace kelvo
