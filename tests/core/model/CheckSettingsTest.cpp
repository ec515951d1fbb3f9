#include <gtest/gtest.h>

#include <string>

#include "../ErrorOf.h"
#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {
namespace {

// Five joints, two frames, two load cases, two materials and one rectangular
// nonlinear section, whose fiber mesh places bars.
Model SmallModel()
{
    Model m;
    SizeArray(m.Joints, 5);
    SizeArray(m.Frames, 2);
    SizeArray(m.Materials, 2);
    SizeArray(m.FrameSections, 1);
    m.FrameSections[1].Shape = ShapeRect;
    m.FrameSections[1].ElemType = ElemNonlinearBeamColumn;
    m.LoadCaseNames = {"DEAD", "LIVE"};
    return m;
}

struct Case {
    std::int32_t Procedure;
    void (*Change)(Settings&, Model&);
    const char* Error;  // "" when the settings pass
};

TEST(CheckSettings, ModelRangesAndOnlyWhatTheProcedureUses)
{
    const Case cases[] = {
        {AnalysisLoadControl, [](Settings&, Model&) {}, ""},
        // Load cases: 1 .. the model's count, where the procedure writes them.
        {AnalysisLoadControl, [](Settings& s, Model&) { s.LcLoadCase = 2; }, ""},
        {AnalysisLoadControl, [](Settings& s, Model&) { s.LcLoadCase = 3; },
         "LcLoadCase=3 is out of range (1 .. 2, the model's load cases)"},
        {AnalysisLoadControl, [](Settings& s, Model&) { s.LcLoadCase = 0; },
         "LcLoadCase=0 is out of range (1 .. 2, the model's load cases)"},
        {AnalysisGravityTimeHistory, [](Settings& s, Model&) { s.LcLoadCase = 3; },
         "LcLoadCase=3 is out of range (1 .. 2, the model's load cases)"},
        {AnalysisPushover, [](Settings& s, Model&) { s.DcLoadCase = 3; },
         "DcLoadCase=3 is out of range (1 .. 2, the model's load cases)"},
        {AnalysisDispControl,
         [](Settings& s, Model& m) {
             s.DcLoadCase = 1;
             m.LoadCaseNames.clear();
         },
         "DcLoadCase=1 is out of range: the model has no load cases"},
        {AnalysisLoadControl, [](Settings& s, Model&) { s.LcSteps = 0; },
         "LcSteps=0 is out of range (1 .. 100000)"},
        // Displacement control: joint, direction, steps.
        {AnalysisDispControl, [](Settings& s, Model&) { s.DcNode = 5; }, ""},
        {AnalysisDispControl, [](Settings& s, Model&) { s.DcNode = 9999; },
         "DcNode=9999 is out of range (0 .. 5, the model's joints)"},
        {AnalysisPushover, [](Settings& s, Model&) { s.DcDof = 17; },
         "DcDof=17 is out of range (1 .. 6)"},
        {AnalysisPushover, [](Settings& s, Model&) { s.DcSteps = -3; },
         "DcSteps=-3 is out of range (1 .. 100000)"},
        // Values that the procedure does not read may hold anything.
        {AnalysisLoadControl,
         [](Settings& s, Model&) {
             s.DcNode = 9999, s.DcDof = 17, s.DcSteps = -3, s.DcLoadCase = 0, s.ModalNum = -1;
         },
         ""},
        {AnalysisDispControl, [](Settings& s, Model&) { s.LcLoadCase = 9, s.LcSteps = 0; }, ""},
        {AnalysisModal, [](Settings& s, Model&) { s.LcLoadCase = 9, s.DcNode = 0; }, ""},
        {AnalysisTimeHistory, [](Settings& s, Model&) { s.LcLoadCase = 0, s.DcLoadCase = 0; }, ""},
        {AnalysisMultipleSupport, [](Settings& s, Model&) { s.LcSteps = 0, s.DcDof = 9; }, ""},
        {AnalysisNone, [](Settings& s, Model&) { s.LcLoadCase = 9, s.ModalNum = 0; }, ""},
        // Modes: for the modal procedure and for the mode-shape recorders.
        {AnalysisModal, [](Settings& s, Model&) { s.ModalNum = 0; }, ""},  // periods only
        {AnalysisLoadControl,
         [](Settings& s, Model&) {
             s.ModalNum = -1;
             s.RecModalShape = true;
         },
         "ModalNum=-1 is out of range (0 .. 1000)"},
        // The procedure itself.
        {9, [](Settings&, Model&) {}, "AnalysisType=9 is out of range (1 .. 7)"},
        {-1, [](Settings&, Model&) {}, "AnalysisType=-1 is out of range (1 .. 7)"},
        // Whatever the procedure: the integration points, and the bar material
        // while a section places bars.
        {AnalysisModal, [](Settings& s, Model&) { s.NumIntgrPts = 1; },
         "NumIntgrPts=1 is out of range (2 .. 10)"},
        {AnalysisNone, [](Settings& s, Model&) { s.NumIntgrPts = 11; },
         "NumIntgrPts=11 is out of range (2 .. 10)"},
        {AnalysisModal, [](Settings& s, Model&) { s.RebarMatNum = 2; }, ""},
        {AnalysisModal, [](Settings& s, Model&) { s.RebarMatNum = 3; },
         "RebarMatNum=3 is out of range (0 .. 2, the model's materials)"},
        {AnalysisModal,
         [](Settings& s, Model& m) {
             s.RebarMatNum = 3;
             m.FrameSections[1].ElemType = ElemElasticBeamColumn;
         },
         ""},
        {AnalysisModal,
         [](Settings& s, Model& m) {
             s.RebarMatNum = 3;
             m.FrameSections[1].Shape = ShapeI;  // steel: no bars
         },
         ""},
        // What only the drawing reads is not the script's business.
        {AnalysisLoadControl, [](Settings& s, Model&) { s.ShowLoadCase = 99; }, ""},
    };
    for (const Case& c : cases) {
        Model m = SmallModel();
        Settings s;
        s.AnalysisType = c.Procedure;
        c.Change(s, m);
        EXPECT_EQ(ErrorOf([&] { CheckSettings(s, m); }), c.Error)
            << "procedure " << c.Procedure << ", expected: " << c.Error;
    }
}

TEST(CheckViewSettings, LoadCaseFrameAndScaleAgainstTheModel)
{
    const struct {
        void (*Change)(Settings&, ViewState&);
        const char* Error;
    } cases[] = {
        {[](Settings& s, ViewState&) { s.ShowLoadCase = 2; }, ""},
        {[](Settings& s, ViewState&) { s.ShowLoadCase = 3; },
         "ShowLoadCase=3 is out of range (0 .. 2, the model's load cases)"},
        {[](Settings& s, ViewState&) { s.ShowLoadType = 3; },
         "ShowLoadType=3 is out of range (0 .. 2)"},
        {[](Settings&, ViewState& v) { v.SelectedFrame = 2; }, ""},
        {[](Settings&, ViewState& v) { v.SelectedFrame = 3; },
         "SelectedFrame=3 is out of range (0 .. 2, the model's frames)"},
        {[](Settings&, ViewState& v) { v.ViewScale = 0; },
         "ViewScale=0 is out of range (greater than 0)"},
        // The script's settings are not the drawing's business.
        {[](Settings& s, ViewState&) {
             s.AnalysisType = AnalysisDispControl;
             s.DcNode = 9999;
         },
         ""},
    };
    for (const auto& c : cases) {
        const Model m = SmallModel();
        Settings s;
        ViewState v;
        c.Change(s, v);
        EXPECT_EQ(ErrorOf([&] { CheckViewSettings(s, v, m); }), c.Error);
    }
}

}  // namespace
}  // namespace kelvo
