#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "S2kTestText.h"
#include "core/Error.h"
#include "core/s2k/ConvertV14.h"
#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

using test::Rows;

// A table-format file as the structural program writes it: a header line,
// rows of pairs three blanks apart, a line holding one blank after each
// table, CR LF line ends.
struct V14File {
    std::vector<std::string> Lines{"File C:\\model.$2k was saved on m/d/yy at h:mm:ss", " "};

    V14File& Table(std::string_view name, const Rows& rows)
    {
        Lines.push_back("TABLE:··\"" + std::string(name) + "\"");
        for (std::string_view row : rows) Lines.emplace_back(row);
        Lines.emplace_back("·");
        return *this;
    }
    std::string Text() const
    {
        std::string text;
        for (const std::string& line : Lines) text += test::Undot(line) + "\r\n";
        return text + "END TABLE DATA\r\n";
    }
};

std::vector<std::string> LinesOf(const std::string& text)
{
    const TextLines lines = SplitLines(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
    return out;
}

// The lines of the version-6 table that starts with `keyword`, up to its
// blank line.
std::vector<std::string> TableOf(const std::string& text, std::string_view keyword)
{
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : LinesOf(text)) {
        if (line == keyword) in = true;
        if (in && line.empty()) break;
        if (in && line != keyword) out.push_back(line);
    }
    return out;
}

