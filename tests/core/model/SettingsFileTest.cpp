#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_EQ(ReadModelSettings(ws), "");  // none yet
    ws.Settings.AnalysisType = AnalysisPushover;
    ws.Settings.DcNode = 32;  // a roof joint: joint 1 is a fixed base
    ws.Settings.LcFactor = 1234.5;
    ws.Settings.DcDisp = 0.1 + 0.2;  // not short in any decimal form
    ws.Settings.NumIntgrPts = 5;
    ws.Settings.GenAggregator = true;
    ws.Settings.RecFrameForce = true;
    ws.Settings.GenMass = false;
    Section(ws, "NC50X50").SecType = SecBeam;
    Section(ws, "NC50X50").Cover = 42.125;
    Section(ws, "NC50X50").Color = Rgb(255, 128, 0);
    Section(ws, "EB30X50").GeoTransf = TransfPDelta;
    Section(ws, "DB30X60").DivideFY = 7;
    SaveSettingsFile(settingsPath, ws.Settings, ws.Model);
    GenerateScript(ws);

    Workspace again = Open();
    EXPECT_EQ(ReadModelSettings(again), settingsPath);
    EXPECT_EQ(again.Settings.LcFactor, 1234.5);
    EXPECT_EQ(again.Settings.DcDisp, 0.1 + 0.2);
    EXPECT_FALSE(again.Settings.GenMass);
    EXPECT_EQ(Section(again, "NC50X50").Color, Rgb(255, 128, 0));
    EXPECT_EQ(Section(again, "NC50X50").Cover, 42.125);
    GenerateScript(again);
    EXPECT_EQ(again.TclLines, ws.TclLines);

    // Saved lines: the version first, names as --set and --section take them.
    const TextLines lines = LoadLines(settingsPath);
    EXPECT_EQ(lines[0], kSettingsVersionLine);
    const std::string bytes(lines.Bytes());
    for (const char* line :
         {"\r\n[settings]\r\n", "\r\nLcFactor = 1234.5\r\n", "\r\n[section NC50X50]\r\n",
          "\r\nColor = #FF8000\r\n", "\r\nSecType = 1\r\n"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    EXPECT_EQ(bytes.find("ShowNode"), std::string::npos);  // view settings are not kept
}

// A fault names the file and the line, and nothing of the file is applied,
// not even the good lines before the bad one.
TEST_F(SettingsFileTest, FaultNamesFileAndLineAndAppliesNothing)
{
    const std::string good =
        "kelvo-settings 1\n[settings]\nLcSteps = 7\n[section NC50X50]\n"
        "DivideFX = 9\n";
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
        {good + "[settings]\nDcDof = 9\n", ":7: DcDof=9 is out of range (1 .. 6)"},
        {good + "[settings]\nNoSuch = 1\n", ":7: unknown setting 'NoSuch'"},
        {good + "[settings]\nShowNode = 0\n", ":7: 'ShowNode' is a view setting"},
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
            ReadModelSettings(ws);
            ADD_FAILURE() << "no error for:\n" << c.Text;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).find(settingsPath + c.Says), 0u)
                << e.what() << "\nwanted: " << c.Says;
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
    ReadModelSettings(ws);
    EXPECT_EQ(ws.Settings.LcSteps, 7);
    EXPECT_EQ(Section(ws, "NC50X50").DivideFX, 9);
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
