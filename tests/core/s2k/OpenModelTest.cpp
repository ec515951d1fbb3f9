#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/OpenModel.h"

namespace kelvo {
namespace {

const std::string kData = KELVO_TEST_DATA;
const std::string kExample = std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k";

class OpenModelTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                (std::string("kelvo-open-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const char* name, const std::string& bytes)
    {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

std::string OpenError(Workspace& ws, const std::string& path)
{
    try {
        OpenModel(ws, path);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST_F(OpenModelTest, FilesThatAreNoModelLeaveTheWorkspaceAsItWas)
{
    Workspace ws;
    OpenModel(ws, kExample);
    ws.View.SelectedFrame = 5;
    const std::string noJoints = " has no JOINT rows: is it a .s2k text file?";
    const std::string folder = dir.string();
    const std::string missing = (dir / "missing.s2k").string();
    const std::string crcrlf = kData + "/s2k_crcrlf.s2k";
    const std::string empty = Write("empty.s2k", "");
    const std::string binary = Write("binary.s2k", std::string("\x7F"
                                                               "ELF\0\x02\x01\0\0\xFF\n\0JOINT",
                                                               16));
    const std::string unknown = kData + "/s2k_unknown_section.s2k";
    const struct {
        std::string path, message;
    } cases[] = {
        {crcrlf, crcrlf + noJoints},
        {empty, empty + noJoints},
        {binary, binary + noJoints},
        {folder, "Cannot read file \"" + folder + "\". Is a directory"},
        {missing, "Cannot open file \"" + missing + "\". No such file or directory"},
        {unknown, unknown + ":20: frame section 'C30X30' is not in FRAME SECTION"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenError(ws, c.path), c.message);
        EXPECT_EQ(ws.Model.JointCount(), 37) << c.path;
        EXPECT_EQ(ws.ModelPath, kExample) << c.path;
        EXPECT_EQ(ws.S2kLines.size(), 258u) << c.path;
        EXPECT_EQ(ws.View.SelectedFrame, 5) << c.path;
    }
}

TEST_F(OpenModelTest, ALineErrorKeepsItsLineAndNamesTheFile)
{
    Workspace ws;
    try {
        OpenModel(ws, kData + "/s2k_unknown_section.s2k");
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_EQ(e.Line(), 20u);
        EXPECT_EQ(e.Message(), "frame section 'C30X30' is not in FRAME SECTION");
    }
}

TEST_F(OpenModelTest, AnOpenReplacesModelLinesPathAndSelection)
{
    Workspace ws;
    OpenModel(ws, kExample);
    ws.View.SelectedFrame = 60;
    const std::string path = kData + "/s2k_labels.s2k";
    OpenModel(ws, path);
    EXPECT_EQ(ws.Model.JointCount(), 4);
    EXPECT_EQ(ws.Model.FrameCount(), 3);
    EXPECT_EQ(ws.ModelPath, path);
    EXPECT_EQ(ws.S2kLines[0],
              "File s2k_labels.s2k: a portal frame whose joints are not listed in order");
    EXPECT_EQ(ws.View.SelectedFrame, 0);
    // Column C1 runs from joint "1" (row 2) to joint "2" (row 1).
    EXPECT_EQ(ws.Model.Frames[2].NodeI, 2);
    EXPECT_EQ(ws.Model.Frames[2].NodeJ, 1);
    EXPECT_EQ(ws.Model.Joints[2].Restraint[1], 1);
    EXPECT_EQ(ws.Model.Joints[1].Restraint[1], 0);
    EXPECT_EQ(ws.Model.Loads[2].Target, 3);  // beam B2 is the third row
}

TEST_F(OpenModelTest, AnOpenForgetsTheResultsOfTheModelBefore)
{
    // A mode shape and section dots of the model open before, with their
    // colour range: none of it belongs to the next one, the same file again
    // included. The other settings stay.
    Workspace ws;
    OpenModel(ws, kExample);
    ws.Results.JointDisplacements.assign(38, Displacement{1, 2, 3});
    ws.Results.SectionDeformations.assign(66, SectionDeformationPair{0.5, 0.5});
    ws.Results.Reactions.push_back(JointReaction{1, {1, 2, 3, 4, 5, 6}, {}});
    ws.Results.ModeShown = 2;
    ws.Settings.ColMax = 0.5;
    ws.Settings.ColMin = -0.25;
    ws.Settings.DefScale = 100;
    ws.Settings.ShowHinge = true;
    for (const std::string& path : {kData + "/s2k_labels.s2k", kExample}) {
        OpenModel(ws, path);
        EXPECT_TRUE(ws.Results.JointDisplacements.empty()) << path;
        EXPECT_TRUE(ws.Results.SectionDeformations.empty()) << path;
        EXPECT_TRUE(ws.Results.Reactions.empty()) << path;
        EXPECT_EQ(ws.Results.ModeShown, 0) << path;
        EXPECT_EQ(ws.Settings.ColMax, Settings{}.ColMax) << path;
        EXPECT_EQ(ws.Settings.ColMin, Settings{}.ColMin) << path;
        EXPECT_EQ(ws.Settings.DefScale, 100) << path;
        EXPECT_TRUE(ws.Settings.ShowHinge) << path;
    }
    // A failed open leaves what was loaded.
    ws.Results.ModeShown = 1;
    EXPECT_THROW(OpenModel(ws, kData + "/s2k_unknown_section.s2k"), ImportError);
    EXPECT_EQ(ws.Results.ModeShown, 1);
}

TEST_F(OpenModelTest, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    Workspace ws;
    OpenModel(ws, kData + "/s2k_bom.s2k");
    EXPECT_EQ(ws.Model.JointCount(), 2);
}

// Each kind of file finds its format by its first lines, and the last format
// of a kind reads whatever no other one recognises.
TEST(FileFormats, EachKindFindsItsFormat)
{
    const std::string table = "TABLE:  \"JOINT COORDINATES\"\n   Joint=1   XorR=0   Y=0   Z=0\n";
    const std::string keywords = "SYSTEM\n   DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N\n";
    const std::string settings = "kelvo-settings 1\n[settings]\n";
    struct Case {
        FileKind Kind;
        const std::string& Text;
        const char* Format;
    };
    for (const Case& c : {Case{FileKind::Model, table, "table-format model"},
                          {FileKind::Model, keywords, "keyword model"},
                          {FileKind::Model, settings, "keyword model"},
                          {FileKind::Settings, settings, "settings file"},
                          {FileKind::Settings, table, "settings file"},
                          {FileKind::Conversion, table, "table-format solids to keyword text"},
                          {FileKind::Conversion, keywords, "table-format solids to keyword text"}})
        EXPECT_STREQ(FormatOf(c.Kind, SplitLines(std::string(c.Text))).Name, c.Format) << c.Text;
}

// Whatever the kind, a fault on a line names the file as the caller calls it,
// and what a read leaves out comes back in its report.
TEST(FileFormats, ReadsNameTheFileAndReport)
{
    const TextLines bad = SplitLines(std::string("TABLE:  \"JOINT COORDINATES\"\n   XorR=0\n"));
    for (const FileKind kind : {FileKind::Model, FileKind::Conversion}) {
        Model model;
        V14Conversion conversion;
        FileRead read;
        read.Model = &model;
        read.Conversion = &conversion;
        try {
            ReadAs(kind, bad, "f.s2k", read);
            ADD_FAILURE() << "no error";
        } catch (const ImportError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("f.s2k:2: ")) << e.what();
        }
    }
    Model model;
    Settings settings;
    FileRead read;
    read.Model = &model;
    read.Settings = &settings;
    try {
        ReadAs(FileKind::Settings, SplitLines(std::string("kelvo-settings 1\nnonsense\n")),
               "s.kelvo", read);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("s.kelvo:2: ")) << e.what();
    }
    const TextLines table = SplitLines(
        std::string("TABLE:  \"JOINT COORDINATES\"\n   Joint=1   XorR=0   Y=0   Z=0\n\n"
                    "TABLE:  \"CONNECTIVITY - LINK\"\n   Link=1   JointI=1   JointJ=1\n"));
    FileRead tableRead;
    tableRead.Model = &model;
    EXPECT_STREQ(ReadAs(FileKind::Model, table, "t.s2k", tableRead).Name, "table-format model");
    EXPECT_EQ(model.JointCount(), 1);
    EXPECT_FALSE(tableRead.Report.empty());
    V14Conversion conversion;
    FileRead converted;
    converted.Conversion = &conversion;
    ReadAs(FileKind::Conversion, table, "t.s2k", converted);
    EXPECT_EQ(conversion.JointCount, 1);
    EXPECT_EQ(converted.Report, conversion.Report);
    EXPECT_FALSE(converted.Report.empty());
}

}  // namespace
}  // namespace kelvo