std::string ConvertError(const V14File& file)
{
    try {
        ConvertV14Text(file.Text());
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Eight joints labelled 1 .. 8 in table order make one unit cube.
Rows CubeJoints()
{
    return {
        "···Joint=1···CoordSys=GLOBAL···CoordType=Cartesian···XorR=0···Y=0···Z=0···SpecialJt=No",
        "···Joint=2···CoordSys=GLOBAL···CoordType=Cartesian···XorR=1···Y=0···Z=0···SpecialJt=No",
        "···Joint=3···CoordSys=GLOBAL···CoordType=Cartesian···XorR=0···Y=1···Z=0···SpecialJt=No",
        "···Joint=4···CoordSys=GLOBAL···CoordType=Cartesian···XorR=1···Y=1···Z=0···SpecialJt=No",
        "···Joint=5···CoordSys=GLOBAL···CoordType=Cartesian···XorR=0···Y=0···Z=1···SpecialJt=No",
        "···Joint=6···CoordSys=GLOBAL···CoordType=Cartesian···XorR=1···Y=0···Z=1···SpecialJt=No",
        "···Joint=7···CoordSys=GLOBAL···CoordType=Cartesian···XorR=0···Y=1···Z=1···SpecialJt=No",
        "···Joint=8···CoordSys=GLOBAL···CoordType=Cartesian···XorR=1···Y=1···Z=1···SpecialJt=No",
    };
}
constexpr std::string_view kCube =
    "···Solid=1···Joint1=1···Joint2=2···Joint3=3···Joint4=4···Joint5=5···Joint6=6···Joint7=7···"
    "Joint8=8";

TEST(ConvertV14, LabelsOneToNInTableOrder)
{
    V14File file;
    file.Table("CONNECTIVITY - SOLID", {kCube})
        .Table("JOINT COORDINATES", CubeJoints())
        .Table("JOINT LOADS - FORCE",
               {"···Joint=5···LoadPat=PUSH···CoordSys=GLOBAL···F1=100···F2=0···F3=0···M1=0···"
                "M2=0···M3=0",
                "···Joint=6···LoadPat=PUSH···CoordSys=GLOBAL···F1=0···F2=0···F3=0···M1=0···M2=0···"
                "M3=0"})
        .Table("JOINT RESTRAINT ASSIGNMENTS",
               {"···Joint=1···U1=Yes···U2=Yes···U3=Yes···R1=No···R2=No···R3=No",
                "···Joint=2···U1=No···U2=No···U3=No···R1=No···R2=No···R3=Yes"});
    const V14Conversion result = ConvertV14Text(file.Text());
    const std::vector<std::string> expected = {
        "SYSTEM",
        "  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=mm  FORCE=N",
        "",
        "JOINT",
        "  1  X=0.000E+000  Y=0.000E+000  Z=0.000E+000",
        "  2  X=1.000E+000  Y=0.000E+000  Z=0.000E+000",
        "  3  X=0.000E+000  Y=1.000E+000  Z=0.000E+000",
        "  4  X=1.000E+000  Y=1.000E+000  Z=0.000E+000",
        "  5  X=0.000E+000  Y=0.000E+000  Z=1.000E+000",
        "  6  X=1.000E+000  Y=0.000E+000  Z=1.000E+000",
        "  7  X=0.000E+000  Y=1.000E+000  Z=1.000E+000",
        "  8  X=1.000E+000  Y=1.000E+000  Z=1.000E+000",
        "",
        "RESTRAINT",
        "  ADD=1  DOF=U1,U2,U3",
        "  ADD=2  DOF=,R3",
        "",
        "LOAD",
        "  NAME=PUSH",
        "    TYPE=FORCE",
        "      ADD=5  UX=1.0000E+002",
        "",
        "SOLID",
        "  1  J=1,2,3,4,5,6,7,8  SEC=100",
        "",
        "",
        "END",
    };
    EXPECT_EQ(LinesOf(result.Text), expected);
    EXPECT_NE(result.Text.find("\r\n"), std::string::npos);
    EXPECT_EQ(result.Report,
              (std::vector<std::string>{
                  "Kelvo import Sap2000 V14 S2k file", "NJOINT = 8", "NSOLID = 1", "NLOADCASE = 1",
                  "No solid materials (SOLID PROPERTY ASSIGNMENTS, SOLID PROPERTY DEFINITIONS, "
                  "MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES): SEC=100",
                  "Finish!!"}));

    // A second conversion starts afresh: nothing of the first is left.
    V14File second;
    second.Table("JOINT COORDINATES", CubeJoints());
    const V14Conversion again = ConvertV14Text(second.Text());
    EXPECT_TRUE(TableOf(again.Text, "RESTRAINT").empty());
    EXPECT_EQ(TableOf(again.Text, "LOAD"),
              (std::vector<std::string>{"  NAME=PUSH", "    TYPE=FORCE"}));
}

// However a row is laid out, its values are found by their keys.
TEST(ConvertV14, RowsAreReadByKey)
{
    struct Case {
        const char* What;
        Rows Lines;
    };
    const Case cases[] = {
        {"three blanks", {"···Joint=1···CoordSys=GLOBAL···XorR=5···Y=6···Z=7"}},
        {"six blanks", {"···Joint=1······CoordSys=GLOBAL···XorR=5······Y=6···Z=7"}},
        {"one blank", {"·Joint=1·XorR=5·Y=6·Z=7"}},
        {"quoted value with blanks",
         {"···Joint=1···CoordSys=\"MY·SYS,·A=B\"···XorR=5···Y=6···Z=7"}},
        {"pairs after the values", {"···Joint=1···XorR=5···Y=6···Z=7···GUID=1e0c3744-dc22"}},
        {"keys in another order", {"···Z=7···Y=6···XorR=5···Joint=1"}},
        {"continued row", {"···Joint=1···CoordSys=GLOBAL···XorR=5·_", "········Y=6···Z=7"}},
        {"continued after a quote", {"···Joint=1···Notes=\"a·b\"·_", "···XorR=5···Y=6···Z=7"}},
        {"quoted number", {"···Joint=\"1\"···XorR=\"5\"···Y=6···Z=7"}},
    };
    for (const Case& c : cases) {
        V14File file;
        file.Table("JOINT COORDINATES", c.Lines);
        EXPECT_EQ(TableOf(ConvertV14Text(file.Text()).Text, "JOINT"),
                  (std::vector<std::string>{"  1  X=5.000E+000  Y=6.000E+000  Z=7.000E+000"}))
            << c.What;
    }
}

TEST(ConvertV14, WhereTablesEnd)
{
    const std::string row = "···Joint=1···XorR=5···Y=6···Z=7";
    const std::vector<std::string> one = {"  1  X=5.000E+000  Y=6.000E+000  Z=7.000E+000"};
    // The next header, the end mark, an empty line or the end of the file.
    for (const std::string& text : {
             "TABLE:  \"JOINT COORDINATES\"\r\n" + row + "\r\nTABLE:  \"X\"\r\n",
             "TABLE:  \"JOINT COORDINATES\"\r\n" + row + "\r\nEND TABLE DATA\r\n",
             "TABLE:  \"JOINT COORDINATES\"\n" + row + "\n\n\nTABLE:  \"X\"\n",
             "TABLE:  \"JOINT COORDINATES\"\r" + row,
         })
        EXPECT_EQ(TableOf(ConvertV14Text(test::Undot(text)).Text, "JOINT"), one) << text;
}

// Joints are written under their row positions, and every corner, restraint
// and load names the position of the joint whose label it gives.
TEST(ConvertV14, LabelsBecomeRowPositions)
{
    Rows joints = {
        "···Joint=17···XorR=1···Y=0···Z=0",  "···Joint=10···XorR=0···Y=0···Z=0",
        "···Joint=J-3···XorR=0···Y=1···Z=0", "···Joint=12···XorR=1···Y=1···Z=0",
        "···Joint=100···XorR=0···Y=0···Z=1", "···Joint=1···XorR=1···Y=0···Z=1",
        "···Joint=007···XorR=0···Y=1···Z=1", "···Joint=7···XorR=1···Y=1···Z=1",
    };
    V14File file;
    file.Table("CONNECTIVITY - SOLID",
               {"···Solid=41···Joint1=10···Joint2=17···Joint3=J-3···Joint4=12···Joint5=100···"
                "Joint6=1···Joint7=007···Joint8=7"})
        .Table("JOINT COORDINATES", joints)
        .Table("JOINT LOADS - FORCE", {"···Joint=007···LoadPat=L···F3=-5"})
        .Table("JOINT RESTRAINT ASSIGNMENTS", {"···Joint=J-3···U3=Yes", "···Joint=7···U1=Yes"})
        .Table("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES",
               {"···Material=STEEL···E1=29000···U12=0.3"})
        .Table("SOLID PROPERTY ASSIGNMENTS", {"···Solid=41···SolidProp=S1"})
        .Table("SOLID PROPERTY DEFINITIONS", {"···SolidProp=S1···Material=STEEL"});
    const V14Conversion result = ConvertV14Text(file.Text());
    EXPECT_EQ(TableOf(result.Text, "SOLID"),
              (std::vector<std::string>{"  1  J=2,1,3,4,5,6,7,8  SEC=1"}));
    EXPECT_EQ(TableOf(result.Text, "RESTRAINT"),
              (std::vector<std::string>{"  ADD=3  DOF=,U3", "  ADD=8  DOF=U1"}));
    EXPECT_EQ(
        TableOf(result.Text, "LOAD"),
        (std::vector<std::string>{"  NAME=L", "    TYPE=FORCE", "      ADD=7  UZ=-5.0000E+000"}));
    EXPECT_EQ(TableOf(result.Text, "JOINT")[0], "  1  X=1.000E+000  Y=0.000E+000  Z=0.000E+000");

    // The result imports with the solid on the joints the file gave it.
    const Model model = ImportModel(SplitLines(result.Text));
    ASSERT_EQ(model.SolidCount(), 1);
    EXPECT_EQ(model.Joints[model.Solids[1].Node[1]].X, 0);  // label 10
    EXPECT_EQ(model.Joints[model.Solids[1].Node[2]].X, 1);  // label 17
    EXPECT_EQ(model.Joints[3].Restraint[3], 1);
    EXPECT_EQ(model.Loads[1].Target, 7);
}

TEST(ConvertV14, BadRowsAreNamedByLine)
{
    const Rows joints = CubeJoints();
    const auto withJoints = [&](std::string_view table, const Rows& rows) {
        V14File file;
        file.Table("JOINT COORDINATES", joints).Table(table, rows);
        return file;
    };
    // The joint table starts at line 3; its rows are lines 4 .. 11, the
    // second table's header line 13.
    struct Case {
        V14File File;
        std::string Message;
    };
    const Case cases[] = {
        {withJoints("CONNECTIVITY - SOLID",
                    {kCube,
                     "···Solid=2···Joint1=1···Joint2=2···Joint3=3···Joint4=4···Joint5=5···"
                     "Joint6=6···Joint7=7···Joint8=9"}),
         "line 15: joint '9' is not in JOINT COORDINATES"},
        {withJoints("JOINT RESTRAINT ASSIGNMENTS", {"···Joint=01···U1=Yes"}),
         "line 14: joint '01' is not in JOINT COORDINATES"},
        {withJoints("JOINT LOADS - FORCE",
                    {"···Joint=1···LoadPat=D···F1=1", "···Joint=x···LoadPat=D"}),
         "line 15: joint 'x' is not in JOINT COORDINATES"},
        {withJoints("JOINT LOADS - FORCE", {"···Joint=1···LoadPat=D···F1=1,5"}),
         "line 14: '1,5' is not a valid floating point value"},
        {withJoints("JOINT LOADS - FORCE", {"···Joint=1···F1=1"}),
         "line 14: the row has no LoadPat="},
        {withJoints("JOINT LOADS - FORCE", {"···Joint=1···LoadPat=D·_", "···F1=2···M3=abc"}),
         "line 14: 'abc' is not a valid floating point value"},
        {withJoints("JOINT LOADS - FORCE", {"···Joint=1···LoadPat=D·_", "···F1"}),
         "line 15: 'F1' is not a key=value pair"},
        {withJoints("JOINT LOADS - FORCE", {"···Joint=1···LoadPat=\"D···F1=1"}),
         "line 14: the value of LoadPat has no closing quote"},
        {withJoints("JOINT COORDINATES", {}),
         "line 13: a second \"JOINT COORDINATES\" table; the first starts at line 3"},
        {V14File().Table("JOINT COORDINATES",
                         {"···Joint=1···XorR=0···Y=0···Z=0", "···Joint=1···XorR=1···Y=0···Z=0"}),
         "line 5: joint '1' is already the label of line 4"},
        {V14File().Table("JOINT COORDINATES", {"···Joint=1···X=0···Y=0···Z=0"}),
         "line 4: the row has no XorR="},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertError(c.File), c.Message);
}

TEST(ConvertV14, OneLoadCasePerPattern)
{
    V14File file;
    file.Table("JOINT COORDINATES", CubeJoints())
        .Table("JOINT LOADS - FORCE",
               {"···Joint=5···LoadPat=\"DEAD·LOAD\"···F3=-10···GUID=a",
                "···Joint=6···LoadPat=WIND···F1=2.5···M3=7", "···Joint=5···LoadPat=WIND···F1=3",
                "···Joint=6···LoadPat=\"DEAD·LOAD\"···F3=-10",
                "···Joint=5···LoadPat=\"DEAD·LOAD\"···F3=-1···F2=12345.6"});
    const V14Conversion result = ConvertV14Text(file.Text());
    // In order of the patterns' first rows; rows of one joint and pattern add up.
    EXPECT_EQ(TableOf(result.Text, "LOAD"), (std::vector<std::string>{
                                                "  NAME=DEAD_LOAD",
                                                "    TYPE=FORCE",
                                                "      ADD=5  UY=1.23456E+004",
                                                "      ADD=5  UZ=-1.1000E+001",
                                                "      ADD=6  UZ=-1.0000E+001",
                                                "  NAME=WIND",
                                                "    TYPE=FORCE",
                                                "      ADD=5  UX=3.0000E+000",
                                                "      ADD=6  UX=2.5000E+000",
                                                "      ADD=6  RZ=7.0000E+000",
                                            }));
    const Model model = ImportModel(SplitLines(result.Text));
    EXPECT_EQ(model.LoadCaseNames, (std::vector<std::string>{"DEAD_LOAD", "WIND"}));
    ASSERT_EQ(model.LoadCount(), 6);
    EXPECT_EQ(model.Loads[6].Force.RZ, 7.0);  // the moment reaches the model
    EXPECT_EQ(model.Loads[1].Force.UY, 12345.6);
}

// Solid → property → material, numbered in the order the solids use them.
TEST(ConvertV14, TheSolidsMaterialsTravelWithThem)
{
    Rows joints = CubeJoints();
    V14File file;
    file.Table("CONNECTIVITY - SOLID",
               {kCube,
                "···Solid=2···Joint1=5···Joint2=6···Joint3=7···Joint4=8···Joint5=1···"
                "Joint6=2···Joint7=3···Joint8=4"})
        .Table("JOINT COORDINATES", joints)
        .Table("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES",
               {"···Material=A416···E1=28500···A1=6.5E-06",
                "···Material=STEEL···UnitWeight=0.00028···E1=29000···G12=11153.8···U12=0.3",
                "···Material=\"CONC·4KSI\"···E1=3600···U12=0.2"})
        .Table("SOLID PROPERTY ASSIGNMENTS",
               {"···Solid=2···SolidProp=S1", "···Solid=1···SolidProp=S2"})
        .Table("SOLID PROPERTY DEFINITIONS",
               {"···SolidProp=S1···Material=STEEL···InComp=Yes",
                "···SolidProp=S2···Material=\"CONC·4KSI\"···MatAngleA=0"});
    const V14Conversion result = ConvertV14Text(file.Text());
    EXPECT_EQ(TableOf(result.Text, "MATERIAL"),
              (std::vector<std::string>{"  NAME=CONC_4KSI", "    T=0  E=3.6000E+003  U=2.0000E-001",
                                        "  NAME=STEEL", "    T=0  E=2.9000E+004  U=3.0000E-001"}));
    EXPECT_EQ(TableOf(result.Text, "SOLID"),
              (std::vector<std::string>{"  1  J=1,2,3,4,5,6,7,8  SEC=1",
                                        "  2  J=5,6,7,8,1,2,3,4  SEC=2"}));
    const Model model = ImportModel(SplitLines(result.Text));
    ASSERT_EQ(model.MaterialCount(), 2);
    EXPECT_EQ(model.Materials[model.Solids[2].MatNum].E, 29000);
    EXPECT_EQ(model.Materials[model.Solids[2].MatNum].Nu, 0.3);

    // What the chain lacks is an error on the row that names it.
    V14File noAssignment = file;
    noAssignment.Lines[noAssignment.Lines.size() - 6] = "···Solid=2···SolidProp=S1";
    EXPECT_EQ(ConvertError(noAssignment),
              "line 4: solid '1' has no row in SOLID PROPERTY ASSIGNMENTS");
    V14File noProperty = file;
    noProperty.Lines[noProperty.Lines.size() - 6] = "···Solid=1···SolidProp=S3";
    EXPECT_EQ(ConvertError(noProperty),
              "line 24: solid property 'S3' is not in SOLID PROPERTY DEFINITIONS");
    V14File noMaterial = file;
    noMaterial.Lines[noMaterial.Lines.size() - 2] = "···SolidProp=S2···Material=C30";
    EXPECT_EQ(ConvertError(noMaterial),
              "line 28: material 'C30' is not in MATERIAL PROPERTIES 02 - BASIC MECHANICAL "
              "PROPERTIES");
    // A solid of no stiffness is no solid; the unused A416 is not looked at.
    for (const char* e : {"0", "-29000", "0E+00"}) {
        V14File noModulus = file;
        noModulus.Lines[18] = "···Material=STEEL···E1=" + std::string(e) + "···U12=0.3";
        EXPECT_EQ(ConvertError(noModulus), "line 19: material 'STEEL' has E1=" + std::string(e) +
                                               "; its modulus must be above 0");
    }
    V14File unusedZero = file;
    unusedZero.Lines[17] = "···Material=A416···E1=0";
    EXPECT_EQ(ConvertError(unusedZero), "");
}

// A row continued by " _" may be followed by a blank line: that ends the row,
// and the table goes on.
TEST(ConvertV14, ABlankLineAfterAContinuedRowEndsTheRowOnly)
{
    V14File file;
    file.Table("JOINT COORDINATES", CubeJoints())
        .Table(
            "JOINT LOADS - FORCE",
            {"···Joint=5···LoadPat=L···F3=-1···_", "", "···Joint=6···LoadPat=L···F3=-2",
             "···Joint=7···LoadPat=L···_", "···F3=-3···_", "·", "···Joint=8···LoadPat=L···F3=-4"})
        .Table("JOINT RESTRAINT ASSIGNMENTS", {"···Joint=1···U1=Yes"});
    const V14Conversion result = ConvertV14Text(file.Text());
    EXPECT_EQ(
        TableOf(result.Text, "LOAD"),
        (std::vector<std::string>{"  NAME=L", "    TYPE=FORCE", "      ADD=5  UZ=-1.0000E+000",
                                  "      ADD=6  UZ=-2.0000E+000", "      ADD=7  UZ=-3.0000E+000",
                                  "      ADD=8  UZ=-4.0000E+000"}));
    // The table after it is still found.
    EXPECT_EQ(TableOf(result.Text, "RESTRAINT"), std::vector<std::string>{"  ADD=1  DOF=U1"});
    EXPECT_EQ(ConvertV14Text(file.Text()).Report[3], "NLOADCASE = 1");
}

// Between the first table and "END TABLE DATA" every line that is not blank
// belongs to a table; one that does not is an error, not a row dropped.
TEST(ConvertV14, ARowOutsideEveryTableIsAnError)
{
    const std::string head = "File x\r\n \r\nTABLE:  \"JOINT LOADS - FORCE\"\r\n";
    const std::string row = "   Joint=1   LoadPat=L   F1=1\r\n";
    const struct {
        std::string Text;
        std::string Says;  // "" when it converts
    } cases[] = {
        {head + row + " \r\n" + row,
         "line 6: 'Joint=1   LoadPat=L   F1=1' is in no table: a "
         "blank line ended \"JOINT LOADS - FORCE\" above it"},
        {head + row + "\r\n\r\nx\x1B[2J\r\nEND TABLE DATA\r\n",
         "line 7: 'x\\x1B[2J' is in no table: a blank line ended \"JOINT LOADS - FORCE\" above "
         "it"},
        // Before the first table and after the end mark nothing is read.
        {"made by hand\r\n" + head.substr(6) + " \r\nEND TABLE DATA\r\n" + row, ""},
    };
    for (const auto& c : cases) {
        std::string said;
        try {
            ConvertV14Text(c.Text);
        } catch (const Error& e) {
            said = e.what();
        }
        EXPECT_EQ(said, c.Says) << c.Text;
    }
}

// Blanks become "_" in a version-6 name, so two patterns could end up as one
// case name.
TEST(ConvertV14, PatternsThatWouldShareACaseNameAreRefused)
{
    V14File file;
    file.Table("JOINT COORDINATES", CubeJoints())
        .Table("JOINT LOADS - FORCE",
               {"···Joint=5···LoadPat=\"LIVE·1\"···F3=-1", "···Joint=6···LoadPat=DEAD···F3=-2",
                "···Joint=6···LoadPat=LIVE_1···F3=-3"});
    EXPECT_EQ(ConvertError(file),
              "line 16: load patterns 'LIVE 1' (line 14) and 'LIVE_1' would both become load "
              "case LIVE_1");
}

// The report names what holds loads, elements or assignments and is left out.
TEST(ConvertV14, TheReportNamesWhatIsNotCarried)
{
    V14File file;
    file.Table("AREA SECTION PROPERTIES", {"···Section=ASEC1···Material=CONC"})
        .Table("CONNECTIVITY - FRAME", {"···Frame=1···JointI=1···JointJ=2"})
        .Table("JOINT COORDINATES", CubeJoints())
        .Table("PROGRAM CONTROL",
               {"···ProgramName=SAP2000···Version=14.0.0···CurrUnits=\"Kip,·in,·F\""})
        .Table("SOLID LOADS - SURFACE PRESSURE",
               {"···Solid=1···LoadPat=DEAD···Face=5···Pressure=1", "···Solid=2···LoadPat=DEAD···_",
                "···Face=5···Pressure=1"})
        .Table("SOLID SPRING ASSIGNMENTS", {"···Solid=1···Type=Simple···Stiffness=0.02"});
    const V14Conversion result = ConvertV14Text(file.Text());
    EXPECT_EQ(result.Report, (std::vector<std::string>{
                                 "Kelvo import Sap2000 V14 S2k file",
                                 "NJOINT = 8",
                                 "NSOLID = 0",
                                 "Not carried: CONNECTIVITY - FRAME (1 row)",
                                 "Not carried: SOLID LOADS - SURFACE PRESSURE (2 rows)",
                                 "Not carried: SOLID SPRING ASSIGNMENTS (1 row)",
                                 "Finish!!",
                             }));
    // The values are in the file's units, and the file says so.
    EXPECT_EQ(LinesOf(result.Text)[1], "  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=in  FORCE=Kip");
    EXPECT_EQ(ImportModel(SplitLines(result.Text)).Units.Force, "kip");
}

// The example model is what the converter makes of the prism fixture.
TEST(ConvertV14, PrismExampleIsTheConversionOfItsTableFormFile)
{
    const V14Conversion result = ConvertV14File(std::string(KELVO_TEST_DATA) + "/v14_prism.s2k");
    EXPECT_EQ(result.Text, ReadWholeFile(std::string(KELVO_SOURCE_DIR) + "/examples/prism.s2k"));
    const Model model = ImportModel(SplitLines(result.Text));
    EXPECT_EQ(model.JointCount(), 20);
    EXPECT_EQ(model.SolidCount(), 4);
    EXPECT_EQ(model.LoadCount(), 4);
}

TEST(ConvertV14, FileErrorsNameTheFile)
{
    const std::string path = std::string(KELVO_TEST_DATA) + "/no_such_v14.s2k";
    EXPECT_THROW(ConvertV14File(path), Error);
}

}  // namespace
}  // namespace kelvo
