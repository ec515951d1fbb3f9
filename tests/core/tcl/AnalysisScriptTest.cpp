#include <gtest/gtest.h>

#include "ScriptTestModel.h"
#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;

Load JointForce(std::int32_t caseNum, std::int32_t joint, ForceValues values)
{
    Load l;
    l.LoadType = LoadForce;
    l.Case = caseNum;
    l.Target = joint;
    l.Force = values;
    return l;
}

// Five joints, one diaphragm on joints 3 to 5 with masses, two load cases.
Model LoadedModel()
{
    Model m = test::JointsAlongX(5);
    for (std::int32_t i = 3; i <= 5; ++i) At(m.Joints, i).Mass = {2, 2, 0};
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({3, 4, 5});
    const std::int32_t dead = test::AddLoadCase(m, "DEAD");
    const std::int32_t live = test::AddLoadCase(m, "LIVE");
    test::AddLoad(m, JointForce(dead, 5, {0, 0, -10, 0, 0, 0}));
    test::AddLoad(m, JointForce(live, 4, {7, 0, 0, 0, 0, 0}));
    test::AddLoad(m, JointForce(dead, 3, {0, 0, -2.5, 0, 0, 0}));
    test::AddLoad(m, JointForce(live, 2, {0, -1, 0, 0, 0, 0}));
    return m;
}

// The commands chosen for a small elastic model.
const Lines kSystem = {"# solver commands, auto: 5 joints, every element elastic",
                       "constraints Transformation", "numberer RCM", "system BandGeneral"};
const Lines kStatic = {"puts \"analysis\"",
                       kSystem[0],
                       kSystem[1],
                       kSystem[2],
                       kSystem[3],
                       "test EnergyIncr 1.0e-6 200",
                       "algorithm Linear -factorOnce"};

Lines Concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(AnalysisScript, SingleLoadControl)
{
    Model m = LoadedModel();
    const Lines dead = {"## Load Case = DEAD", "pattern Plain 1 Linear {", "load 5 0 0 -10 0 0 0",
                        "load 3 0 0 -2.5 0 0 0", "}"};
    EXPECT_EQ(
        After(test::Generate(m), "puts \"loading\""),
        Concat({dead, kStatic, {"integrator LoadControl 0.01", "analysis Static", "analyze 100"}}));
}

TEST(AnalysisScript, GravityThenPushover)
{
    Model m = LoadedModel();
    Settings s;
    s.RecNodeRot = s.RecReaction = false;
    s.AnalysisType = AnalysisPushover;
    s.LcFactor = 0.5;
    s.LcSteps = 4;
    s.DcLoadCase = 2;
    s.DcNode = 5;
    s.DcDof = 2;
    s.DcDisp = -0.05;
    s.DcSteps = 30;
    const Lines live = {"## Load Case = LIVE", "pattern Plain 2 Linear {", "load 4 7 0 0 0 0 0",
                        "load 2 0 -1 0 0 0 0", "}"};
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(
        After(lines, "analyze 4"),
        Concat({{"loadConst -time 0.0", "puts \"pushover\""},
                live,
                kStatic,
                {"integrator DisplacementControl 5 2 -0.05", "analysis Static", "analyze 30"}}));
    EXPECT_TRUE(test::Has(lines, "integrator LoadControl 0.125"));
    const Lines gravity = After(lines, "puts \"recorder\"", "puts \"analysis\"");
    ASSERT_EQ(gravity.size(), 7u);
    EXPECT_EQ(gravity[1], "puts \"gravity\"");
    EXPECT_EQ(gravity[2], "## Load Case = DEAD");

    // Gravity and push of one load case are two patterns of their own.
    s.LcLoadCase = 2;
    const Lines same = test::Generate(m, s);
    EXPECT_EQ(std::count(same.begin(), same.end(), "## Load Case = LIVE"), 2);
    EXPECT_EQ(std::count(same.begin(), same.end(), "pattern Plain 1 Linear {"), 1);
    EXPECT_EQ(std::count(same.begin(), same.end(), "pattern Plain 2 Linear {"), 1);

    // DEAD pushed again along Y, where it has no load: the push could not
    // move the joint, and the solver would stop at its first step.
    s.LcLoadCase = s.DcLoadCase = 1;
    EXPECT_EQ(test::GenerateError(m, s),
              "DcLoadCase=1 is the gravity case (DEAD) again, and it loads nothing along "
              "DcDof=2: the push cannot move the control joint; choose a lateral load case");
    // What surely has nothing along the push: joint forces without that
    // component, span loads along other global axes, self-weight off Z.
    const struct {
        int Dof;
        void (*Change)(Model&);
        bool Refused;
    } cases[] = {
        {2, [](Model&) {}, true},
        {1, [](Model&) {}, true},
        {1, [](Model& m) { m.Loads[1].Force.UX = 0.5; }, false},
        {6, [](Model& m) { m.Loads[3].Force.RZ = 2; }, false},
        {1,
         [](Model& m) {
             m.LoadCaseSelfWeight = {1, 0};
         },
         true},
        {6,
         [](Model& m) {
             m.LoadCaseSelfWeight = {1, 0};
         },
         false},
    };
    for (const auto& c : cases) {
        Model loaded = LoadedModel();
        c.Change(loaded);
        Settings push = s;
        push.DcDof = c.Dof;
        const std::string error = test::GenerateError(loaded, push);
        EXPECT_EQ(error.starts_with("DcLoadCase=1 is the gravity case"), c.Refused)
            << c.Dof << ": " << error;
    }
}

TEST(AnalysisScript, DisplacementControlMovesAFreeNodeOrIsAnError)
{
    Model m = LoadedModel();  // joints 3 and 4 tied to master 5, all on the X axis
    m.Joints[1].Restraint = {0, 1, 0, 0, 0, 0, 0};
    m.Joints[4].Y = 500;
    // Joint 2 stands on joint 1 at the end of a spring, their translations tied.
    const std::int32_t mat = test::AddMaterial(m, "X", 25000, 0.2);
    const std::int32_t spring = test::AddSection(m, "R1", ElemZeroLengthSpring, mat);
    m.Frames[test::AddFrame(m, 2, 1, spring)].ReleaseEnd = ReleaseJ;
    const std::string tied =
        " is tied to a rigid diaphragm, and the solver cannot control a tied joint's DcDof=";
    const std::string kApart =
        "DcNode=4 moves with its rigid diaphragm: displacement control moves the diaphragm's "
        "master node 5, which stands elsewhere and moves apart from the joint as the floor "
        "turns";
    const struct {
        std::int32_t Node, Dof;
        std::string Integrator;  // or the error
        std::string Warning;
    } cases[] = {
        {1, 1,
         "DcNode=1 is held in DcDof=1 by a support or a diaphragm: displacement control "
         "cannot move it",
         ""},
        {1, 2, "integrator DisplacementControl 1 2 0.1", ""},
        {5, 3,
         "DcNode=5 is held in DcDof=3 by a support or a diaphragm: displacement control "
         "cannot move it",
         ""},
        {5, 1, "integrator DisplacementControl 5 1 0.1", ""},
        // A tied joint hands its in-plane control to the master.
        {3, 1, "integrator DisplacementControl 5 1 0.1", ""},
        {3, 6, "integrator DisplacementControl 5 6 0.1", ""},
        {3, 3, "DcNode=3" + tied + "3", ""},
        {2, 2, "integrator DisplacementControl 1 2 0.1", ""},
        {2, 4,
         "DcNode=2 is tied to joint 1 by a zero-length spring, and the solver cannot control a "
         "tied joint's DcDof=4",
         ""},
        // Joint 4 stands beside the master in Y, joint 3 in X only: a warning
        // where the floor's turn moves the two apart.
        {4, 1, "integrator DisplacementControl 5 1 0.1", kApart},
        {4, 2, "integrator DisplacementControl 5 2 0.1", kApart},
        {3, 2, "integrator DisplacementControl 5 2 0.1",
         "DcNode=3 moves with its rigid diaphragm: displacement control moves the diaphragm's "
         "master node 5, which stands elsewhere and moves apart from the joint as the floor "
         "turns"},
    };
    for (const auto& c : cases) {
        for (const std::int32_t type : {AnalysisDispControl, AnalysisPushover}) {
            Settings s;
            s.AnalysisType = type;
            s.DcLoadCase = 2;  // LIVE pushes in the plan, DEAD only down
            s.DcNode = c.Node;
            s.DcDof = c.Dof;
            if (!c.Integrator.starts_with("integrator")) {
                EXPECT_EQ(test::GenerateError(m, s), c.Integrator) << c.Node << " " << c.Dof;
                continue;
            }
            Lines lines;
            const Lines warnings = GenerateScript(m, s, lines);
            EXPECT_TRUE(test::Has(lines, c.Integrator)) << c.Node << " " << c.Dof;
            EXPECT_EQ(warnings, c.Warning.empty() ? Lines{} : Lines{c.Warning})
                << c.Node << " " << c.Dof;
        }
    }
}

