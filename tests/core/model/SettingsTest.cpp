#include <gtest/gtest.h>

#include <algorithm>

#include "core/Error.h"
#include "core/model/SectionFields.h"
#include "core/model/Settings.h"

namespace kelvo {
namespace {

TEST(Settings, StartUpDefaults)
{
    const Settings s;
    const ViewState v;
    EXPECT_EQ(s.DcDisp, 0.1);
    EXPECT_EQ(s.LcSteps, 100);
    EXPECT_EQ(s.DcSteps, 100);
    EXPECT_EQ(s.DefScale, 0);
    EXPECT_EQ(s.ColMax, 1.0E-4);
    EXPECT_EQ(s.ColMin, -1.0E-4);
    EXPECT_EQ(s.ModalNum, 12);
    EXPECT_EQ(s.NumIntgrPts, 3);
    EXPECT_EQ(s.ShowLoadCase, 0);
    // The time history as the script wrote it before these were settings.
    EXPECT_EQ(s.ThSteps, 1000);
    EXPECT_EQ(s.ThDt, 0.02);
    EXPECT_EQ(s.DampRatio, 0.05);
    EXPECT_EQ(s.DampModeI, 1);
    EXPECT_EQ(s.DampModeJ, 2);
    EXPECT_EQ(s.GmFile, "GMX.txt");
    EXPECT_EQ(s.GmDt, 0.02);
    EXPECT_EQ(s.GmDirection, 1);
    EXPECT_EQ(s.GmFactor, 0.1);
    EXPECT_EQ(s.DcNode, 0);  // a free joint at the top
    for (bool flag : {s.ShowNode, s.ShowFrame, s.ShowSupport, s.ShowShell, s.ShowRelease,
                      s.ShowSolid, s.RecNodeDisp, s.GenPlateFiber, s.GenMass})
        EXPECT_TRUE(flag);
    for (bool flag : {s.ShowNodeLabel, s.ShowFrameLabel, s.ShowFrameAxis, s.ShowDiaphragm,
                      s.ShowHinge, s.ShowShellLabel, s.ShowSolidLabel, s.RecFrameForce,
                      s.RecSecDeform, s.RecSecStress, s.RecModalShape, s.GenAggregator})
        EXPECT_FALSE(flag);
    EXPECT_EQ(v.ViewScale, 5.0);
    EXPECT_EQ(v.SelectedFrame, 0);
    EXPECT_EQ(s.ColorTable[4], Rgb(0, 94, 31));
    EXPECT_EQ(s.ResultColors[6], Rgb(255, 0, 255));
}

TEST(SetOption, SetsSettingsAndViewValuesByName)
{
    Settings s;
    ViewState v;
    SetOption(s, v, "AnalysisType", "3");
    SetOption(s, v, "GenAggregator", "1");
    SetOption(s, v, "GenMass", "0");
    SetOption(s, v, "LcFactor", "-2.5");
    SetOption(s, v, "PlanAngle", "30");
    SetOption(s, v, "GmFile", "/records/kobe.txt");  // a text, taken as it is
    EXPECT_EQ(s.GmFile, "/records/kobe.txt");
    EXPECT_EQ(s.AnalysisType, 3);
    EXPECT_TRUE(s.GenAggregator);
    EXPECT_FALSE(s.GenMass);
    EXPECT_EQ(s.LcFactor, -2.5);
    EXPECT_EQ(v.PlanAngle, 30);
}

TEST(SetOption, UnknownNamesAndBadValuesAreUsageErrors)
{
    Settings s;
    ViewState v;
    try {
        SetOption(s, v, "AnalysisKind", "3");
        ADD_FAILURE();
    } catch (const UsageError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("unknown setting 'AnalysisKind'"), std::string::npos) << message;
        EXPECT_NE(message.find("AnalysisType"), std::string::npos) << message;  // lists the names
    }
    EXPECT_THROW(SetOption(s, v, "LcSteps", "many"), UsageError);
    EXPECT_THROW(SetOption(s, v, "DcDisp", ""), UsageError);
    EXPECT_THROW(SetOption(s, v, "DcDisp", "1e999"), UsageError);
    EXPECT_EQ(s.LcSteps, 100);
}

TEST(SetOption, FlagsTakeZeroOneAndTheLegacyMinusOne)
{
    Settings s;
    ViewState v;
    const struct {
        const char* Value;
        bool Expected;
    } cases[] = {{"1", true}, {"0", false}, {"-1", true}, {"0", false}};
    for (const auto& c : cases) {
        SetOption(s, v, "ShowNodeLabel", c.Value);
        EXPECT_EQ(s.ShowNodeLabel, c.Expected) << c.Value;
    }
    EXPECT_THROW(SetOption(s, v, "ShowNodeLabel", "2"), UsageError);
    EXPECT_FALSE(s.ShowNodeLabel);
}

// Each range's edges. A range that the model caps is held here only to its
// lower end; the cap is CheckSettings' part.
TEST(SetOption, RejectsWhatNoModelAllows)
{
    const struct {
        const char* Name;
        const char* Value;
        const char* Error;  // nullptr: accepted
    } cases[] = {
        {"AnalysisType", "0", "AnalysisType=0 is out of range (1 .. 7)"},
        {"AnalysisType", "1", nullptr},
        {"AnalysisType", "7", nullptr},
        {"AnalysisType", "9", "AnalysisType=9 is out of range (1 .. 7)"},
        {"DcDof", "0", "DcDof=0 is out of range (1 .. 6)"},
        {"DcDof", "6", nullptr},
        {"DcDof", "17", "DcDof=17 is out of range (1 .. 6)"},
        {"DcSteps", "-3", "DcSteps=-3 is out of range (1 .. 100000)"},
        {"DcSteps", "1", nullptr},
        {"LcSteps", "0", "LcSteps=0 is out of range (1 .. 100000)"},
        {"LcSteps", "100000", nullptr},
        {"LcSteps", "100001", "LcSteps=100001 is out of range (1 .. 100000)"},
        {"NumIntgrPts", "0", "NumIntgrPts=0 is out of range (2 .. 10)"},
        {"NumIntgrPts", "1", "NumIntgrPts=1 is out of range (2 .. 10)"},
        {"NumIntgrPts", "2", nullptr},
        {"NumIntgrPts", "10", nullptr},
        {"NumIntgrPts", "2147483647", "NumIntgrPts=2147483647 is out of range (2 .. 10)"},
        {"ModalNum", "-1", "ModalNum=-1 is out of range (0 .. 1000)"},
        {"ModalNum", "0", nullptr},
        {"ModalNum", "1000", nullptr},
        {"ModalNum", "1001", "ModalNum=1001 is out of range (0 .. 1000)"},
        {"LcLoadCase", "0", "LcLoadCase=0 is out of range (1 .. load cases)"},
        {"LcLoadCase", "99", nullptr},
        {"DcNode", "-1", "DcNode=-1 is out of range (0 .. joints)"},
        {"DcNode", "0", nullptr},  // a free joint at the top
        {"DcNode", "9999", nullptr},
        {"RebarMatNum", "-1", "RebarMatNum=-1 is out of range (0 .. materials)"},
        {"ShowLoadCase", "-1", "ShowLoadCase=-1 is out of range (0 .. load cases)"},
        {"ShowLoadCase", "0", nullptr},
        {"ShowLoadType", "3", "ShowLoadType=3 is out of range (0 .. 2)"},
        {"SelectedFrame", "-1", "SelectedFrame=-1 is out of range (0 .. frames)"},
        {"ViewScale", "0", "ViewScale=0 is out of range (greater than 0)"},
        {"ViewScale", "1e-9", nullptr},
        {"LcFactor", "-1e300", nullptr},
        {"ResultStep", "-1", "ResultStep=-1 is out of range (0 or more)"},
    };
    for (const auto& c : cases) {
        Settings s;
        ViewState v;
        try {
            SetOption(s, v, c.Name, c.Value);
            EXPECT_EQ(c.Error, nullptr) << c.Name << "=" << c.Value << " was accepted";
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.Error ? c.Error : "(accepted)") << c.Name << "=" << c.Value;
        }
    }
    Settings s;
    ViewState v;
    EXPECT_THROW(SetOption(s, v, "DcDof", "17"), UsageError);
    EXPECT_EQ(s.DcDof, 1) << "a rejected value is not stored";
}

