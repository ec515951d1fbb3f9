#include <algorithm>
#include <functional>
#include <string>

#include "core/Error.h"
#include "core/tcl/GenerateScript.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/tcl/SolverChoice.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// Rayleigh damping from modes DampModeI and DampModeJ; the eigen call
// between head and tail computes modes up to DampModeJ.
void WriteRayleighHead(const Settings& s, TclScript& out)
{
    out.Line(" ");
    out.Begin("set xDamp").Num(s.DampRatio).Text(";").End();
    out.Begin("set nEigenI").Int(s.DampModeI).Text(";").End();
    out.Begin("set nEigenJ").Int(s.DampModeJ).Text(";").End();
}
constexpr std::string_view kRayleighTail[] = {
    "set lambdaI [lindex $lambdaN [expr $nEigenI-1]];",
    "set lambdaJ [lindex $lambdaN [expr $nEigenJ-1]];",
    "set omegaI [expr pow($lambdaI,0.5)]; ",
    "set omegaJ [expr pow($lambdaJ,0.5)];",
    "set alphaM [expr $xDamp*(2*$omegaI*$omegaJ)/($omegaI+$omegaJ)]; ",
    // Stiffness-proportional damping on the last committed stiffness: on the
    // current tangent, a fiber frame that begins to crack stops converging
    // (frame3d at 0.1 g stopped at 0.24 s); on an elastic model the three
    // stiffnesses are one.
    "set betaKcomm [expr 2.*$xDamp/($omegaI+$omegaJ)];   ",
    "rayleigh $alphaM 0.0 0.0 $betaKcomm  ",
    "  ",
};

// The time histories run ThSteps steps of ThDt, each recorded.
void WriteTransientAnalyze(const Settings& s, TclScript& out, std::string_view tail)
{
    out.Begin("analyze").Int(s.ThSteps).Num(s.ThDt).Text(tail).End();
}

// Uniform excitation from the record GmFile, which CheckSettings has held to
// a name the script carries unquoted (backslashes turned round for Tcl).
// The time series carries the pattern's tag.
void WriteUniformHead(const Settings& s, TclScript& out)
{
    std::string file = s.GmFile;
    std::replace(file.begin(), file.end(), '\\', '/');
    out.Line("set IDloadTag 1001;");
    out.Begin("set iGMfile \"").Text(file).Text("\";").End();
    out.Begin("set iGMdirection \"").Digits(s.GmDirection).Text("\"; ").End();
    out.Begin("set iGMfact \"").Text(FormatShortest(s.GmFactor)).Text("\";  ").End();
    out.Begin("set dt").Num(s.GmDt).Text(";   ").End();
}
constexpr std::string_view kUniform[] = {
    "foreach GMdirection $iGMdirection GMfile $iGMfile GMfact $iGMfact { ",
    "incr IDloadTag; ",
    "set GMfatt [expr 1*$iGMfact];  ",
    "set AccelSeries \"Series $IDloadTag -dt $dt -filePath $iGMfile -factor  $GMfatt\";",
    "pattern UniformExcitation  $IDloadTag  $GMdirection -accel  $AccelSeries; ",
    "}  ",
    "  ",
};
constexpr std::string_view kUniformTail[] = {
    "integrator Newmark 0.5 0.25 ",
    "analysis Transient",
};

// Two-support displacement excitation from DM1X.txt; series 1 and 2, both
// with the records' time step GmDt.
void WriteMultiSupportHead(const Settings& s, TclScript& out)
{
    out.Line("set iGMfile \"DM1X.txt\"; ");
    out.Line("set iGMfact \"1\";");
    out.Begin("set dt").Num(s.GmDt).Text(";").End();
    out.Line("set dispSeries1 \"Series 1 -dt $dt -filePath $iGMfile -factor  $iGMfact\";");
    out.Line("  ");
    out.Line("set iGMfile \"DM1X.txt\";");
    out.Line("set iGMfact \"1\";");
    out.Begin("set dt").Num(s.GmDt).Text("; ").End();
}
constexpr std::string_view kMultiSupport[] = {
    "set dispSeries2 \"Series 2 -dt $dt -filePath $iGMfile -factor  $iGMfact\";",
    "  ",
    "pattern MultiSupport  1   { ",
    "    groundMotion 1 Plain -disp $dispSeries1",
    "    imposedMotion 1 1 1  ",
    "    imposedMotion 3 1 1  ",
    " }",
    "pattern MultiSupport  2   {",
    "    groundMotion 2 Plain -disp $dispSeries2",
    "    imposedMotion 2 1 2 ",
    "    imposedMotion 4 1 2 ",
    " }",
    "  ",
};
constexpr std::string_view kMultiSupportTail[] = {
    "integrator Newmark 0.5 0.25",
    "analysis Transient",
};

template <std::size_t N>
void WriteLines(const std::string_view (&lines)[N], TclScript& out)
{
    for (const std::string_view line : lines) out.Line(line);
}

// The handler, numbering and equation solver that the static and transient
// analyses and the eigen solver share. SparseSPD is never chosen: it stops
// converging at the first steps of a building with rigid diaphragms, on
// what their transformation makes of the system.
void WriteSystem(const SolverCommands& commands, TclScript& out)
{
    out.Begin("# solver commands, ").CommentText(commands.Reason).End();
    out.Line("constraints Transformation");  // Plain cannot take the rigid diaphragms
    out.Begin("numberer ").Text(commands.Numberer).End();
    out.Begin("system ").Text(commands.System).End();
}

// OpenSeesSP on several processes hangs on a second set of these once the
// domain is split, so its script writes them once and the later stage
// keeps them (`once` for that later stage).
void WriteSolution(const SolverCommands& commands, std::string_view test, TclScript& out,
                   bool once = false)
{
    if (once)
        out.Line("# OpenSeesSP keeps the solver commands above");
    else
        WriteSystem(commands, out);
    out.Line(test);
    out.Begin("algorithm ").Text(commands.Algorithm).End();
}

// The plain pattern of a load case, which CheckSettings has held to the model.
void WritePattern(const Model& model, std::int32_t c, long long tag, TclScript& out)
{
    const std::string& name = At(model.LoadCaseNames, c - 1);
    out.Begin("## Load Case = ").CommentText(name).End();
    out.Begin("pattern Plain").Int(tag).Text(" Linear {").End();
    WriteLoadPatternBody(model, c, out);
    out.Line("}");
}

void WriteStaticSolution(const SolverCommands& commands, TclScript& out, bool once = false)
{
    out.Line("puts \"analysis\"");
    WriteSolution(commands, "test EnergyIncr 1.0e-6 200", out, once);
}

void WriteLoadControl(const SolverCommands& commands, const Settings& s, TclScript& out)
{
    if (s.LcSteps == 0)
        throw Error("LcSteps is 0: the load increment LcFactor / LcSteps divides by zero");
    WriteStaticSolution(commands, out);
    out.Begin("integrator LoadControl").Num(s.LcFactor / s.LcSteps).End();
    out.Line("analysis Static");
    out.Begin("analyze").Int(s.LcSteps).End();
}

// Returns the warning of DisplacementControlNode, empty when there is none.
std::string WriteDispControl(const Model& model, const SolverCommands& commands, const Settings& s,
                             TclScript& out, bool once = false)
{
    ControlledDof control = DisplacementControlNode(model, s.DcNode, s.DcDof);
    WriteStaticSolution(commands, out, once);
    out.Begin("integrator DisplacementControl").Int(control.Node).Int(s.DcDof).Num(s.DcDisp).End();
    out.Line("analysis Static");
    out.Begin("analyze").Int(s.DcSteps).End();
    return std::move(control.Warning);
}

// Why the damping's eigen call cannot find mode DampModeJ; "" when it can.
std::string RayleighFault(const Settings& s, std::int32_t dofs)
{
    const std::int32_t needed = std::max(2, s.DampModeJ);
    if (dofs >= needed) return {};
    return "Rayleigh damping needs joint masses on at least " + std::to_string(needed) +
           " dynamic degrees of freedom; the model has " + std::to_string(dofs);
}

// `setup` writes what comes before the eigen call: the solver commands, or
// for OpenSeesSP the whole transient analysis, which it must have before
// the model is split at the eigen.
void WriteRayleigh(const Model& model, const SolverCommands& commands, const Settings& s,
                   TclScript& out, const std::function<void()>& setup = {})
{
    const std::int32_t dofs = CountDynamicDofs(model, s);
    if (std::string fault = RayleighFault(s, dofs); !fault.empty()) throw Error(fault);
    WriteRayleighHead(s, out);
    if (setup)
        setup();
    else
        WriteSystem(commands, out);
    out.Begin("set lambdaN [")
        .Text(ChooseEigenCommand(model, s, dofs, s.DampModeJ))
        .Text(" [expr $nEigenJ]];")
        .End();
    WriteLines(kRayleighTail, out);
}

