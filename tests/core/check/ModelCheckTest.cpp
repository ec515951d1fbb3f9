#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/check/ModelCheck.h"
#include "core/s2k/OpenModel.h"

namespace kelvo {
namespace {

using Messages = std::vector<std::string>;

const std::string kSource = KELVO_SOURCE_DIR;

// Either file format, as the window and the command line open it.
Model Load(const std::string& relative)
{
    return ReadModelFile(kSource + "/" + relative).Model;
}

// Each fixture holds one fault (or none) and the check says it in the
// engineer's words; a change made after the import stands for what a file
// cannot say (a frame without a section).
TEST(ModelCheck, EachFixtureGetsItsMessage)
{
    const std::string dir = "tests/data/check/";
    const struct Case {
        const char* Name;
        std::string File;
        std::function<void(Model&, Settings&)> Change;
        Messages Errors, Warnings;
    } cases[] = {
        {"floating joint",
         dir + "floating_joint.s2k",
         nullptr,
         {"1 joint belongs to no element and no support holds it: 3 (UX UY UZ RX RY RZ)"},
         {}},
        {"truss-only joint",
         dir + "truss_joint.s2k",
         nullptr,
         {"1 joint has a rotation no element holds: 3 (RX RY RZ)"},
         {}},
        {"truss-only joint in a model of translations",
         dir + "truss_joint_translations.s2k",
         nullptr,
         {},
         {}},
        // Bricks take joints of translations only: their corners have no
        // rotation to hold, and a joint they leave out lacks only those three.
        {"solids", "examples/prism.s2k", nullptr, {}, {}},
        {"a joint beside the solids",
         "examples/prism.s2k",
         [](Model& m, Settings&) { m.Joints.push_back(m.Joints[20]); },
         {"1 joint belongs to no element and no support holds it: 21 (UX UY UZ)"},
         {}},
        // Held only by the vertical tie and a support in Z, the pin slides
        // across freely.
        {"a truss-only joint held along one line",
         dir + "truss_joint.s2k",
         [](Model& m, Settings&) { m.Joints[3].Restraint = {0, 0, 0, 1, 0, 0, 0}; },
         {"1 joint has translations and rotations no element holds: 3 (UX UY RX RY RZ)"},
         {}},
        {"the same in a model of translations",
         dir + "truss_joint_translations.s2k",
         [](Model& m, Settings&) { m.Joints[3].Restraint = {0, 0, 0, 1, 0, 0, 0}; },
         {"1 joint has a translation no element holds: 3 (UX UY)"},
         {}},
        {"no support in one direction",
         dir + "no_support_x.s2k",
         nullptr,
         {"nothing holds the model in UX: no support acts along global X"},
         {}},
        {"zero-length frame",
         dir + "zero_length_frame.s2k",
         nullptr,
         {"frame 3 (section EBEAM): its two ends stand at one place in the script, which "
          "cannot hold an element of zero length"},
         {}},
        {"a spring at a cantilever's tip", dir + "spring_tip.s2k", nullptr, {}, {}},
        // As a truss, the cantilever swings about its root and spins with the
        // spring about its own axis: the spring's rotations reach nothing.
        {"a spring at a truss's tip",
         dir + "spring_tip.s2k",
         [](Model& m, Settings&) { m.FrameSections[1].ElemType = ElemTruss; },
         {"2 joints have a rotation no element holds: 2 (RX RY RZ), 3 (RX RY RZ)",
          "nothing holds the model against turning about X, Y and Z (RX RY RZ): its supports "
          "(joint 1) leave it free to turn"},
         {}},
        {"members without stiffness",
         dir + "no_stiffness.s2k",
         nullptr,
         {"1 frame section has no stiffness, so its members hold nothing: EODD (no area)",
          "1 material has no stiffness (its modulus must be above 0): SOFT (E = 0)"},
         {}},
        {"a part without support",
         dir + "two_parts.s2k",
         nullptr,
         {"the part of the model made of joints 3, 4 has no support: nothing holds it in place"},
         {}},
        {"harmless findings",
         dir + "warnings.s2k",
         nullptr,
         {},
         {"1 joint belongs to no element; only a support holds it: 3",
          "1 element joins the same joints as another, which doubles its stiffness: frame 2 "
          "(as frame 1)"}},
        // Every repeat named, in the frames' order, against the first frame
        // on those joints whichever way round it runs.
        {"three repeats of one member",
         dir + "warnings.s2k",
         [](Model& m, Settings&) {
             m.Frames.push_back(m.Frames[2]);
             m.Frames.push_back(m.Frames[1]);
         },
         {},
         {"1 joint belongs to no element; only a support holds it: 3",
          "3 elements join the same joints as another, which doubles its stiffness: frame 2 "
          "(as frame 1), frame 3 (as frame 1), frame 4 (as frame 1)"}},
        // Joint ties of the table format: a rigid one holds the joint it
        // ties as the master is held, an equal one only in its directions.
        {"a joint tied rigidly to the tip",
         dir + "floating_joint.s2k",
         [](Model& m, Settings&) {
             m.Ties.push_back({2, 1, {0, 1, 1, 1, 1, 1, 1}, {3}});
         },
         {},
         {}},
        {"a joint tied to the tip in its translations",
         dir + "floating_joint.s2k",
         [](Model& m, Settings&) {
             m.Ties.push_back({2, 0, {0, 1, 1, 1, 0, 0, 0}, {3}});
         },
         {"1 joint has a rotation no element holds: 3 (RX RY RZ)"},
         {}},
        {"frame without a section",
         dir + "floating_joint.s2k",
         [](Model& m, Settings&) { m.Frames[1].SecNum = 0; },
         {"1 frame has no section, so the script has no element for it: 1",
          "2 joints belong to no element and no support holds them: 2 (UX UY UZ RX RY RZ), 3 "
          "(UX UY UZ RX RY RZ)"},
         {"1 joint belongs to no element; only a support holds it: 1"}},
        {"frame on a missing joint",
         dir + "warnings.s2k",
         [](Model& m, Settings&) { m.Frames[2].NodeJ = 7; },
         {"1 frame end stands on a joint the model does not have: frame 2 (joint 7)"},
         {"1 joint belongs to no element; only a support holds it: 3"}},
        // Sections given by their numbers: one without inertia about an
        // axis holds nothing in space, but a plane frame bends its members
        // about one axis only.
        {"a section with one inertia only, in space",
         dir + "warnings.s2k",
         [](Model& m, Settings&) { m.FrameSections[1].Given = {true, 160000, 0, 2.1e9, 0, 0, 0}; },
         {"1 frame section has no stiffness, so its members hold nothing: EBEAM (no moment "
          "of inertia about one of its axes)"},
         {"1 joint belongs to no element; only a support holds it: 3",
          "1 element joins the same joints as another, which doubles its stiffness: frame 2 "
          "(as frame 1)"}},
        {"the same in a plane frame",
         dir + "warnings.s2k",
         [](Model& m, Settings&) {
             m.FrameSections[1].Given = {true, 160000, 0, 2.1e9, 0, 0, 0};
             m.ActiveDofs = 0b010101;  // UX UZ RY
         },
         {},
         {"1 joint belongs to no element; only a support holds it: 3",
          "1 element joins the same joints as another, which doubles its stiffness: frame 2 "
          "(as frame 1)"}},
        {"section without a material",
         "tests/validation/models/portal_plane.s2k",
         [](Model& m, Settings&) { m.FrameSections[2].MatNum = 0; },
         {"1 section has no material: section EBEAM"},
         {}},
        {"plane frame on pins", "tests/validation/models/portal_plane.s2k", nullptr, {}, {}},
        {"a load across the plane frame",
         "tests/validation/models/portal_plane.s2k",
         [](Model& m, Settings&) { m.Loads[1].Force.UY = 500; },
         {},
         {"1 joint load acts in a direction the model leaves out (DOF= of its SYSTEM table), "
          "where the fix takes it: joint 3 in LATERAL (UY)"}},
        {"the same frame in space",
         "tests/validation/models/portal_plane.s2k",
         [](Model& m, Settings&) { m.ActiveDofs = 0x3F; },
         {"nothing holds the model in UY: no support acts along global Y",
          "nothing holds the model against turning about X and Z (RX RZ): its supports (joints "
          "1, 2) leave it free to turn"},
         {}},
        {"a setting the model cannot take",
         "tests/validation/models/portal_plane.s2k",
         [](Model&, Settings& s) {
             s.AnalysisType = AnalysisDispControl;
             s.DcNode = 99;
         },
         {"DcNode=99 is out of range (0 .. 4, the model's joints)"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model m = Load(c.File);
        Settings settings;
        if (c.Change) c.Change(m, settings);
        const ModelCheckResult result = CheckModel(m, settings);
        EXPECT_EQ(result.Errors, c.Errors);
        EXPECT_EQ(result.Warnings, c.Warnings);
        EXPECT_EQ(result.Passed(), c.Errors.empty());
    }
}

// A false alarm blocks a good model: every example and every validation
// model, which the real solver runs, passes.
TEST(ModelCheck, ModelsTheSolverRunsPass)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const char* folder : {"examples", "tests/validation/models", "tests/data/results"})
        for (const auto& entry : fs::directory_iterator(kSource + "/" + folder))
            if (entry.path().extension() == ".s2k")
                files.push_back(fs::relative(entry.path(), kSource).string());
    ASSERT_GE(files.size(), 20u);
    for (const std::string& file : files) {
        const Model m = Load(file);
        // Models without load cases are run for their periods.
        Settings settings;
        if (m.LoadCaseCount() == 0) settings.AnalysisType = AnalysisModal;
        const ModelCheckResult result = CheckModel(m, settings);
        EXPECT_EQ(result.Errors, Messages{}) << file;
    }
}

// Long lists name the first few joints and count the rest.
TEST(ModelCheck, LongListsNameTheFirstFew)
{
    Model m = Load("tests/data/check/floating_joint.s2k");
    const Joint far = m.Joints[3];
    for (int k = 0; k < 11; ++k) m.Joints.push_back(far);
    const ModelCheckResult result = CheckModel(m, Settings{});
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_EQ(result.Errors[0],
              "12 joints belong to no element and no support holds them: 3 (UX UY UZ RX RY RZ), "
              "4 (UX UY UZ RX RY RZ), 5 (UX UY UZ RX RY RZ), ... and 9 more");
}

TEST(ModelCheck, ReportAndRefusalText)
{
    ModelCheckResult result;
    result.Errors = {"a", "b"};
    result.Warnings = {"c"};
    EXPECT_EQ(CheckReportLines(result), (Messages{"error: a", "error: b", "warning: c"}));
    EXPECT_EQ(CheckRefusal(result), "the model cannot be solved:\n  a\n  b");
}

}  // namespace
}  // namespace kelvo