TEST(AnalysisScript, ModalAsksForNoMoreModesThanTheMassesGive)
{
    Model m = LoadedModel();
    m.Joints[1].Mass = {1, 1, 1};  // three more outside the diaphragm
    Settings s;
    s.RecNodeRot = s.RecReaction = false;
    s.AnalysisType = AnalysisModal;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"recorder\""),
              (Lines{"recorder Node -file node0.out -time -nodeRange 1 5 -dof 1 2 3 disp",
                     kSystem[0], kSystem[1], kSystem[2], kSystem[3], "set numModes 6",
                     "set lambda [eigen -fullGenLapack  $numModes]", "set period \"Periods.txt\"",
                     "set Periods [open $period \"w\"]", "puts $Periods \" $lambda\"",
                     "close $Periods", "record"}));
    s.ModalNum = 4;
    EXPECT_TRUE(test::Has(test::Generate(m, s), "set numModes 4"));
}

TEST(AnalysisScript, LargeModelsUseArnoldi)
{
    // 400 joints outside any diaphragm, each with two masses: 800 dynamic DOFs.
    Model m = test::JointsAlongX(400);
    for (std::size_t i = 1; i <= 400; ++i) m.Joints[i].Mass = {1, 1, 0};
    Settings s;
    s.AnalysisType = AnalysisModal;
    Lines lines = test::Generate(m, s);
    EXPECT_TRUE(test::Has(lines, "set numModes 12"));
    EXPECT_TRUE(test::Has(lines, "set lambda [eigen -genBandArpack  $numModes]"));
    EXPECT_TRUE(test::Has(lines, "system UmfPack"));
    s.AnalysisType = AnalysisTimeHistory;
    EXPECT_TRUE(
        test::Has(test::Generate(m, s), "set lambdaN [eigen -genBandArpack [expr $nEigenJ]];"));

    // With 12 dynamic DOFs, as many as the modes, only the dense solver
    // answers.
    for (std::size_t i = 7; i <= 400; ++i) m.Joints[i].Mass = {};
    s.AnalysisType = AnalysisModal;
    EXPECT_TRUE(test::Has(test::Generate(m, s), "set lambda [eigen -fullGenLapack  $numModes]"));
}

TEST(AnalysisScript, DynamicProceduresStartWithRayleighDamping)
{
    Model m = LoadedModel();
    Settings s;
    s.RecNodeRot = s.RecReaction = false;
    for (const std::int32_t type : {AnalysisTimeHistory, AnalysisMultipleSupport}) {
        s.AnalysisType = type;
        const Lines tail =
            After(test::Generate(m, s),
                  "recorder Node -file node0.out -time -nodeRange 1 5 -dof 1 2 3 disp");
        ASSERT_GE(tail.size(), 18u);
        EXPECT_EQ(tail[0], " ");
        EXPECT_EQ(Lines(tail.begin() + 4, tail.begin() + 8), kSystem);
        EXPECT_EQ(tail[8], "set lambdaN [eigen -fullGenLapack [expr $nEigenJ]];");
        EXPECT_EQ(tail[16], "  ");
        EXPECT_EQ(tail[17], type == AnalysisTimeHistory ? "set IDloadTag 1001;"
                                                        : "set iGMfile \"DM1X.txt\"; ");
        // The transient analysis factorises the elastic model once.
        EXPECT_EQ(After(tail, "test EnergyIncr 1.0e-4 200").front(),
                  "algorithm Linear -factorOnce");
    }
    s.AnalysisType = AnalysisGravityTimeHistory;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "analyze 100", "set xDamp 0.05;"),
              (Lines{"loadConst -time 0.0", "wipeAnalysis", " "}));
    EXPECT_EQ(lines.back(), "analyze 1000 0.02");
}

// The time history's steps, damping and ground motion come from the
// settings; their defaults write what the script always had.
TEST(AnalysisScript, TimeHistoryTakesItsStepsDampingAndRecordFromTheSettings)
{
    Model m = LoadedModel();  // three dynamic degrees of freedom on the floor
    Settings s;
    s.AnalysisType = AnalysisTimeHistory;
    s.ThSteps = 500;
    s.ThDt = 0.01;
    s.DampRatio = 0.03;
    s.DampModeI = 2;
    s.DampModeJ = 3;
    s.GmFile = "C:\\records\\kobe.txt";  // Tcl reads forward slashes on Windows too
    s.GmDt = 0.005;
    s.GmDirection = 2;
    s.GmFactor = 9810;
    const Lines lines = test::Generate(m, s);
    for (const char* line : {"set xDamp 0.03;", "set nEigenI 2;", "set nEigenJ 3;",
                             "set lambdaN [eigen -fullGenLapack [expr $nEigenJ]];",
                             "set iGMfile \"C:/records/kobe.txt\";", "set iGMdirection \"2\"; ",
                             "set iGMfact \"9810\";  ", "set dt 0.005;   "})
        EXPECT_TRUE(test::Has(lines, line)) << line;
    EXPECT_EQ(lines.back(), "analyze 500 0.01");
    EXPECT_EQ(PlanRecording(m, s).Steps, 500);
    s.AnalysisType = AnalysisGravityTimeHistory;
    EXPECT_EQ(PlanRecording(m, s).Steps, 100 + 500);

    s.AnalysisType = AnalysisMultipleSupport;
    const Lines multi = test::Generate(m, s);
    EXPECT_TRUE(test::Has(multi, "set dt 0.005;"));
    EXPECT_TRUE(test::Has(multi, "set dt 0.005; "));
    EXPECT_EQ(multi.back(), "analyze 500 0.01 ");
    EXPECT_EQ(PlanRecording(m, s).Steps, 500);
}

TEST(AnalysisScript, TimeHistorySettingsThatCannotWorkAreErrors)
{
    const std::string kQuoting =
        ": the script cannot carry a path with blanks or any of \" { } [ ] $ ;";
    const struct {
        std::int32_t Type;
        void (*Change)(Settings&);
        std::string Message;  // "" for none
    } cases[] = {
        {5, [](Settings& s) { s.DampModeJ = 1; },
         "DampModeJ=1 must be above DampModeI=1: Rayleigh damping needs two modes"},
        {7, [](Settings& s) { s.DampModeI = 3; },
         "DampModeJ=2 must be above DampModeI=3: Rayleigh damping needs two modes"},
        {1, [](Settings& s) { s.DampModeJ = 1; }, ""},  // no damping in a static analysis
        {5, [](Settings& s) { s.DampModeJ = 4; },
         "Rayleigh damping needs joint masses on at least 4 dynamic degrees of freedom; the "
         "model has 3"},
        {5, [](Settings& s) { s.GmFile = "records/kobe.txt"; },
         "GmFile=records/kobe.txt: give the full path of the record (or GMX.txt, the file "
         "beside the model)"},
        {6, [](Settings& s) { s.GmFile = "/my records/kobe.txt"; },
         "GmFile=/my records/kobe.txt" + kQuoting},
        {5, [](Settings& s) { s.GmFile = "/records/$kobe.txt"; },
         "GmFile=/records/$kobe.txt" + kQuoting},
        {5, [](Settings& s) { s.GmFile = ""; }, "GmFile=: no file given"},
        // The multiple-support excitation reads DM1X.txt, not GmFile.
        {7, [](Settings& s) { s.GmFile = "relative.txt"; }, ""},
        {5, [](Settings& s) { s.ThDt = 0; }, "ThDt=0 is out of range (greater than 0)"},
        {5, [](Settings& s) { s.GmDt = -0.01; }, "GmDt=-0.01 is out of range (greater than 0)"},
        {6, [](Settings& s) { s.DampRatio = 1.5; }, "DampRatio=1.5 is out of range (0 .. 1)"},
        {7, [](Settings& s) { s.ThSteps = 0; }, "ThSteps=0 is out of range (1 .. 100000)"},
        {5, [](Settings& s) { s.GmDirection = 4; }, "GmDirection=4 is out of range (1 .. 3)"},
    };
    for (const auto& c : cases) {
        const Model m = LoadedModel();
        Settings s;
        s.AnalysisType = c.Type;
        c.Change(s);
        if (c.Message.empty()) {
            Lines lines;
            EXPECT_NO_THROW(GenerateScript(m, s, lines)) << c.Type;
            EXPECT_NO_THROW(CheckAnalysisSettings(s, m)) << c.Type;
            continue;
        }
        EXPECT_EQ(test::GenerateError(m, s), c.Message) << c.Type;
        // The window's check refuses what the generator refuses.
        try {
            CheckAnalysisSettings(s, m);
            ADD_FAILURE() << c.Message;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

// The script for OpenSeesSP is the sequential one but for the head line
// that says how to run it, the solver comment, the system and the eigen
// solver: process 0 runs it as it stands and the model is split at the
// first analyze or eigen. A later stage keeps the solver commands (a second
// set hangs it); a time history sets up its transient analysis before the
// damping's eigen, and one after the gravity steps, which hung it, is
// refused.
TEST(AnalysisScript, OpenSeesSPScriptDiffersOnlyInTheSolverCommands)
{
    Model m = LoadedModel();
    m.Joints[1].Mass = {1, 1, 1};  // 9 dynamic degrees of freedom
    for (std::int32_t type = AnalysisLoadControl; type <= AnalysisMultipleSupport; ++type) {
        Settings s;
        s.AnalysisType = type;
        s.DcNode = 2;
        s.DcLoadCase = 2;  // LIVE pushes along X, the direction displacement control moves
        s.ModalNum = 4;
        s.RecModalShape = true;
        const Lines sequential = test::Generate(m, s);
        s.Processes = 2;
        if (type == AnalysisGravityTimeHistory) {
            EXPECT_EQ(test::GenerateError(m, s),
                      "AnalysisType=6: a time history after the gravity steps hangs OpenSeesSP "
                      "on several processes; run it on one process (Processes=0), or the time "
                      "history alone (AnalysisType=5)");
            continue;
        }
        if (type == AnalysisTimeHistory || type == AnalysisMultipleSupport) {
            // The whole transient analysis before the eigen that splits the
            // model, the ground motion after the damping, then the steps.
            const Lines parallel = test::Generate(m, s);
            Lines setUp = After(parallel, "set nEigenJ 2;",
                                "set lambdaN [eigen -genBandArpack [expr $nEigenJ]];");
            // The supports' motions name joints that only one process holds
            // once the model is split: that pattern comes first.
            const std::size_t motions = type == AnalysisMultipleSupport ? 21 : 0;
            if (motions > 0) {
                ASSERT_GE(setUp.size(), motions);
                EXPECT_EQ(setUp.front(), "set iGMfile \"DM1X.txt\"; ");
                EXPECT_EQ(setUp[motions - 2], " }");
                setUp.erase(setUp.begin(), setUp.begin() + std::ptrdiff_t(motions));
            }
            EXPECT_EQ(setUp, (Lines{kSystem[0] + "; OpenSeesSP on 2 processes", kSystem[1],
                                    kSystem[2], "system Mumps", "test EnergyIncr 1.0e-4 200",
                                    "algorithm Linear -factorOnce",
                                    type == AnalysisTimeHistory ? "integrator Newmark 0.5 0.25 "
                                                                : "integrator Newmark 0.5 0.25",
                                    "analysis Transient"}))
                << type;
            EXPECT_EQ(std::count(parallel.begin(), parallel.end(), "system Mumps"), 1) << type;
            EXPECT_EQ(
                After(parallel, "rayleigh $alphaM 0.0 0.0 $betaKcomm  ").size(),
                After(sequential, "rayleigh $alphaM 0.0 0.0 $betaKcomm  ").size() - 7 - motions)
                << type;
            EXPECT_EQ(parallel[parallel.size() - 2],
                      "# OpenSeesSP keeps the transient analysis above");
            EXPECT_EQ(parallel.back(), sequential.back());
            continue;
        }
        const Lines parallel = test::Generate(m, s);
        EXPECT_EQ(parallel.front(), "# for OpenSeesSP: mpirun -np 2 OpenSeesSP this-script.tcl");
        // The pushover's second stage: one comment for the four solver lines.
        const std::size_t kept = type == AnalysisPushover ? 3 : 0;
        ASSERT_EQ(parallel.size(), sequential.size() + 1 - kept) << type;
        std::size_t p = 1;
        bool systemSeen = false;
        for (std::size_t i = 0; i < sequential.size(); ++i, ++p) {
            const std::string& seq = sequential[i];
            const std::string& par = parallel[p];
            if (seq.starts_with("# solver commands") && systemSeen) {
                EXPECT_EQ(par, "# OpenSeesSP keeps the solver commands above") << type;
                i += 3;  // constraints, numberer, system
                continue;
            }
            if (seq == par) continue;
            if (seq == "system BandGeneral") {
                EXPECT_EQ(par, "system Mumps");
                systemSeen = true;
            } else if (seq.starts_with("# solver commands")) {
                EXPECT_EQ(par, seq + "; OpenSeesSP on 2 processes");
            } else {
                std::string arnoldi = seq;
                const std::size_t at = arnoldi.find("-fullGenLapack");
                ASSERT_NE(at, std::string::npos) << type << ": " << seq << " became " << par;
                arnoldi.replace(at, 14, "-genBandArpack");
                EXPECT_EQ(par, arnoldi) << type;
            }
        }
        EXPECT_EQ(p, parallel.size()) << type;
        EXPECT_EQ(std::count(parallel.begin(), parallel.end(), "system Mumps"), 1) << type;
        for (const std::string& line : parallel) {
            EXPECT_EQ(line.find("fullGenLapack"), std::string::npos) << type;
            EXPECT_EQ(line.find("nodeEigenvector"), std::string::npos) << type;
        }
    }
}

// Without a control joint set, displacement control moves the highest joint
// that is free in its direction, never a support.
TEST(AnalysisScript, ControlJointDefaultsToAFreeJointAtTheTop)
{
    Model m = test::JointsAlongX(5);
    const double z[] = {0, 3000, 6000, 6000, 6000};
    for (std::int32_t i = 1; i <= 5; ++i) At(m.Joints, i).Z = z[i - 1];
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    m.Joints[3].Restraint = {0, 1, 1, 1, 0, 0, 0};  // a support at the top
    test::AddLoad(m, JointForce(test::AddLoadCase(m, "PUSH"), 4, {1, 0, 0, 0, 0, 0}));
    const struct {
        int Dof;
        std::int32_t Joint;
    } cases[] = {{1, 4}, {3, 4}, {5, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(TopFreeJoint(m, c.Dof), c.Joint) << c.Dof;
        Settings s;
        s.AnalysisType = AnalysisDispControl;
        s.DcDof = c.Dof;
        EXPECT_TRUE(test::Has(test::Generate(m, s), "integrator DisplacementControl " +
                                                        std::to_string(c.Joint) + " " +
                                                        std::to_string(c.Dof) + " 0.1"))
            << c.Dof;
    }
    // At one height, a joint whose diaphragm master stands elsewhere in the
    // pushed direction comes after one on the master's line.
    m.Joints[3].Restraint = {};
    m.Joints[5].Y = 1000;
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({3, 4, 5});
    const std::int32_t top = TopFreeJoint(m, 1);
    ASSERT_NE(top, 0);
    EXPECT_EQ(At(m.Joints, top).Z, 6000);
    Settings pushX;
    pushX.AnalysisType = AnalysisDispControl;
    Lines lines;
    EXPECT_EQ(GenerateScript(m, pushX, lines), Lines{});  // no warning
    // The diaphragm keeps its joints from being pushed along Z.
    EXPECT_EQ(TopFreeJoint(m, 3), 2);
    // None that can move in the direction: an error that says so.
    m.Joints[2].Restraint = {0, 0, 0, 1, 0, 0, 0};
    Settings s;
    s.AnalysisType = AnalysisDispControl;
    s.DcDof = 3;
    EXPECT_EQ(test::GenerateError(m, s),
              "DcNode=0 asks for a free joint at the top, but no joint of the model can move in "
              "DcDof=3");
}

TEST(AnalysisScript, SettingsThatCannotBeWrittenAreErrors)
{
    struct Case {
        std::int32_t Type;
        void (*Change)(Settings&, Model&);
        const char* Message;
    };
    const Case cases[] = {
        {1, [](Settings& s, Model&) { s.LcSteps = 0; }, "LcSteps=0 is out of range (1 .. 100000)"},
        {3, [](Settings& s, Model&) { s.LcSteps = 0; }, "LcSteps=0 is out of range (1 .. 100000)"},
        {6, [](Settings& s, Model&) { s.LcSteps = 0; }, "LcSteps=0 is out of range (1 .. 100000)"},
        {1, [](Settings& s, Model&) { s.LcLoadCase = 3; },
         "LcLoadCase=3 is out of range (1 .. 2, the model's load cases)"},
        {2, [](Settings& s, Model&) { s.DcLoadCase = 0; },
         "DcLoadCase=0 is out of range (1 .. 2, the model's load cases)"},
        {3, [](Settings& s, Model&) { s.DcLoadCase = 11; },
         "DcLoadCase=11 is out of range (1 .. 2, the model's load cases)"},
        {4, [](Settings& s, Model&) { s.GenMass = false; }, "Modal Analysis needs joint masses"},
        {5, [](Settings& s, Model&) { s.GenMass = false; },
         "Rayleigh damping needs joint masses on at least 2 dynamic degrees of freedom; the model "
         "has 0"},
        {7,
         [](Settings&, Model& m) {
             m.Diaphragms[1] = test::MakeDiaphragm({});
             m.Joints[3].Mass = {};
             m.Joints[4].Mass = {};
             m.Joints[5].Mass = {1, 0, 0};
         },
         "Rayleigh damping needs joint masses on at least 2 dynamic degrees of freedom; the model "
         "has 1"},
    };
    for (const Case& c : cases) {
        Model m = LoadedModel();
        Settings s;
        s.AnalysisType = c.Type;
        c.Change(s, m);
        EXPECT_EQ(test::GenerateError(m, s), c.Message) << "procedure " << c.Type;
    }
}

TEST(AnalysisScript, LoadCasesAreCheckedOnlyWhereUsed)
{
    Model m = LoadedModel();
    Settings s;
    s.LcLoadCase = 0;
    s.DcLoadCase = 7;
    for (const std::int32_t type : {AnalysisModal, AnalysisTimeHistory, AnalysisMultipleSupport}) {
        s.AnalysisType = type;
        EXPECT_EQ(test::GenerateError(m, s), "") << "procedure " << type;
    }
    s.AnalysisType = AnalysisDispControl;
    s.DcLoadCase = 1;
    EXPECT_EQ(test::GenerateError(m, s), "");
}

// A floor of four corner joints 1..4 on columns from the fixed joints 6..9
// below them, tied to its master joint 5 in the middle.
Model OneStorey()
{
    Model m;
    SizeArray(m.Joints, 9);
    const double corners[4][2] = {{0, 0}, {6000, 0}, {6000, 5000}, {0, 5000}};
    for (std::size_t k = 0; k < 4; ++k) {
        Joint& top = m.Joints[k + 1];
        Joint& base = m.Joints[k + 6];
        top.X = base.X = corners[k][0];
        top.Y = base.Y = corners[k][1];
        top.Z = 3500;
        base.Restraint = {0, 1, 1, 1, 1, 1, 1};
    }
    m.Joints[5].X = 3000;
    m.Joints[5].Y = 2500;
    m.Joints[5].Z = 3500;
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({1, 2, 3, 4, 5});
    return m;
}

TEST(AnalysisScript, DynamicDegreesOfFreedomAreTheRankOfTheMasses)
{
    struct Case {
        const char* What;
        void (*Change)(Model&);
        std::int32_t Dofs;
    };
    const Case cases[] = {
        {"floor mass on the master only: no rotation about Z",
         [](Model& m) {
             m.Joints[5].Mass = {10, 10, 10};
         },
         2},
        {"masses on the corners: two translations and the rotation",
         [](Model& m) {
             for (std::size_t i = 1; i <= 4; ++i) m.Joints[i].Mass = {2, 2, 0};
         },
         3},
        {"vertical masses of the slaves stay their own",
         [](Model& m) {
             m.Joints[5].Mass = {10, 10, 0};
             m.Joints[1].Mass = {1, 0, 5};
         },
         4},
        {"mass on supports counts for nothing",
         [](Model& m) {
             m.Joints[6].Mass = {3, 3, 3};
             m.Joints[5].Mass = {4, 0, 0};
         },
         1},
        {"a joint outside the floor keeps its own",
         [](Model& m) {
             m.Diaphragms[1] = test::MakeDiaphragm({1, 2, 5});
             m.Joints[3].Mass = {1, 1, 1};
             m.Joints[6].Restraint = {0, 0, 0, 0, 0, 0, 0};
             m.Joints[6].Mass = {1, 1, 0};
         },
         5},
        {"a lone joint ties nothing",
         [](Model& m) {
             m.Diaphragms[1] = test::MakeDiaphragm({5});
             m.Joints[5].Mass = {1, 1, 1};
         },
         3},
    };
    for (const Case& c : cases) {
        Model m = OneStorey();
        c.Change(m);
        EXPECT_EQ(CountDynamicDofs(m, Settings{}), c.Dofs) << c.What;
    }
}

// Two modes a floor where the floor mass sits on its master, three where it
// is spread over the floor (frame3d): what the real solver returns for them.
TEST(AnalysisScript, ModesOfImportedBuildings)
{
    for (const auto& [file, dofs] :
         {std::pair{"one_storey.s2k", 2}, std::pair{"four_storey.s2k", 8},
          std::pair{"../../examples/frame3d.s2k", 9}}) {
        const Model m = ImportModel(LoadLines(std::string(KELVO_TEST_DATA) + "/" + file));
        EXPECT_EQ(CountDynamicDofs(m, Settings{}), dofs) << file;
    }
}

TEST(AnalysisScript, EqualDofTiesShareTheirTranslations)
{
    Model m = test::JointsAlongX(3);
    const std::int32_t mat = test::AddMaterial(m, "CONC", 25000, 0.2);
    const std::int32_t spring = test::AddSection(m, "RS1", ElemZeroLengthSpring, mat);
    test::AddFrame(m, 1, 2, spring);
    m.Frames[1].ReleaseEnd = ReleaseI;  // joint 2 follows joint 1
    m.Joints[1].Mass = {1, 1, 1};
    m.Joints[2].Mass = {1, 1, 1};
    EXPECT_EQ(CountDynamicDofs(m, Settings{}), 3);
    m.Joints[1].Restraint = {0, 1, 1, 0, 0, 0, 0};  // and so is it held where joint 1 is
    EXPECT_EQ(CountDynamicDofs(m, Settings{}), 1);
    Settings off;
    off.GenMass = false;
    EXPECT_EQ(CountDynamicDofs(m, off), 0);
}

TEST(AnalysisScript, ModalModesFollowTheMassesAndModalNum)
{
    Model m = OneStorey();
    m.Joints[5].Mass = {10, 10, 10};
    Settings s;
    s.AnalysisType = AnalysisModal;
    s.RecModalShape = true;
    Lines lines;
    EXPECT_EQ(GenerateScript(m, s, lines),
              Lines{"ModalNum is 12, but the masses of the model give only 2 modes: the script "
                    "asks for 2"});
    EXPECT_TRUE(test::Has(lines, "set numModes 2"));
    EXPECT_TRUE(test::Has(lines,
                          "recorder Node -file eigen2_node0.out -time -nodeRange 1 9 -dof 1 "
                          "2 3 \"eigen 2\""));
    EXPECT_FALSE(test::Has(lines,
                           "recorder Node -file eigen3_node0.out -time -nodeRange 1 9 -dof "
                           "1 2 3 \"eigen 3\""));

    // No mode shapes: the periods alone, of all the modes there are.
    s.ModalNum = 0;
    EXPECT_EQ(GenerateScript(m, s, lines), Lines{});
    EXPECT_TRUE(test::Has(lines, "set numModes 2"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("eigen1_") != l.npos; }),
              0);

    s.ModalNum = 1;
    EXPECT_EQ(GenerateScript(m, s, lines), Lines{});
    EXPECT_TRUE(test::Has(lines, "set numModes 1"));

    // Other procedures record the shapes of the modes they compute, and say
    // so when that is fewer than ModalNum: the time histories the two modes
    // of their damping, the static ones none (a recorder of a mode never
    // computed stops the solver at the first step).
    test::AddLoadCase(m, "DEAD");
    test::AddLoadCase(m, "LIVE");
    s.DcLoadCase = 2;
    s.DcNode = 5;  // the floor's master
    s.ModalNum = 3;
    const auto shapes = [&] {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("recorder Node -file eigen");
        });
    };
    struct Case {
        std::int32_t Type;
        long Shapes;
        const char* Warning;
    };
    const Case cases[] = {
        {AnalysisTimeHistory, 2, "computes only the 2 modes of its damping"},
        {AnalysisMultipleSupport, 2, "computes only the 2 modes of its damping"},
        {AnalysisLoadControl, 0, "computes no modes"},
        {AnalysisPushover, 0, "computes no modes"},
    };
    for (const Case& c : cases) {
        s.AnalysisType = c.Type;
        const Lines warnings = GenerateScript(m, s, lines);
        EXPECT_EQ(shapes(), c.Shapes) << c.Type;
        ASSERT_EQ(warnings.size(), 1u) << c.Type;
        EXPECT_NE(warnings[0].find(c.Warning), std::string::npos) << warnings[0];
    }
    s.ModalNum = 2;
    s.AnalysisType = AnalysisTimeHistory;
    EXPECT_EQ(GenerateScript(m, s, lines), Lines{});
    EXPECT_EQ(shapes(), 2);
    EXPECT_TRUE(test::Has(lines,
                          "recorder Node -file eigen2_node0.out -time -nodeRange 1 9 -dof 1 "
                          "2 3 \"eigen 2\""));
    // The gravity steps come before any mode is computed, and the real
    // solver ends the script at the first one that records a mode shape.
    s.AnalysisType = AnalysisGravityTimeHistory;
    const Lines warnings = GenerateScript(m, s, lines);
    EXPECT_EQ(shapes(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("records its gravity steps before it computes modes"),
              std::string::npos)
        << warnings[0];
}

}  // namespace
}  // namespace kelvo
