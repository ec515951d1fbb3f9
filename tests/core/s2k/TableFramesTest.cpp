#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../tcl/ScriptTestModel.h"
#include "core/Error.h"
#include "core/loads/LoadTotals.h"
#include "core/loads/MemberLoads.h"
#include "core/model/JointPlaces.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/TableModel.h"
#include "core/sections/SectionProperties.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

using test::Lines;

std::string FixtureText()
{
    const TextLines lines = LoadLines(KELVO_TEST_DATA "/tables/frames.s2k");
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += std::string(lines[i]) + "\n";
    return text;
}

// The fixture with `from` replaced by `to` (once; `from` must be there).
TableImport ImportEdited(const std::string& from = {}, const std::string& to = {})
{
    std::string text = FixtureText();
    if (!from.empty()) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return ImportTableModel(SplitLines(std::move(text)));
}

// The fixture with each edit made in turn.
TableImport ImportEdits(std::initializer_list<std::pair<std::string, std::string>> edits)
{
    std::string text = FixtureText();
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return ImportTableModel(SplitLines(std::move(text)));
}

const TableImport& Fixture()
{
    static const TableImport fixture = ImportEdited();
    return fixture;
}

const FrameSection& SectionNamed(const Model& m, const std::string& name)
{
    for (std::int32_t s = 1; s <= m.FrameSectionCount(); ++s)
        if (m.FrameSections[static_cast<std::size_t>(s)].Name == name)
            return m.FrameSections[static_cast<std::size_t>(s)];
    ADD_FAILURE() << "no section " << name;
    return m.FrameSections[0];
}

std::string ElementLine(const Lines& script, int frame)
{
    const std::string head = "element elasticBeamColumn " + std::to_string(frame) + " ";
    for (const std::string& line : script)
        if (line.starts_with(head)) return line;
    return "";
}

bool ReportHas(const TableImport& import, const std::string& text)
{
    return std::any_of(import.Report.begin(), import.Report.end(),
                       [&](const std::string& line) { return line == text; });
}

TEST(TableFrameSections, GivenPropertiesAndModifiersAreRead)
{
    const Model& m = Fixture().Model;
    const FrameSection& gen = SectionNamed(m, "GEN");
    EXPECT_EQ(gen.Shape, ShapeOther);
    ASSERT_TRUE(gen.Given.Given);
    struct Case {
        const char* Key;
        double Read, Expected;
    };
    for (const Case& c : {Case{"Area", gen.Given.Area, 20000},
                          {"TorsConst", gen.Given.J, 4e8},
                          {"I33", gen.Given.I33, 8e8},
                          {"I22", gen.Given.I22, 2e8},
                          {"AS2", gen.Given.As2, 10000},
                          {"AS3", gen.Given.As3, 12000},
                          {"AMod", gen.Modifiers.Area, 2},
                          {"A2Mod", gen.Modifiers.As2, 0.5},
                          {"A3Mod", gen.Modifiers.As3, 0},
                          {"JMod", gen.Modifiers.J, 0.1},
                          {"I2Mod", gen.Modifiers.I22, 3},
                          {"I3Mod", gen.Modifiers.I33, 0.5},
                          {"MMod", gen.Modifiers.Mass, 0.7},
                          {"WMod", gen.Modifiers.Weight, 0.25}})
        EXPECT_EQ(c.Read, c.Expected) << c.Key;
    // A row without modifiers leaves them all at 1.
    const SectionModifiers& rect = SectionNamed(m, "RECT").Modifiers;
    for (const double v :
         {rect.Area, rect.As2, rect.As3, rect.J, rect.I22, rect.I33, rect.Mass, rect.Weight})
        EXPECT_EQ(v, 1);
}