// Returns the warning of CountModalModes, empty when there is none.
std::string WriteModal(const Model& model, const SolverCommands& commands, const Settings& s,
                       TclScript& out)
{
    ModalModes counted = CountModalModes(model, s);
    const std::int32_t dofs = counted.Dofs, modes = counted.Count;
    if (dofs == 0) throw Error("Modal Analysis needs joint masses");
    WriteSystem(commands, out);
    out.Begin("set numModes").Int(modes).End();
    out.Begin("set lambda [")
        .Text(ChooseEigenCommand(model, s, dofs, modes))
        .Text("  $numModes]")
        .End();
    out.Line("set period \"Periods.txt\"");
    out.Line("set Periods [open $period \"w\"]");
    out.Line("puts $Periods \" $lambda\"");
    out.Line("close $Periods");
    out.Line("record");
    return std::move(counted.Warning);
}

}  // namespace

void CheckAnalysisSettings(const Settings& s, const Model& model)
{
    CheckSettings(s, model);
    if (s.AnalysisType == AnalysisDispControl || s.AnalysisType == AnalysisPushover)
        DisplacementControlNode(model, s.DcNode, s.DcDof);
    if (s.AnalysisType == AnalysisTimeHistory || s.AnalysisType == AnalysisGravityTimeHistory ||
        s.AnalysisType == AnalysisMultipleSupport)
        if (std::string fault = RayleighFault(s, CountDynamicDofs(model, s)); !fault.empty())
            throw Error("DampModeJ=" + std::to_string(s.DampModeJ) + ": " + fault);
}

ModalModes CountModalModes(const Model& model, const Settings& settings)
{
    // Without mode shapes to record, the periods of as many modes as ModalNum
    // asks for by default.
    constexpr std::int32_t kPeriodsOnly = 12;
    const std::int32_t dofs = CountDynamicDofs(model, settings);
    const std::int32_t wanted = settings.ModalNum > 0 ? settings.ModalNum : kPeriodsOnly;
    ModalModes modes;
    modes.Dofs = dofs;
    modes.Count = std::min(wanted, dofs);
    if (settings.ModalNum > dofs && dofs > 0)
        modes.Warning = "ModalNum is " + std::to_string(settings.ModalNum) +
                        ", but the masses of the model give only " + std::to_string(dofs) +
                        (dofs == 1 ? " mode" : " modes") + ": the script asks for " +
                        std::to_string(dofs);
    return modes;
}

RecordedModes CountRecordedModes(const Model& model, const Settings& settings)
{
    RecordedModes recorded;
    if (!settings.RecModalShape || settings.ModalNum <= 0) return recorded;
    const std::string wanted = std::to_string(settings.ModalNum);
    switch (settings.AnalysisType) {
        case AnalysisModal:
            // CountModalModes warns when the masses give fewer.
            recorded.Count = CountModalModes(model, settings).Count;
            break;
        case AnalysisGravityTimeHistory:
            // Recorders record from the first gravity step on, before the
            // damping has computed any mode: the solver's first record of a
            // mode shape ends the script there without a word of warning.
            recorded.Warning =
                "RecModalShape: this procedure records its gravity steps before it computes "
                "modes, so no mode shapes are recorded (the modal procedure, AnalysisType=4, "
                "computes them)";
            break;
        case AnalysisTimeHistory:
        case AnalysisMultipleSupport:
            // The Rayleigh damping computes modes 1 to DampModeJ only.
            recorded.Count = std::min<std::int32_t>(settings.ModalNum, settings.DampModeJ);
            if (settings.ModalNum > settings.DampModeJ)
                recorded.Warning = "RecModalShape: this procedure computes only the " +
                                   std::to_string(settings.DampModeJ) +
                                   " modes of its damping; their shapes are recorded, not " +
                                   wanted;
            break;
        default:
            recorded.Warning =
                "RecModalShape: this procedure computes no modes, so no mode shapes are "
                "recorded (the modal procedure, AnalysisType=4, computes them)";
            break;
    }
    return recorded;
}

PlannedRecording PlanRecording(const Model& model, const Settings& s)
{
    // Every "analyze" of the block below records each of its steps (load
    // control and displacement control run all the steps they are given; the
    // transient ones take fixed steps); the modal procedure records once.
    PlannedRecording plan;
    switch (s.AnalysisType) {
        case AnalysisLoadControl: plan.Steps = s.LcSteps; break;
        case AnalysisDispControl: plan.Steps = s.DcSteps; break;
        case AnalysisPushover: plan.Steps = std::int64_t{s.LcSteps} + s.DcSteps; break;
        case AnalysisModal:
            plan.Steps = 1;
            plan.PeriodModes = CountModalModes(model, s).Count;
            break;
        case AnalysisTimeHistory:
        case AnalysisMultipleSupport: plan.Steps = s.ThSteps; break;
        case AnalysisGravityTimeHistory: plan.Steps = std::int64_t{s.LcSteps} + s.ThSteps; break;
        default: break;
    }
    return plan;
}

std::vector<std::string> WriteAnalysis(const Model& model, const Settings& s, TclScript& out,
                                       bool patterns)
{
    std::vector<std::string> warnings;
    // Cases from the tag plan, so that the overlap check sees these very tags.
    const std::vector<std::int32_t> cases = PatternCases(s);
    if (std::string w = CountRecordedModes(model, s).Warning; !w.empty())
        warnings.push_back(std::move(w));
    const SolverCommands commands = ChooseSolverCommands(model, s);
    const bool parallel = s.Processes > 0;
    // OpenSees 3.8's SP, at 2 processes on a 37-joint frame, never reached
    // the first step of a transient analysis that followed the static one
    // (a Mumps error, then a hang), with or without wipeAnalysis.
    if (parallel && s.AnalysisType == AnalysisGravityTimeHistory)
        throw Error(
            "AnalysisType=6: a time history after the gravity steps hangs OpenSeesSP on "
            "several processes; run it on one process (Processes=0), or the time "
            "history alone (AnalysisType=5)");
    const auto transient = [&](const auto& head, const auto& pattern, const auto& tail,
                               std::string_view after) {
        head(s, out);
        WriteLines(pattern, out);
        WriteSolution(commands, "test EnergyIncr 1.0e-4 200", out);
        WriteLines(tail, out);
        WriteTransientAnalyze(s, out, after);
    };
    // OpenSeesSP on several processes runs a time history only when the
    // transient analysis is set up before the damping's eigen splits the
    // model; set up after it, it hung or aborted.
    // The supports' motions name their joints, which after the split only
    // one process holds: that pattern comes before the eigen too.
    const auto parallelTransient = [&](const auto& head, const auto& pattern, const auto& tail,
                                       std::string_view after, bool patternFirst) {
        WriteRayleigh(model, commands, s, out, [&] {
            if (patternFirst) {
                head(s, out);
                WriteLines(pattern, out);
            }
            WriteSolution(commands, "test EnergyIncr 1.0e-4 200", out);
            WriteLines(tail, out);
        });
        if (!patternFirst) {
            head(s, out);
            WriteLines(pattern, out);
        }
        out.Line("# OpenSeesSP keeps the transient analysis above");
        WriteTransientAnalyze(s, out, after);
    };
    auto pattern = [&](std::size_t k) {
        const std::int32_t loadCase = cases.at(k);
        if (patterns) WritePattern(model, loadCase, PlainPatternTag(k), out);
    };
    switch (s.AnalysisType) {
        case AnalysisLoadControl:
            out.Line("puts \"loading\"");
            pattern(0);
            WriteLoadControl(commands, s, out);
            break;
        case AnalysisDispControl:
            out.Line("puts \"loading\"");
            pattern(0);
            if (std::string w = WriteDispControl(model, commands, s, out); !w.empty())
                warnings.push_back(std::move(w));
            break;
        case AnalysisPushover:
            out.Line("puts \"gravity\"");
            pattern(0);
            WriteLoadControl(commands, s, out);
            // Gravity stays as it is while the push grows from a load factor
            // of zero: displacement control scales every pattern not held.
            out.Line("loadConst -time 0.0");
            out.Line("puts \"pushover\"");
            pattern(1);
            if (std::string w = WriteDispControl(model, commands, s, out, parallel); !w.empty())
                warnings.push_back(std::move(w));
            break;
        case AnalysisModal:
            if (std::string w = WriteModal(model, commands, s, out); !w.empty())
                warnings.push_back(std::move(w));
            break;
        case AnalysisTimeHistory:
            if (parallel) {
                parallelTransient(WriteUniformHead, kUniform, kUniformTail, "", false);
                break;
            }
            WriteRayleigh(model, commands, s, out);
            transient(WriteUniformHead, kUniform, kUniformTail, "");
            break;
        case AnalysisGravityTimeHistory:
            out.Line("puts \"gravity\"");
            pattern(0);
            WriteLoadControl(commands, s, out);
            out.Line("loadConst -time 0.0");
            // The transient analysis replaces the static one.
            out.Line("wipeAnalysis");
            WriteRayleigh(model, commands, s, out);
            transient(WriteUniformHead, kUniform, kUniformTail, "");
            break;
        case AnalysisMultipleSupport:
            if (parallel) {
                parallelTransient(WriteMultiSupportHead, kMultiSupport, kMultiSupportTail, " ",
                                  true);
                break;
            }
            WriteRayleigh(model, commands, s, out);
            transient(WriteMultiSupportHead, kMultiSupport, kMultiSupportTail, " ");
            break;
        default: break;
    }
    return warnings;
}

}  // namespace kelvo
