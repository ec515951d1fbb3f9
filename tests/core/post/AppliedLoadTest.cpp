#include <gtest/gtest.h>

#include "core/post/AppliedLoad.h"

namespace kelvo {
namespace {

// Gravity of 100 down on joint 1 in case G, a push of 10 along X on joint 2
// in case P.
Model TwoCases()
{
    Model m;
    SizeArray(m.Joints, 2);
    m.LoadCaseNames = {"G", "P"};
    SizeArray(m.Loads, 2);
    m.Loads[1].Target = 1;
    m.Loads[1].LoadType = LoadForce;
    m.Loads[1].Case = 1;
    m.Loads[1].Force = {0, 0, -100, 0, 0, 0};
    m.Loads[2].Target = 2;
    m.Loads[2].LoadType = LoadForce;
    m.Loads[2].Case = 2;
    m.Loads[2].Force = {10, 0, 0, 0, 0, 0};
    return m;
}

// The load that the reactions of a recorded step balance, as each static
// procedure applies its cases; none for the dynamic ones.
TEST(AppliedLoadAtStep, FollowsTheProcedureAndItsStages)
{
    const Model m = TwoCases();
    Settings s;
    s.LcLoadCase = 1;
    s.DcLoadCase = 2;
    s.LcSteps = 10;
    const struct {
        std::int32_t Procedure;
        std::int64_t Step;
        double Time;
        std::array<double, 3> Expected;
    } cases[] = {
        {AnalysisLoadControl, 5, 0.5, {0, 0, -50}},
        {AnalysisDispControl, 7, 3.0, {30, 0, 0}},
        // Gravity's own steps, then gravity held in full under the push,
        // whose time starts again from 0.
        {AnalysisPushover, 10, 1.0, {0, 0, -100}},
        {AnalysisPushover, 4, 0.4, {0, 0, -40}},
        {AnalysisPushover, 12, 2.5, {25, 0, -100}},
    };
    for (const auto& c : cases) {
        s.AnalysisType = c.Procedure;
        const auto applied = AppliedLoadAtStep(m, s, c.Step, c.Time);
        ASSERT_TRUE(applied.has_value()) << c.Procedure << " step " << c.Step;
        EXPECT_EQ(*applied, c.Expected) << c.Procedure << " step " << c.Step;
    }
    for (const std::int32_t dynamic : {AnalysisModal, AnalysisTimeHistory,
                                       AnalysisGravityTimeHistory, AnalysisMultipleSupport}) {
        s.AnalysisType = dynamic;
        EXPECT_FALSE(AppliedLoadAtStep(m, s, 3, 0.06).has_value()) << dynamic;
    }
}

}  // namespace
}  // namespace kelvo