// The elements take the file's numbers times its modifiers; a shear area
// modifier of 0 (shear deformation left out) keeps the area.
TEST(TableFrameSections, PropertiesAreTheGivenOnesTimesTheModifiers)
{
    const FrameSection& gen = SectionNamed(Fixture().Model, "GEN");
    const SectionProperties p = ComputeSectionProperties(gen, 80000);
    EXPECT_EQ(p.Area, 40000);
    EXPECT_EQ(p.J, 4e7);
    EXPECT_EQ(p.I33, 4e8);
    EXPECT_EQ(p.I22, 6e8);
    EXPECT_EQ(p.As2, 5000);
    EXPECT_EQ(p.As3, 12000);
    EXPECT_EQ(p.G, 80000);
    // A E G J Iy Iz: the solver's y is the local 3 axis, so I33 comes first.
    const Lines script = test::Generate(Fixture().Model, test::NoAnalysis());
    EXPECT_EQ(ElementLine(script, 1),
              "element elasticBeamColumn 1 1 2 40000 2e+05 80000 4e+07 4e+08 6e+08 1");
}

// A rectangle given both ways writes the same numbers: the file's I33 is
// Kelvo's I33 (bending along the depth t3), not I22.
TEST(TableFrameSections, RectangleGivenByNumbersMatchesItsDimensions)
{
    FrameSection byNumbers = SectionNamed(Fixture().Model, "RECT");
    FrameSection byShape = byNumbers;
    byShape.Given = {};
    const SectionProperties a = ComputeSectionProperties(byNumbers, 80000);
    const SectionProperties b = ComputeSectionProperties(byShape, 80000);
    EXPECT_EQ(a.Area, b.Area);
    EXPECT_EQ(a.I33, b.I33);
    EXPECT_EQ(a.I22, b.I22);
    EXPECT_EQ(a.As2, b.As2);
    EXPECT_EQ(a.As3, b.As3);
    EXPECT_NEAR(a.J, b.J, 1e-6 * b.J);  // the file prints J to 7 digits
}

// The weight comes from the area as given times WMod: the stiffness
// modifiers (AMod = 2) do not weigh.
TEST(TableFrameSections, SelfWeightTakesTheWeightModifierOnly)
{
    const Model& m = Fixture().Model;
    const std::vector<double> w = SectionWeightsPerLength(m);
    EXPECT_DOUBLE_EQ(w[1], 0.0001 * 20000 * 0.25);
    EXPECT_DOUBLE_EQ(w[2], 0.0001 * 150000);
}

TEST(TableFrameSections, GivenOnlySectionRefusesFibersAndMakesPlainTrusses)
{
    Model m = Fixture().Model;
    m.MomentReleases.clear();  // releases have a refusal of their own
    for (const std::int32_t type :
         {ElemNonlinearBeamColumn, ElemDispBeamColumn, ElemBeamWithHinge}) {
        Model edited = m;
        edited.FrameSections[1].ElemType = type;
        const std::string error = test::GenerateError(edited, test::NoAnalysis());
        EXPECT_EQ(error,
                  "frame 1 (section GEN): its section is given by its properties alone, with no "
                  "shape to mesh into fibers; only an elastic beam-column or a truss can take it")
            << type;
        // Where the element type is changed, the change is refused.
        EXPECT_THROW(CheckSectionChange(edited, m.FrameSections), Error) << type;
    }
    for (const auto& [type, word] :
         {std::pair{ElemTruss, "truss"}, {ElemCorotTruss, "corotTruss"}}) {
        Model edited = m;
        edited.FrameSections[1].ElemType = type;
        const Lines script = test::Generate(edited, test::NoAnalysis());
        EXPECT_TRUE(test::Has(script, std::string("element ") + word + " 1 1 2 40000 1")) << word;
        EXPECT_FALSE(std::any_of(script.begin(), script.end(), [](const std::string& l) {
            return l.starts_with("section Fiber 1 ");
        })) << word;
    }
}