TEST(SettingTable, EveryRowHasARangeAndHelpAndReadsItsOwnSetting)
{
    for (const SettingInfo& info : SettingTable()) {
        EXPECT_FALSE(info.Help.empty()) << info.Name;
        EXPECT_LE(info.Min, info.Max) << info.Name;
        EXPECT_EQ(FindSetting(info.Name), &info);
    }
    EXPECT_EQ(FindSetting("NoSuchSetting"), nullptr);
    // The table names every setting of the command line, once.
    std::vector<std::string> names = OptionNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(SettingListing, OneLinePerSettingWithKindDefaultRangeAndHelp)
{
    const std::vector<std::string> all = SettingListing();
    ASSERT_EQ(all.size(), SettingTable().size() + 1);
    EXPECT_EQ(all[0].rfind("NAME ", 0), 0u) << all[0];
    for (std::size_t k = 1; k < all.size(); ++k) {
        EXPECT_FALSE(SettingTable()[k - 1].Help.empty()) << all[k];
        EXPECT_EQ(all[k].rfind(std::string(SettingTable()[k - 1].Name) + " ", 0), 0u) << all[k];
        EXPECT_EQ(all[k].size() - all[k].find(SettingTable()[k - 1].Help),
                  SettingTable()[k - 1].Help.size())
            << "help ends the line: " << all[k];
    }

    const struct {
        const char* Name;
        std::vector<std::string> Columns;  // kind, default, range
        const char* Help;
    } cases[] = {
        {"AnalysisType", {"integer", "1", "1 .. 7"}, "procedure: 1 load control"},
        {"DcNode", {"integer", "0", "0 .. joints"}, "control joint"},
        {"GmFile", {"text", "GMX.txt", "a file name"}, "ground-motion record"},
        {"ThDt", {"real", "0.02", "greater than 0"}, "time step of the time history"},
        {"ShowNode", {"flag", "1", "0 or 1"}, "draw the joints"},
        {"GenAggregator", {"flag", "0", "0 or 1"}, "section aggregator"},
        {"DcDisp", {"real", "0.1", "any number"}, "per step"},
        {"ViewScale", {"real", "5", "greater than 0"}, "per pixel"},
        // A choice shows its names, the default by its name.
        {"SystemSolver",
         {"choice", "auto", "auto|BandGeneral|UmfPack|ProfileSPD|SparseGeneral"},
         "equation solver"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> one = SettingListing(c.Name);
        ASSERT_EQ(one.size(), 2u) << c.Name;
        EXPECT_EQ(one[0].rfind("NAME ", 0), 0u);
        for (const std::string& column : c.Columns)
            EXPECT_NE(one[1].find("  " + column + "  "), std::string::npos)
                << c.Name << " lacks '" << column << "': " << one[1];
        EXPECT_NE(one[1].find(c.Help), std::string::npos) << one[1];
    }
    EXPECT_THROW(SettingListing("NoSuchSetting"), UsageError);
}

TEST(SetSectionField, SetsEveryNamedSectionAndChecksNamesAndValues)
{
    Model m;
    SizeArray(m.FrameSections, 2);
    m.FrameSections[1].Name = "C40X40";
    m.FrameSections[2].Name = "B30X60";
    SetSectionField(m, "C40X40.ElemType", "2");
    SetSectionField(m, "C40X40.Cover", "40.5");
    EXPECT_EQ(m.FrameSections[1].ElemType, 2);
    EXPECT_EQ(m.FrameSections[1].Cover, 40.5);
    EXPECT_EQ(m.FrameSections[2].ElemType, 0);

    const struct {
        const char* target;
        const char* value;
        const char* says;
    } errors[] = {
        {"C50.ElemType", "2", "sections are: C40X40, B30X60"},
        {"C40X40.Colour", "2", "fields are: ElemType"},
        {"C40X40.SecType", "3", "outside 1 .. 2"},
        {"C40X40.DivideFX", "x", "'x' is not a valid integer value"},
        {"C40X40", "2", "SEC.FIELD=VALUE"},
    };
    for (const auto& e : errors) {
        try {
            SetSectionField(m, e.target, e.value);
            ADD_FAILURE() << e.target;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(e.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvo
