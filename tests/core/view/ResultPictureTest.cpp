#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/post/ResultFiles.h"
#include "core/s2k/OpenModel.h"
#include "core/view/ResultPicture.h"

namespace kelvo {
namespace {

const std::string kResults = std::string(KELVO_TEST_DATA) + "/results/";

// Two joints 1000 apart along X; joint 2 moved 10 along Y: the automatic
// scale draws that as a tenth of 1000, so 10.
struct TwoJoints {
    Model model;
    Results results;
    TwoJoints()
    {
        SizeArray(model.Joints, 2);
        model.Joints[2].X = 1000;
        results.JointDisplacements.resize(3);
        results.JointDisplacements[2].Y = 10;
    }
};

struct ScaleCase {
    const char* name;
    std::optional<double> scale;
    std::int32_t mode;
    std::optional<ForceComponent> force;
    double drawn;
};

TEST(ResultPicture, ScaleIsTheOneGivenOrWorkedOutFromTheResults)
{
    const ScaleCase cases[] = {
        {"given", 3.0, 0, std::nullopt, 3},
        {"automatic", std::nullopt, 0, std::nullopt, 10},
        {"automatic under a force diagram: undeformed", std::nullopt, 0, ForceComponent::M3, 0},
        {"given under a force diagram", 2.5, 0, ForceComponent::P, 2.5},
        {"automatic for a mode", std::nullopt, 2, std::nullopt, 10},
    };
    const TwoJoints t;
    for (const ScaleCase& c : cases) {
        ResultView view;
        view.Scale = c.scale;
        view.Mode = c.mode;
        view.Force = c.force;
        const ResultPicture picture = PictureOfResults(t.model, t.results, view, {4, {}});
        EXPECT_DOUBLE_EQ(picture.DeformScale, c.drawn) << c.name;
        EXPECT_EQ(picture.Force, c.force ? static_cast<std::int32_t>(*c.force) : 0) << c.name;
    }
}

TEST(ResultPicture, ColourRangeIsPinnedOrThatOfTheValuesRead)
{
    const TwoJoints t;
    const LoadedResults loaded{2, {-3e-4, 5e-4}};
    Settings settings;
    settings.ShowHinge = false;
    const Settings before = settings;

    ResultView view;  // no dots, no range: the colour settings stay
    ShowResultPicture(PictureOfResults(t.model, t.results, view, loaded), settings);
    EXPECT_EQ(settings.ColMin, before.ColMin);
    EXPECT_EQ(settings.ColMax, before.ColMax);
    EXPECT_FALSE(settings.ShowHinge);
    EXPECT_EQ(settings.ResultStep, 2);

    view.Dots = SectionComponent::CurvatureZ;  // automatic: the values read
    ShowResultPicture(PictureOfResults(t.model, t.results, view, loaded), settings);
    EXPECT_EQ(settings.ColMin, -3e-4);
    EXPECT_EQ(settings.ColMax, 5e-4);
    EXPECT_TRUE(settings.ShowHinge);

    view.ColourRange = ValueRange{-1, 1};  // pinned, whatever was read
    ShowResultPicture(PictureOfResults(t.model, t.results, view, loaded), settings);
    EXPECT_EQ(settings.ColMin, -1);
    EXPECT_EQ(settings.ColMax, 1);
}

TEST(ResultPicture, CaptionNamesTheStepOrTheMode)
{
    const TwoJoints t;
    const std::vector<double> times{0.1, 0.2, 0.25};
    struct Case {
        std::int64_t step;
        std::int32_t mode;
        std::int64_t count;
        std::vector<double> times;
        const char* caption;
    };
    const Case cases[] = {
        {3, 0, 3, times, "Step 3 of 3   time 0.25"},
        {2, 0, 0, {}, "Step 2"},
        {4, 0, 4, times, "Step 4 of 4"},  // a line without a time
        {0, 2, 0, {}, "Mode 2"},
    };
    for (const Case& c : cases) {
        ResultView view;
        view.Mode = c.mode;
        EXPECT_EQ(
            PictureOfResults(t.model, t.results, view, {c.step, {}}, c.count, c.times).Caption,
            c.caption);
    }
}

TEST(ResultPicture, ShowResultsReadsTheStepOfTheViewAndSetsItsPicture)
{
    Workspace ws;
    OpenModel(ws, kResults + "building.s2k");
    const std::string folder = kResults + "building-static";
    ws.ResultShown.Dots = SectionComponent::AxialStrain;  // step 0: the last one, 3
    ws.ResultShown.Scale = 50;
    const ResultPicture picture = ShowResults(folder, ws);
    EXPECT_EQ(picture.Step, 3);
    EXPECT_EQ(ws.Settings.ResultStep, 3);
    EXPECT_EQ(ws.Settings.DefScale, 50);
    EXPECT_TRUE(ws.Settings.ShowHinge);

    Results direct;
    LoadJointStep(folder, ws.Model, 3, direct);
    const ValueRange range = LoadSectionDeformations(folder, ws.Model, ws.Settings, 3,
                                                     SectionComponent::AxialStrain, direct);
    EXPECT_EQ(ws.Results.JointDisplacement(180).X, direct.JointDisplacement(180).X);
    EXPECT_EQ(ws.Settings.ColMin, range.Min);
    EXPECT_EQ(ws.Settings.ColMax, range.Max);
    EXPECT_LT(range.Min, range.Max);

    // A mode's shape alone reads no step and leaves the step setting.
    ws.ResultShown = ResultView{};
    ws.ResultShown.Mode = 1;
    EXPECT_EQ(ShowResults(kResults + "building-modal", ws).Step, 0);
    EXPECT_EQ(ws.Results.ModeShown, 1);
    EXPECT_EQ(ws.Settings.ResultStep, 3);
}

}  // namespace
}  // namespace kelvo
