#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/s2k/OpenModel.h"
#include "core/tcl/GenerateScript.h"

namespace kelvo {
namespace {

const std::string kExample = std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k";

// A copy of the example model in a folder of the test's own, where its
// settings file goes.
class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                (std::string("kelvo-settings-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string model = (dir / "house.s2k").string();
    std::string settingsPath = (dir / "house.kelvo").string();

    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(kExample, model,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Workspace Open() const
    {
        Workspace ws;
        OpenModel(ws, model);
        return ws;
    }
    void WriteSettings(const std::string& text) const
    {
        std::ofstream(settingsPath, std::ios::binary) << text;
    }
};

FrameSection& Section(Workspace& ws, const std::string& name)
{
    for (FrameSection& s : ws.Model.FrameSections)
        if (s.Name == name) return s;
    throw Error("no section " + name);
}

TEST_F(SettingsFileTest, NamedAfterTheModel)
{
    EXPECT_EQ(SettingsPathFor("/data/house.s2k"), "/data/house.kelvo");
    EXPECT_EQ(SettingsPathFor("plans/house.v2.S2K"), "plans/house.v2.kelvo");
    EXPECT_EQ(SettingsPathFor("house"), "house.kelvo");
}

// What is saved comes back exactly: the same script byte for byte.
TEST_F(SettingsFileTest, RoundTripGivesTheSameScript)
{
    Workspace ws = Open();
    std::vector<std::string> warnings;
    EXPECT_EQ(ReadModelSettings(ws, warnings), "");  // none yet
    ws.Settings.AnalysisType = AnalysisPushover;
    ws.Settings.DcLoadCase = 2;  // LIVE pushes along X
    ws.Settings.DcNode = 32;     // a roof joint: joint 1 is a fixed base
    ws.Settings.LcFactor = 1234.5;
    ws.Settings.DcDisp = 0.1 + 0.2;  // not short in any decimal form
    ws.Settings.NumIntgrPts = 5;
    ws.Settings.GenAggregator = true;
    ws.Settings.RecFrameForce = true;
    ws.Settings.GenMass = false;
    ws.Settings.ThSteps = 250;
    ws.Settings.DampRatio = 0.02;
    ws.Settings.GmFile = "/records/el-centro.txt";
    Section(ws, "NC50X50").SecType = SecBeam;
    Section(ws, "NC50X50").Cover = 42.125;
    Section(ws, "NC50X50").Color = Rgb(255, 128, 0);
    Section(ws, "EB30X50").GeoTransf = TransfPDelta;
    Section(ws, "DB30X60").DivideFY = 7;
    SaveSettingsFile(settingsPath, ws.Settings, ws.Model);
    GenerateScript(ws);

    Workspace again = Open();
    EXPECT_EQ(ReadModelSettings(again, warnings), settingsPath);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(again.Settings.LcFactor, 1234.5);
    EXPECT_EQ(again.Settings.DcDisp, 0.1 + 0.2);
    EXPECT_FALSE(again.Settings.GenMass);
    EXPECT_EQ(again.Settings.ThSteps, 250);
    EXPECT_EQ(again.Settings.DampRatio, 0.02);
    EXPECT_EQ(again.Settings.GmFile, "/records/el-centro.txt");
    EXPECT_EQ(Section(again, "NC50X50").Color, Rgb(255, 128, 0));
    EXPECT_EQ(Section(again, "NC50X50").Cover, 42.125);
    GenerateScript(again);
    EXPECT_EQ(again.TclLines, ws.TclLines);

    // Saved lines: the version first, names as --set and --section take them.
    const TextLines lines = LoadLines(settingsPath);
    EXPECT_EQ(lines[0], kSettingsVersionLine);
    const std::string bytes(lines.Bytes());
    for (const char* line : {"\r\n[settings]\r\n", "\r\nLcFactor = 1234.5\r\n",
                             "\r\n[section NC50X50]\r\n", "\r\nColor = #FF8000\r\n",
                             "\r\nSecType = 1\r\n", "\r\nGmFile = /records/el-centro.txt\r\n"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    EXPECT_EQ(bytes.find("ShowNode"), std::string::npos);  // view settings are not kept
}

// A model opened after another starts from the defaults of what a settings
// file keeps; what only the view uses stays as the user left it.
TEST_F(SettingsFileTest, ResetPutsBackWhatTheFileKeepsAndLeavesTheView)
{
    Settings s;
    s.AnalysisType = AnalysisTimeHistory;
    s.LcFactor = 7;
    s.DcNode = 32;
    s.RecFrameForce = true;
    s.GmFile = "/records/a.txt";
    s.ThSteps = 5;
    s.ShowNodeLabel = true;
    s.DefScale = 40;
    ResetModelSettings(s);
    const Settings defaults;
    EXPECT_EQ(s.AnalysisType, defaults.AnalysisType);
    EXPECT_EQ(s.LcFactor, defaults.LcFactor);
    EXPECT_EQ(s.DcNode, defaults.DcNode);
    EXPECT_EQ(s.RecFrameForce, defaults.RecFrameForce);
    EXPECT_EQ(s.GmFile, defaults.GmFile);
    EXPECT_EQ(s.ThSteps, defaults.ThSteps);
    EXPECT_TRUE(s.ShowNodeLabel);
    EXPECT_EQ(s.DefScale, 40);
}

// A fault names the file and the line, and nothing of the file is applied,
// not even the good lines before the bad one.
TEST_F(SettingsFileTest, FaultNamesFileAndLineAndAppliesNothing)
{
    const std::string good =
        "kelvo-settings 1\n[settings]\nLcSteps = 7\n[section NC50X50]\n"
        "DivideFX = 9\n";
    // The same with the settings last, for lines that go on with them.
    const std::string settingsLast =
        "kelvo-settings 1\n[section NC50X50]\nDivideFX = 9\n[settings]\nLcSteps = 7\n";
    const struct {
        std::string Text;
        std::string Says;
    } cases[] = {
        {"", ":1: not a Kelvo settings file: the first line must be 'kelvo-settings 1'"},
        {"AnalysisType = 3\n", ":1: not a Kelvo settings file"},
        {"kelvo-settings 2\n", ":1: this program reads 'kelvo-settings 1', not 'kelvo-settings 2'"},
        {good + "[section NOPE]\nDivideFX = 3\n", ":6: the model has no frame section 'NOPE'"},
        {good + "Colour = #000000\n", ":6: unknown section field 'Colour'"},
        {good + "DivideFX = 0\n", ":6: DivideFX: 0 is outside 1 .. 100"},
        {good + "Cover = wide\n", ":6: Cover: 'wide' is not a valid floating point value"},
        {good + "Color = red\n", ":6: Color: 'red' is not a colour (#RRGGBB)"},
        {settingsLast + "DcDof = 9\n", ":6: DcDof=9 is out of range (1 .. 6)"},
        {settingsLast + "NoSuch = 1\n", ":6: unknown setting 'NoSuch'"},
        {settingsLast + "ShowNode = 0\n", ":6: 'ShowNode' is a view setting"},
        // A heading given twice would let its second part win unseen.
        {good + "[section  NC50X50 ]\nDivideFX = 3\n",
         ":6: [section NC50X50] is given twice, on lines 4 and 6"},
        {settingsLast + "[settings]\n", ":6: [settings] is given twice, on lines 4 and 6"},
        // Bytes of the file that a terminal would act on are shown as \xNN.
        {good + "[section \x1B[2J]\n", ":6: the model has no frame section '\\x1B[2J'"},
        {good + "[\x1B[2J\n", ":6: '[\\x1B[2J' is not a heading"},
        {good + "Div\x1B[2JideFX = 1\n", ":6: unknown section field 'Div\\x1B[2JideFX'"},
        {good + "Cover = 1\x1B[2J\n", ":6: Cover: '1\\x1B[2J' is not a valid floating point value"},
        {settingsLast + "No\x1B[2J = 1\n", ":6: unknown setting 'No\\x1B[2J'"},
        {settingsLast + "DcDof = 9\x07\n", ":6: DcDof: '9\\x07' is not a valid integer value"},
        {good + "just words\n", ":6: 'just words' is not NAME = VALUE"},
        {good + "[analysis]\n", ":6: '[analysis]' is not a heading"},
        {"kelvo-settings 1\nLcSteps = 3\n", ":2: 'LcSteps' comes before a [settings]"},
        // Its beams have no released end to stand on the other end.
        {good + "[section EB30X50]\nElemType = 7\nColor = #000000\n",
         ":7: the element type cannot change: frame 34 (section EB30X50): a zero-length spring "
         "needs a released end (IREL or JREL)"},
    };
    for (const auto& c : cases) {
        WriteSettings(c.Text);
        Workspace ws = Open();
        const Settings before = ws.Settings;
        const RecordArray<FrameSection> sections = ws.Model.FrameSections;
        try {
            std::vector<std::string> warnings;
            ReadModelSettings(ws, warnings);
            ADD_FAILURE() << "no error for:\n" << c.Text;
        } catch (const Error& e) {
            const std::string said = e.what();
            EXPECT_EQ(said.find(settingsPath + c.Says), 0u) << said << "\nwanted: " << c.Says;
            EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](char ch) {
                return static_cast<unsigned char>(ch) < 32;
            })) << said;
        }
        EXPECT_EQ(ws.Settings.LcSteps, before.LcSteps);
        EXPECT_EQ(Section(ws, "NC50X50").DivideFX, 5);
    }

    // The good part alone applies; comments, blanks and blanks round the '='
    // are no matter.
    WriteSettings(
        "kelvo-settings 1\r\n# mine\r\n\r\n  [settings]\r\nLcSteps=7\r\n"
        "[section NC50X50]\r\n\tDivideFX =   9\r\n");
    Workspace ws = Open();
    std::vector<std::string> warnings;
    ReadModelSettings(ws, warnings);
    EXPECT_EQ(ws.Settings.LcSteps, 7);
    EXPECT_EQ(Section(ws, "NC50X50").DivideFX, 9);
}

// The file is found by its name alone, so whatever stands there under that
// name must not hang the program, fill its memory or go unnoticed.
TEST_F(SettingsFileTest, OnlyARegularFileIsRead)
{
    const std::string real = (dir / "real.kelvo").string();
    std::ofstream(real, std::ios::binary) << "kelvo-settings 1\n[settings]\nLcSteps = 7\n";
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Make;
        std::string Says;  // "" when it is read
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "It is not a regular file"},
        {"link to an endless device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "It is not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "Is a directory"},
        {"over 16 MiB",
         [](const std::string& p) {
             std::ofstream(p) << "kelvo-settings 1\n";
             std::filesystem::resize_file(p, (16u << 20) + 1);
         },
         "It has 16777217 bytes, more than the 16777216"},
        {"link to a regular file",
         [&](const std::string& p) { std::filesystem::create_symlink(real, p); }, ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(settingsPath);
        c.Make(settingsPath);
        Workspace ws = Open();
        std::vector<std::string> warnings;
        if (c.Says.empty()) {
            EXPECT_EQ(ReadModelSettings(ws, warnings), settingsPath) << c.Name;
            EXPECT_EQ(ws.Settings.LcSteps, 7) << c.Name;
            continue;
        }
        try {
            ReadModelSettings(ws, warnings);
            ADD_FAILURE() << "no error for the " << c.Name;
        } catch (const Error& e) {
            EXPECT_EQ(
                std::string(e.what()).find("Cannot read file \"" + settingsPath + "\". " + c.Says),
                0u)
                << c.Name << ": " << e.what();
        }
        EXPECT_EQ(ws.Settings.LcSteps, Settings().LcSteps) << c.Name;
    }

    // A link to nothing is told, and the model goes on without it.
    std::filesystem::remove_all(settingsPath);
    std::filesystem::create_symlink(dir / "gone.kelvo", settingsPath);
    Workspace ws = Open();
    std::vector<std::string> warnings;
    EXPECT_EQ(ReadModelSettings(ws, warnings), "");
    EXPECT_EQ(warnings, std::vector<std::string>{"the settings file \"" + settingsPath +
                                                 "\" is a link to nothing; the model is read "
                                                 "without it"});
}

// Sections are found by name, so sections that share one get one part of
// the file, which reads back without a "given twice".
TEST_F(SettingsFileTest, SectionsSharingANameAreWrittenOnce)
{
    Workspace ws = Open();
    ASSERT_GE(ws.Model.FrameSectionCount(), 2);
    At(ws.Model.FrameSections, 2).Name = At(ws.Model.FrameSections, 1).Name;
    At(ws.Model.FrameSections, 1).DivideFX = 8;
    SaveSettingsFile(settingsPath, ws.Settings, ws.Model);
    const std::string heading = "[section " + At(ws.Model.FrameSections, 1).Name + "]";
    const std::string bytes(LoadLines(settingsPath).Bytes());
    EXPECT_EQ(bytes.find(heading, bytes.find(heading) + 1), std::string::npos);

    At(ws.Model.FrameSections, 1).DivideFX = 1;
    ApplySettingsFile(settingsPath, ws.Settings, ws.Model);
    EXPECT_EQ(At(ws.Model.FrameSections, 1).DivideFX, 8);
    EXPECT_EQ(At(ws.Model.FrameSections, 2).DivideFX, 8);
}

// The section window's Export and Import: the sections only.
TEST_F(SettingsFileTest, SectionPartAlone)
{
    Workspace ws = Open();
    ws.Settings.LcSteps = 55;
    Section(ws, "NC50X50").BarNumNX = 3;
    const std::string exported = (dir / "sections.kelvo").string();
    SaveSettingsFile(exported, ws.Settings, ws.Model, SettingsPart::Sections);
    EXPECT_EQ(LoadLines(exported).Bytes().find("[settings]"), std::string::npos);

    // Import of a whole settings file takes its sections and leaves the settings.
    SaveSettingsFile(settingsPath, ws.Settings, ws.Model);
    Workspace other = Open();
    ApplySettingsFile(settingsPath, other.Settings, other.Model, SettingsPart::Sections);
    EXPECT_EQ(other.Settings.LcSteps, Settings().LcSteps);
    EXPECT_EQ(Section(other, "NC50X50").BarNumNX, 3);
}

}  // namespace
}  // namespace kelvo