TEST(TableFrameReleases, MomentReleasesPinTheElasticElementsEnds)
{
    const Model& m = Fixture().Model;
    ASSERT_EQ(m.MomentReleases.size(), 2u);
    EXPECT_EQ(m.MomentReleaseOf(1).I | m.MomentReleaseOf(1).J, 0);  // torsion only
    EXPECT_EQ(m.MomentReleaseOf(2).I, MomentAbout3);
    EXPECT_EQ(m.MomentReleaseOf(2).J, 0);
    EXPECT_EQ(m.MomentReleaseOf(3).I, 0);
    EXPECT_EQ(m.MomentReleaseOf(3).J, MomentAbout2 | MomentAbout3);
    const Lines script = test::Generate(m, test::NoAnalysis());
    struct Case {
        int Frame;
        const char* Tail;
    };
    for (const Case& c :
         {Case{1, " 1"}, {2, " 2 -releasey 1"}, {3, " 3 -releasez 2 -releasey 2"}}) {
        const std::string line = ElementLine(script, c.Frame);
        EXPECT_TRUE(line.ends_with(c.Tail)) << line;
    }
}

TEST(TableFrameReleases, RowsOutOfOrderAndRepeatedKeepTheLastOfEachFrame)
{
    const TableImport import =
        ImportEdited("   Frame=1   PI=No   V2I=No   V3I=No   TI=Yes",
                     "   Frame=3   M2I=Yes\n   Frame=2   M2J=Yes\n   Frame=1   PI=No   V2I=No   "
                     "V3I=No   TI=Yes");
    const Model& m = import.Model;
    ASSERT_EQ(m.MomentReleases.size(), 2u);
    EXPECT_TRUE(std::is_sorted(m.MomentReleases.begin(), m.MomentReleases.end(),
                               [](const FrameMomentRelease& a, const FrameMomentRelease& b) {
                                   return a.Frame < b.Frame;
                               }));
    // Frame 2's and 3's later rows stand.
    EXPECT_EQ(m.MomentReleaseOf(2).I, MomentAbout3);
    EXPECT_EQ(m.MomentReleaseOf(2).J, 0);
    EXPECT_EQ(m.MomentReleaseOf(3).I, 0);
}

// A spring across a released moment, which the script has no place for,
// keeps that moment fixed rather than leave the end free to turn.
TEST(TableFrameReleases, PartialFixityKeepsTheMomentItHoldsFixed)
{
    const TableImport import =
        ImportEdited("TABLE:  \"FRAME INSERTION POINT ASSIGNMENTS\"",
                     "TABLE:  \"FRAME RELEASE ASSIGNMENTS 2 - PARTIAL FIXITY\"\n"
                     "   Frame=2   M3I=3888000\n"
                     "   Frame=3   M2J=1000\n\n"
                     "TABLE:  \"FRAME INSERTION POINT ASSIGNMENTS\"");
    const Model& m = import.Model;
    EXPECT_EQ(m.MomentReleaseOf(2).I | m.MomentReleaseOf(2).J, 0);
    EXPECT_EQ(m.MomentReleaseOf(3).J, MomentAbout3);
    EXPECT_EQ(m.MomentReleases.size(), 1u);
    EXPECT_TRUE(ReportHas(import,
                          "warning: not carried: the springs of \"FRAME RELEASE ASSIGNMENTS 2 - "
                          "PARTIAL FIXITY\" (frames 2, 3): those ends stay fixed in the "
                          "directions the springs hold"));
}

TEST(TableFrameReleases, FiberElementsWithReleasesAreRefused)
{
    Model m = Fixture().Model;
    m.FrameSections[2].ElemType = ElemDispBeamColumn;  // frames 2 and 3, both released
    EXPECT_EQ(test::GenerateError(m, test::NoAnalysis()),
              "frame 2 (section RECT): its ends' moment releases can be written for an elastic "
              "beam-column (or a truss) only");
    m.FrameSections[2].ElemType = ElemTruss;
    EXPECT_EQ(test::GenerateError(m, test::NoAnalysis()), "");
}

// What is not carried is said once a table, as a warning where the solver
// computes something else; rows that change nothing are silent.
TEST(TableFrameReport, TablesThatCarryPartlyReportWhatTheyLeave)
{
    const TableImport& import = Fixture();
    EXPECT_TRUE(ReportHas(
        import,
        "warning: not carried: releases of axial force, shear or torsion in \"FRAME RELEASE "
        "ASSIGNMENTS 1 - GENERAL\" (frames 1, 3; the first releases TI TJ): those ends stay "
        "fixed for them"));
    EXPECT_TRUE(ReportHas(import,
                          "warning: not carried: insertion points off the centroid or joint "
                          "offsets in \"FRAME INSERTION POINT ASSIGNMENTS\" (frame 3): those "
                          "elements stay on the line between their joints"));
    EXPECT_TRUE(ReportHas(import,
                          "warning: not carried: rigid end zones of \"FRAME OFFSET ALONG LENGTH "
                          "ASSIGNMENTS\" (frame 3): those elements stay flexible from joint to "
                          "joint"));
    EXPECT_EQ(import.Report.size(), 3u);

    // Centroids, flexible offsets and moment releases alone: nothing
    // to say.
    std::string text = FixtureText();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\"8 (top center)\"", "\"10 (centroid)\""},
          {"RigidFactor=0.5", "RigidFactor=0"},
          {"TI=Yes", "TI=No"},
          {"TJ=Yes", "TJ=No"},
          {"V2I=Yes", "V2I=No"}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    EXPECT_EQ(ImportTableModel(SplitLines(std::move(text))).Report, std::vector<std::string>{});
}

// Bars on the four faces of a rectangle: NumBars3Dir a face across the
// width (corners included) make the top and bottom rows, the NumBars2Dir - 2
// between the corners the side bars.
TEST(TableFrameSections, ConcreteColumnBarsMapOntoTheRectanglesBars)
{
    const TableImport import =
        ImportEdited("TABLE:  \"JOINT COORDINATES\"",
                     "TABLE:  \"REBAR SIZES\"\n"
                     "   RebarID=#8   Area=500   Diameter=25\n\n"
                     "TABLE:  \"FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN\"\n"
                     "   SectionName=RECT   RebarMatL=STEEL   ReinfConfig=Rectangular   Cover=50   "
                     "NumBars3Dir=4   NumBars2Dir=5   BarSizeL=#8\n"
                     "   SectionName=GEN   RebarMatL=STEEL   ReinfConfig=Rectangular   Cover=50   "
                     "NumBars3Dir=4   NumBars2Dir=5   BarSizeL=#8\n\n"
                     "TABLE:  \"JOINT COORDINATES\"");
    const FrameSection& rect = SectionNamed(import.Model, "RECT");
    EXPECT_EQ(rect.BarNumNX, 4);
    EXPECT_EQ(rect.BarNumNY, 3);
    EXPECT_EQ(rect.XBarTop, 2000);
    EXPECT_EQ(rect.YBarBot, 1500);
    EXPECT_EQ(rect.Cover, 50);
    EXPECT_EQ(rect.SecType, SecColumn);
    // A section with no rectangle to hold them keeps the import's defaults.
    EXPECT_EQ(SectionNamed(import.Model, "GEN").BarNumNX, 5);
    EXPECT_TRUE(ReportHas(import,
                          "not carried: bars of \"FRAME SECTION PROPERTIES 02 - CONCRETE "
                          "COLUMN\" for GEN (only rectangles with bars on their four faces map "
                          "onto the fiber sections' bars)"));
    EXPECT_THROW(ImportEdited("TABLE:  \"JOINT COORDINATES\"",
                              "TABLE:  \"REBAR SIZES\"\n   RebarID=#8   Area=500\n\n"
                              "TABLE:  \"FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN\"\n"
                              "   SectionName=RECT   ReinfConfig=Rectangular   Cover=50   "
                              "NumBars3Dir=1   NumBars2Dir=5   BarSizeL=#8\n\n"
                              "TABLE:  \"JOINT COORDINATES\""),
                 Error);
}

