#include <gtest/gtest.h>

#include <string>

#include "ScriptTestModel.h"
#include "core/Error.h"
#include "core/model/Settings.h"
#include "core/tcl/SolverChoice.h"

namespace kelvo {
namespace {

// A chain of `joints` joints and frames of one section of `elemType`, of a
// material that yields when `fy` is above 0.
Model Chain(std::int32_t joints, std::int32_t elemType, double fy = 0,
            std::int32_t transf = TransfLinear)
{
    Model m = test::JointsAlongX(joints);
    const std::int32_t mat = test::AddMaterial(m, "STEEL", 200000, 0.3);
    At(m.Materials, mat).Fy = fy;
    const std::int32_t sec = test::AddSection(m, "S", elemType, mat);
    At(m.FrameSections, sec).GeoTransf = transf;
    for (std::int32_t j = 1; j < joints; ++j) test::AddFrame(m, j, j + 1, sec);
    return m;
}

TEST(SolverChoice, FollowsTheModelUnlessSet)
{
    struct Case {
        const char* What;
        Model M;
        const char* Set;  // "Name=value", or "" for the defaults
        std::string_view Numberer, System, Algorithm;
    };
    const Case cases[] = {
        {"small elastic", Chain(10, ElemElasticBeamColumn), "", "RCM", "BandGeneral",
         "Linear -factorOnce"},
        {"large elastic", Chain(5000, ElemElasticBeamColumn), "", "RCM", "UmfPack",
         "Linear -factorOnce"},
        {"elastic fibers", Chain(200, ElemNonlinearBeamColumn), "", "RCM", "UmfPack",
         "Linear -factorOnce"},
        {"yielding fibers", Chain(200, ElemNonlinearBeamColumn, 250), "", "RCM", "UmfPack",
         "Newton"},
        {"yielding truss", Chain(10, ElemTruss, 250), "", "RCM", "BandGeneral", "Newton"},
        {"corotational truss", Chain(10, ElemCorotTruss), "", "RCM", "BandGeneral", "Newton"},
        {"P-delta", Chain(10, ElemElasticBeamColumn, 0, TransfPDelta), "", "RCM", "BandGeneral",
         "Newton"},
        {"numberer set", Chain(5000, ElemElasticBeamColumn), "Numberer=Plain", "Plain", "UmfPack",
         "Linear -factorOnce"},
        {"system set by number", Chain(10, ElemElasticBeamColumn), "SystemSolver=2", "RCM",
         "UmfPack", "Linear -factorOnce"},
        {"algorithm set", Chain(10, ElemElasticBeamColumn), "Algorithm=newton", "RCM",
         "BandGeneral", "Newton"},
    };
    for (const Case& c : cases) {
        Settings s;
        ViewState view;
        if (*c.Set) {
            const std::string set = c.Set;
            const std::size_t eq = set.find('=');
            SetOption(s, view, set.substr(0, eq), set.substr(eq + 1));
        }
        const SolverCommands commands = ChooseSolverCommands(c.M, s);
        EXPECT_EQ(commands.Numberer, c.Numberer) << c.What;
        EXPECT_EQ(commands.System, c.System) << c.What;
        EXPECT_EQ(commands.Algorithm, c.Algorithm) << c.What;
    }
}

TEST(SolverChoice, NamesOrNumbersOutOfRangeAreRefused)
{
    Settings s;
    ViewState view;
    EXPECT_THROW(SetOption(s, view, "SystemSolver", "Mumps"), UsageError);
    EXPECT_THROW(SetOption(s, view, "EigenSolver", "3"), UsageError);
    SetOption(s, view, "EigenSolver", "Dense");
    EXPECT_EQ(s.EigenSolver, 2);
}

TEST(SolverChoice, ArnoldiWhereItCanAnswerTheDenseSolverWhereItMust)
{
    struct Case {
        std::int32_t Joints, Dofs, Modes, Setting;
        std::string_view Eigen;  // or the start of the error
    };
    const Case cases[] = {
        {200, 400, 12, 0, "eigen -fullGenLapack"},    // small: dense is as quick
        {1000, 2000, 12, 0, "eigen -genBandArpack"},  // modes well below the mass rank
        {1000, 21, 12, 0, "eigen -genBandArpack"},    // twelve of 21: Arnoldi answers
        {1000, 13, 12, 0, "eigen -fullGenLapack"},    // twelve of 13: it cannot
        {1000, 2000, 12, 2, "eigen -fullGenLapack"},  // set
        {400, 12, 12, 1, "eigen -genBandArpack"},     // set, whatever the rank
        {5000, 12, 12, 0, "the 12 modes asked for come close to the 12 dynamic degrees"},
        {5000, 12, 12, 2, "eigen -fullGenLapack"},  // set: tried anyway
    };
    for (const Case& c : cases) {
        const Model m = Chain(c.Joints, ElemElasticBeamColumn);
        Settings s;
        s.EigenSolver = c.Setting;
        std::string got;
        try {
            got = ChooseEigenCommand(m, s, c.Dofs, c.Modes);
        } catch (const Error& e) {
            got = e.what();
        }
        EXPECT_TRUE(got.starts_with(c.Eigen)) << c.Joints << " " << c.Dofs << ": " << got;
    }
}

// OpenSeesSP rebuilds the system on each process from Mumps and Plain or RCM
// alone and hangs on the dense eigen solver at 2 processes: the script for it
// takes those whatever the size, and a setting that forces another is refused
// rather than left to hang the run.
TEST(SolverChoice, OpenSeesSPTakesMumpsAndArnoldiAndRefusesTheRest)
{
    struct Case {
        const char* What;
        std::int32_t Joints;
        const char* Set;
        std::string_view Numberer, System;  // or the start of the error in System
    };
    const Case cases[] = {
        {"small", 10, "", "RCM", "Mumps"},
        {"large", 5000, "", "RCM", "Mumps"},
        {"Plain set", 10, "Numberer=Plain", "Plain", "Mumps"},
        {"AMD set", 10, "Numberer=AMD", "", "Numberer=AMD: OpenSeesSP numbers"},
        {"system set", 10, "SystemSolver=UmfPack", "", "SystemSolver=UmfPack: OpenSeesSP"},
    };
    for (const Case& c : cases) {
        Settings s;
        ViewState view;
        s.Processes = 2;
        if (*c.Set) {
            const std::string set = c.Set;
            const std::size_t eq = set.find('=');
            SetOption(s, view, set.substr(0, eq), set.substr(eq + 1));
        }
        try {
            const SolverCommands commands = ChooseSolverCommands(Chain(c.Joints, ElemTruss), s);
            EXPECT_EQ(commands.Numberer, c.Numberer) << c.What;
            EXPECT_EQ(commands.System, c.System) << c.What;
            EXPECT_NE(commands.Reason.find("OpenSeesSP on 2 processes"), std::string::npos)
                << commands.Reason;
        } catch (const Error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.System)) << c.What << ": " << e.what();
        }
    }

    struct EigenCase {
        std::int32_t Joints, Dofs, Modes, Setting;
        std::string_view Eigen;  // or the start of the error
    };
    const EigenCase eigen[] = {
        {200, 400, 12, 0, "eigen -genBandArpack"},  // small: still never the dense solver
        {1000, 2000, 12, 1, "eigen -genBandArpack"},
        {1000, 13, 12, 0, "the 12 modes asked for come close to the 13 dynamic"},
        {10, 3, 2, 0, "the 2 modes asked for"},  // Rayleigh damping of a tiny model
        {200, 400, 12, 2, "EigenSolver=dense: the dense eigen solver hangs"},
    };
    for (const EigenCase& c : eigen) {
        Settings s;
        s.Processes = 1;
        s.EigenSolver = c.Setting;
        std::string got;
        try {
            got = ChooseEigenCommand(Chain(c.Joints, ElemTruss), s, c.Dofs, c.Modes);
        } catch (const Error& e) {
            got = e.what();
        }
        EXPECT_TRUE(got.starts_with(c.Eigen)) << c.Joints << " " << c.Dofs << ": " << got;
    }
}

}  // namespace
}  // namespace kelvo
