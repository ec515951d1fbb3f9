#include <gtest/gtest.h>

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
    // Booleans that start on hold -1.
    for (std::int32_t flag : {s.ShowNode, s.ShowFrame, s.ShowSupport, s.ShowShell, s.ShowRelease,
                              s.ShowSolid, s.RecNodeDisp, s.GenPlateFiber, s.GenMass})
        EXPECT_EQ(flag, On);
    for (std::int32_t flag : {s.ShowNodeLabel, s.ShowFrameLabel, s.ShowFrameAxis, s.ShowDiaphragm,
                              s.ShowHinge, s.ShowShellLabel, s.ShowSolidLabel, s.RecFrameForce,
                              s.RecSecDeform, s.RecSecStress, s.RecModalShape, s.GenAggregator})
        EXPECT_EQ(flag, Off);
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
    EXPECT_EQ(s.AnalysisType, 3);
    EXPECT_EQ(s.GenAggregator, On);
    EXPECT_EQ(s.GenMass, Off);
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
    EXPECT_EQ(s.LcSteps, 100);
}

TEST(SetSectionField, SetsEveryNamedSectionAndChecksNamesAndValues)
{
    Model m;
    SizeArray(m.FrameSections, m.FrameSectionCount, 2);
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