// Frame 1's row at the centroid with a GUID says nothing; a number under
// any other key (a joint offset) or a mirror joins frame 3 in the warning.
TEST(TableFrameReport, JointOffsetsAndMirrorsAreReported)
{
    struct Case {
        const char* From;
        const char* To;
        bool Reported;
    };
    for (const Case& c : {Case{"GUID=5c1e-77a0", "GUID=5c1e-77a0", false},
                          {"GUID=5c1e-77a0", "JointOff2=-150", true},
                          {"GUID=5c1e-77a0", "JointOff2=0", false},
                          {"Mirror2=No   Mirror3=No   Transform=No   GUID",
                           "Mirror2=Yes   Mirror3=No   Transform=No   GUID", true}}) {
        const TableImport import = ImportEdited(c.From, c.To);
        EXPECT_EQ(ReportHas(import,
                            "warning: not carried: insertion points off the centroid or "
                            "joint offsets in \"FRAME INSERTION POINT ASSIGNMENTS\" "
                            "(frames 1, 3): those elements stay on the line between their "
                            "joints"),
                  c.Reported)
            << c.To;
    }
}

// Bars of a steel that the fiber sections would not take by default: the
// report names the setting that gives them the file's.
TEST(TableFrameSections, ConcreteColumnBarsOfAnotherSteelAreReported)
{
    const std::string columns =
        "TABLE:  \"REBAR SIZES\"\n"
        "   RebarID=#8   Area=500\n\n"
        "TABLE:  \"FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN\"\n"
        "   SectionName=RECT   RebarMatL=BARS   ReinfConfig=Rectangular   Cover=50   "
        "NumBars3Dir=4   NumBars2Dir=5   BarSizeL=#8\n\n"
        "TABLE:  \"JOINT COORDINATES\"";
    const TableImport import = ImportEdits(
        {{"   Material=STEEL   Type=Steel",
          "   Material=BARS   Type=Rebar   SymType=Uniaxial\n   Material=STEEL   Type=Steel"},
         {"   Material=STEEL   UnitWeight",
          "   Material=BARS   E1=200000\n   Material=STEEL   UnitWeight"},
         {"TABLE:  \"JOINT COORDINATES\"", columns}});
    EXPECT_FALSE(std::any_of(import.Report.begin(), import.Report.end(),
                             [](const std::string& l) { return l.starts_with("section RECT"); }));
    const TableImport other = ImportEdits(
        {{"   Material=STEEL   Type=Steel",
          "   Material=STEEL   Type=Steel\n   Material=BARS   Type=Rebar   SymType=Uniaxial"},
         {"   Material=STEEL   UnitWeight",
          "   Material=BARS   E1=200000\n   Material=STEEL   UnitWeight"},
         {"TABLE:  \"JOINT COORDINATES\"", columns}});
    EXPECT_TRUE(ReportHas(other,
                          "section RECT: its bars are of material 'BARS', and fiber sections take "
                          "the model's first steel material 'STEEL' unless RebarMatNum says "
                          "otherwise (--set RebarMatNum=2)"));
}

TEST(TableFrameSections, NegativeModifierIsAnError)
{
    try {
        ImportEdited("I3Mod=0.5", "I3Mod=-1");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("frame section 'GEN' has I3Mod=-1; a modifier "
                                             "cannot be negative"),
                  std::string::npos)
            << e.what();
    }
}

// A beam from A to C over the column joint B, a post of 4000 in two
// segments of at most 1000, and loads on both (tests/data/tables/mesh.s2k).
TableImport ImportMesh(std::initializer_list<std::pair<std::string, std::string>> edits = {})
{
    const TextLines lines = LoadLines(KELVO_TEST_DATA "/tables/mesh.s2k");
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += std::string(lines[i]) + "\n";
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return ImportTableModel(SplitLines(std::move(text)));
}

std::vector<std::pair<std::int32_t, std::int32_t>> FrameEnds(const Model& m)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> ends;
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f)
        ends.emplace_back(m.Frames[static_cast<std::size_t>(f)].NodeI,
                          m.Frames[static_cast<std::size_t>(f)].NodeJ);
    return ends;
}

// The beam is cut at the column's joint and joins it; the post is cut in
// two halves and each half in two pieces of 1000. The file's joints and
// frames keep their numbers; the new ones follow them. A joint 1 mm off the
// beam's line (G) is no cut.
TEST(TableFrameMesh, FramesAreCutAtJointsOnThemAndIntoSegments)
{
    const TableImport import = ImportMesh();
    const Model& m = import.Model;
    ASSERT_EQ(m.JointCount(), 10);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {1, 2}, {4, 2}, {5, 8}, {2, 3}, {8, 9}, {9, 10}, {10, 6}};
    EXPECT_EQ(FrameEnds(m), expected);
    for (const auto& [joint, z] : {std::pair{8, 1000.0}, {9, 2000.0}, {10, 3000.0}}) {
        const Joint& p = m.Joints[static_cast<std::size_t>(joint)];
        EXPECT_EQ(p.X, 9000);
        EXPECT_EQ(p.Y, 0);
        EXPECT_DOUBLE_EQ(p.Z, z) << joint;
        EXPECT_EQ(p.Restraint, (std::array<std::int8_t, 7>{})) << joint;
    }
    // The pieces keep the beam's section and its local axes.
    for (const std::int32_t f : {1, 4}) {
        const Frame& piece = m.Frames[static_cast<std::size_t>(f)];
        EXPECT_EQ(piece.Angle, 30);
        EXPECT_EQ(piece.VecXZ, m.Frames[1].VecXZ);
        EXPECT_EQ(piece.SecNum, m.Frames[1].SecNum);
    }
    EXPECT_EQ(import.Report,
              std::vector<std::string>{
                  "meshed as \"FRAME AUTO MESH ASSIGNMENTS\" says: frame BEAM into 2 elements "
                  "(1 and 4); frame POST into 4 elements (3 and 5 .. 7); the new elements are "
                  "numbered from 4, the new joints 8 .. 10"});
    // The column joint now carries the beam: the script joins them there.
    const Lines script = test::Generate(m, test::NoAnalysis());
    EXPECT_TRUE(ElementLine(script, 4).starts_with("element elasticBeamColumn 4 2 3 "))
        << ElementLine(script, 4);
}

// Where the cuts fall for each setting of a frame's row: NumSegments cuts at
// equal fractions, MaxLength cuts what is longer into equal parts, and a
// joint on the frame wins over a place of its own within the tolerance.
TEST(TableFrameMesh, CutsFollowTheRowsSettings)
{
    const std::string row =
        "Frame=POST   AutoMesh=Yes   AtJoints=No   AtFrames=No   "
        "NumSegments=2   MaxLength=1000";
    struct Case {
        const char* Row;
        std::vector<double> Heights;  // of the new joints, in order
    };
    for (const Case& c : {
             Case{"Frame=POST   AutoMesh=No   AtJoints=Yes   NumSegments=4   MaxLength=1000", {}},
             {"Frame=POST   AutoMesh=Yes   NumSegments=1   MaxLength=0", {}},
             {"Frame=POST   AutoMesh=Yes   NumSegments=4", {1000, 2000, 3000}},
             {"Frame=POST   AutoMesh=Yes   MaxLength=1500", {4000.0 / 3, 8000.0 / 3}},
             {"Frame=POST   AutoMesh=Yes   MaxLength=2000", {2000}},
             {"Frame=POST   AutoMesh=Yes   NumSegments=3   MaxLength=1000",
              {4000.0 / 6, 4000.0 / 3, 2000, 8000.0 / 3, 4000.0 * 5 / 6}},
         }) {
        const Model m = ImportMesh({{row, c.Row}}).Model;
        std::vector<double> heights;
        for (std::int32_t j = 8; j <= m.JointCount(); ++j)
            heights.push_back(m.Joints[static_cast<std::size_t>(j)].Z);
        ASSERT_EQ(heights.size(), c.Heights.size()) << c.Row;
        for (std::size_t k = 0; k < heights.size(); ++k)
            EXPECT_NEAR(heights[k], c.Heights[k], 1e-9) << c.Row;
        EXPECT_EQ(m.FrameCount(), 4 + static_cast<std::int32_t>(c.Heights.size())) << c.Row;
    }
    // A joint on the post where a segment would cut is the cut (no new joint
    // beside it); one between cuts adds its own.
    for (const auto& [z, joints] : {std::pair{"2000.0001", 8}, {"1500", 9}}) {
        const Model m =
            ImportMesh({{"XorR=9000   Y=0   Z=4000",
                         std::string("XorR=9000   Y=0   Z=4000\n   Joint=H   CoordSys=GLOBAL   "
                                     "CoordType=Cartesian   XorR=9000   Y=0   Z=") +
                             z},
                        {row, "Frame=POST   AutoMesh=Yes   AtJoints=Yes   NumSegments=2"}})
                .Model;
        EXPECT_EQ(m.JointCount(), joints) << z;
        EXPECT_EQ(m.Frames[3].NodeJ, 7) << z;  // H is joint 7 of the file
    }
}

// Releases stay at the frame's outer ends: the first piece keeps the I end's,
// the last takes the J end's.
TEST(TableFrameMesh, ReleasesStayAtTheOuterEnds)
{
    const Model m = ImportMesh().Model;
    EXPECT_EQ(m.MomentReleaseOf(1).I, MomentAbout3);
    EXPECT_EQ(m.MomentReleaseOf(1).J, 0);
    EXPECT_EQ(m.MomentReleaseOf(4).I, 0);
    EXPECT_EQ(m.MomentReleaseOf(4).J, MomentAbout2 | MomentAbout3);
    EXPECT_EQ(m.MomentReleases.size(), 2u);
    // A J release alone leaves the first piece without an entry.
    const Model j = ImportMesh({{"M3I=Yes", "M3I=No"}}).Model;
    ASSERT_EQ(j.MomentReleases.size(), 1u);
    EXPECT_EQ(j.MomentReleases[0].Frame, 4);
}

// Loads on a cut frame go onto its pieces where they were: the trapezoid
// over 0.25 .. 0.75 of the beam is 10 .. 15 over the second half of piece 1
// and 15 .. 20 over the first half of piece 2 (gravity: along -Z); the point load at 4500 is
// at the middle of piece 2. The cases' totals do not change.
TEST(TableFrameMesh, LoadsOnCutFramesLandOnThePieces)
{
    const Model m = ImportMesh().Model;
    struct Expected {
        std::int32_t Frame;
        std::int32_t Type;
        double Start, End, StartValue, EndValue;
    };
    std::vector<Expected> got;
    for (std::int32_t l = 1; l <= m.LoadCount(); ++l) {
        const Load& load = m.Loads[static_cast<std::size_t>(l)];
        ASSERT_EQ(load.Span.Absolute, 0);
        got.push_back({load.Target, load.LoadType, load.Span.SpanStart, load.Span.SpanEnd,
                       load.Span.StartValue, load.Span.EndValue});
    }
    std::sort(got.begin(), got.end(), [](const Expected& a, const Expected& b) {
        return std::tie(a.Frame, a.Type) < std::tie(b.Frame, b.Type);
    });
    const std::vector<Expected> expected = {
        {1, LoadDistributed, 0.5, 1, -10, -15}, {3, LoadDistributed, 0, 1, 5, 5},
        {4, LoadDistributed, 0, 0.5, -15, -20}, {4, LoadConcentrated, 0.5, 0.5, -30000, -30000},
        {5, LoadDistributed, 0, 1, 5, 5},       {6, LoadDistributed, 0, 1, 5, 5},
        {7, LoadDistributed, 0, 1, 5, 5}};
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].Frame, expected[k].Frame) << k;
        EXPECT_EQ(got[k].Type, expected[k].Type) << k;
        EXPECT_DOUBLE_EQ(got[k].Start, expected[k].Start) << k;
        EXPECT_DOUBLE_EQ(got[k].End, expected[k].End) << k;
        EXPECT_DOUBLE_EQ(got[k].StartValue, expected[k].StartValue) << k;
        EXPECT_DOUBLE_EQ(got[k].EndValue, expected[k].EndValue) << k;
    }
    const std::vector<LoadTotal> meshed = LoadTotals(m);
    const std::vector<LoadTotal> whole =
        LoadTotals(ImportMesh({{"Frame=BEAM   AutoMesh=Yes", "Frame=BEAM   AutoMesh=No"},
                               {"Frame=POST   AutoMesh=Yes", "Frame=POST   AutoMesh=No"}})
                       .Model);
    ASSERT_EQ(meshed.size(), 1u);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_DOUBLE_EQ(meshed[0].FX, 20000);
    EXPECT_DOUBLE_EQ(meshed[0].FZ, -(30000 + 0.5 * 6000 * 15));
    EXPECT_DOUBLE_EQ(meshed[0].FX, whole[0].FX);
    EXPECT_DOUBLE_EQ(meshed[0].FZ, whole[0].FZ);
}

// Frames cut where they cross: the beam where a cross frame passes (a new
// joint both share) and where the column ends on it (the column's joint).
TEST(TableFrameMesh, FramesAreCutWhereOtherFramesCrossThem)
{
    const Model m =
        ImportMesh(
            {{"Frame=BEAM   AutoMesh=Yes   AtJoints=Yes   AtFrames=No",
              "Frame=BEAM   AutoMesh=Yes   AtJoints=No   AtFrames=Yes"},
             {"   Joint=G   CoordSys",
              "   Joint=H   CoordSys=GLOBAL   CoordType=Cartesian   XorR=1500   Y=0   Z=-1000\n"
              "   Joint=I   CoordSys=GLOBAL   CoordType=Cartesian   XorR=1500   Y=0   Z=1000\n"
              "   Joint=G   CoordSys"},
             {"   Frame=POST   JointI=E",
              "   Frame=CROSS   JointI=H   JointJ=I\n   Frame=POST   JointI=E"},
             {"   Frame=POST   AnalSect=RECT",
              "   Frame=POST   AnalSect=RECT\n   Frame=CROSS   AnalSect=RECT"},
             {"   Frame=POST   AutoMesh",
              "   Frame=CROSS   AutoMesh=Yes   AtFrames=Yes\n   Frame=POST   AutoMesh"}})
            .Model;
    // Joints A .. F, H, I, G are 1 .. 9 of the file; the crossing is 10, the
    // post's cuts 11 .. 13. Frames BEAM, COL, CROSS, POST are 1 .. 4; the
    // column ends on the beam at B (2).
    ASSERT_EQ(m.JointCount(), 13);
    EXPECT_EQ(m.Joints[10].X, 1500);
    EXPECT_EQ(m.Joints[10].Z, 0);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {1, 10}, {4, 2}, {7, 10}, {5, 11}, {10, 2}, {2, 3}, {10, 8}, {11, 12}, {12, 13}, {13, 6}};
    EXPECT_EQ(FrameEnds(m), expected);
}

TEST(TableFrameMesh, BadRowsAreErrors)
{
    for (const auto& [row, message] :
         {std::pair{"NumSegments=2.5", "NumSegments=2.5 is not a whole number of 0 .. 10000"},
          {"NumSegments=-1", "NumSegments=-1 is not a whole number of 0 .. 10000"},
          {"MaxLength=-5", "MaxLength=-5 is not a length of 0 or more"}}) {
        try {
            ImportMesh({{"NumSegments=2   MaxLength=1000", row}});
            ADD_FAILURE() << row;
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace kelvo
