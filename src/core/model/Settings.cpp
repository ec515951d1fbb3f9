/*
 * Describes every user setting in one static table of SettingInfo rows: name, kind, group, a
 * member pointer into Settings or ViewState, a fixed range, an optional limit by a model count, a
 * predicate for when the setting is in use, help text and choice names. SetOption parses a text
 * value into its member and applies only the fixed range. CheckSettings and CheckViewSettings
 * later walk the rows of one group against a Model, skipping rows that are not in use. After the
 * single-value checks they run the checks that involve several settings. RangeText,
 * SettingListing, OptionNames and the error messages are all built from those same rows.
 */
#include "core/model/Settings.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <limits>

#include "core/Error.h"
#include "core/model/Model.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// Held as a double so it fits the Min/Max fields, and so RangeText can compare a row's Max against
// it to print "or more".
constexpr double IntMax = std::numeric_limits<std::int32_t>::max();

// This and the predicates below serve as a row's InUse. Check skips a row whose predicate returns
// false, so its value is only checked when the chosen procedure reads it.
bool LoadControlStep(const Settings& s, const Model&)
{
    return s.AnalysisType == AnalysisLoadControl || s.AnalysisType == AnalysisPushover ||
           s.AnalysisType == AnalysisGravityTimeHistory;
}

bool DispControlStep(const Settings& s, const Model&)
{
    return s.AnalysisType == AnalysisDispControl || s.AnalysisType == AnalysisPushover;
}

bool TimeHistory(const Settings& s, const Model&)
{
    return s.AnalysisType == AnalysisTimeHistory || s.AnalysisType == AnalysisGravityTimeHistory ||
           s.AnalysisType == AnalysisMultipleSupport;
}

// The multiple-support excitation reads its own displacement records.
bool UniformExcitation(const Settings& s, const Model&)
{
    return s.AnalysisType == AnalysisTimeHistory || s.AnalysisType == AnalysisGravityTimeHistory;
}

bool ModesWanted(const Settings& s, const Model&)
{
    return s.AnalysisType == AnalysisModal || s.RecModalShape;
}

bool ProcedureChosen(const Settings& s, const Model&)
{
    return s.AnalysisType != AnalysisNone;
}

// Only the fiber mesh of a rectangle places bars.
bool BarsMeshed(const Settings&, const Model& m)
{
    for (std::int32_t i = 1; i <= m.FrameSectionCount(); ++i) {
        const FrameSection& s = At(m.FrameSections, i);
        if (UsesFiberSection(s.ElemType) && s.Shape == ShapeRect) return true;
    }
    return false;
}

using enum SettingKind;
using enum SettingGroup;
using enum ModelLimit;

// Flags get range 0..1, no model limit and no predicate. Check skips flags entirely; the range
// only matters for SetOption and the listing.
SettingInfo FlagRow(std::string_view name, bool Settings::*member, SettingGroup group,
                    std::string_view help)
{
    return {name, Flag, group, member, 0, 1, false, None, nullptr, help};
}

// Rows made here default to the Script group unless a group is passed.
SettingInfo IntRow(std::string_view name, std::int32_t Settings::*member, double min, double max,
                   ModelLimit limit, bool (*inUse)(const Settings&, const Model&),
                   std::string_view help, SettingGroup group = Script)
{
    return {name, Integer, group, member, min, max, false, limit, inUse, help};
}

// Any finite double passes; RangeText prints "any number" for these rows.
SettingInfo RealRow(std::string_view name, double Settings::*member,
                    bool (*inUse)(const Settings&, const Model&), std::string_view help,
                    SettingGroup group = Script)
{
    return {name, Real, group, member, -DBL_MAX, DBL_MAX, false, None, inUse, help};
}

// A real number greater than 0 (a time step).
SettingInfo PositiveRow(std::string_view name, double Settings::*member,
                        bool (*inUse)(const Settings&, const Model&), std::string_view help)
{
    return {name, Real, Script, member, 0, DBL_MAX, true, None, inUse, help};
}

// Min and Max are unused; Check skips text rows, and GmFile is tested by GroundMotionFault
// instead.
SettingInfo TextRow(std::string_view name, std::string Settings::*member,
                    bool (*inUse)(const Settings&, const Model&), std::string_view help)
{
    return {name, Text, Script, member, 0, 0, false, None, inUse, help};
}

// The stored integer is an index into these arrays, with index 0 always "auto".
constexpr std::string_view kNumbererNames[] = {"auto", "Plain", "RCM", "AMD"};
constexpr std::string_view kSystemNames[] = {"auto", "BandGeneral", "UmfPack", "ProfileSPD",
                                             "SparseGeneral"};
constexpr std::string_view kEigenNames[] = {"auto", "Arnoldi", "dense"};
constexpr std::string_view kAlgorithmNames[] = {"auto", "Newton", "Linear"};

template <std::size_t N>
SettingInfo ChoiceRow(std::string_view name, std::int32_t Settings::*member,
                      const std::string_view (&names)[N], std::string_view help)
{
    // The range is 0..N-1, so the five system names allow 0..4; the names let SetOption accept
    // "UmfPack" as well as 2.
    return {name, Integer, Script, member, 0, N - 1, false, None, nullptr, help, names};
}

// Built once on first use and never changed, so the pointers that FindSetting returns stay valid
// for the rest of the run. Row order is the order of listings and name lists.
const std::vector<SettingInfo>& Table()
{
    static const std::vector<SettingInfo> table = {
        FlagRow("ShowNode", &Settings::ShowNode, View, "draw the joints"),
        FlagRow("ShowNodeLabel", &Settings::ShowNodeLabel, View, "joint numbers"),
        FlagRow("ShowFrame", &Settings::ShowFrame, View, "frames"),
        FlagRow("ShowFrameLabel", &Settings::ShowFrameLabel, View, "frame numbers"),
        FlagRow("ShowFrameAxis", &Settings::ShowFrameAxis, View, "local axes of the frames"),
        FlagRow("ShowSupport", &Settings::ShowSupport, View, "supports"),
        FlagRow("ShowDiaphragm", &Settings::ShowDiaphragm, View, "rigid diaphragms"),
        FlagRow("ShowHinge", &Settings::ShowHinge, View,
                "section deformation at the frame ends (hinge circles)"),
        FlagRow("ShowShell", &Settings::ShowShell, View, "shell elements"),
        FlagRow("ShowShellLabel", &Settings::ShowShellLabel, View, "shell numbers"),
        FlagRow("ShowRelease", &Settings::ShowRelease, View, "moment releases"),
        FlagRow("ShowSolid", &Settings::ShowSolid, View, "solid elements"),
        FlagRow("ShowSolidLabel", &Settings::ShowSolidLabel, View, "solid numbers"),
        FlagRow("ShowReaction", &Settings::ShowReaction, View,
                "the supports' reactions of the step loaded, as arrows"),

        FlagRow("RecNodeDisp", &Settings::RecNodeDisp, Script,
                "record the displacements of all joints"),
        FlagRow("RecNodeRot", &Settings::RecNodeRot, Script,
                "record the rotations of all joints (models with rotations)"),
        FlagRow("RecReaction", &Settings::RecReaction, Script,
                "record the reactions of the supports, by blocks of 100 joints"),
        FlagRow("RecFrameForce", &Settings::RecFrameForce, Script,
                "record the element forces of all frames"),
        FlagRow("RecSecDeform", &Settings::RecSecDeform, Script,
                "record the section deformation at both ends of the beam-columns"),
        FlagRow("RecSecStress", &Settings::RecSecStress, Script,
                "section stress-strain of the beam-columns (kept; writes no recorder)"),
        FlagRow("RecModalShape", &Settings::RecModalShape, Script,
                "record ModalNum mode shapes of all joints"),

        IntRow("AnalysisType", &Settings::AnalysisType, 1, 7, None, ProcedureChosen,
               "procedure: 1 load control, 2 displacement control, 3 gravity then pushover, "
               "4 modal, 5 time history, 6 gravity then time history, 7 multiple-support "
               "excitation"),
        IntRow("LcLoadCase", &Settings::LcLoadCase, 1, IntMax, LoadCases, LoadControlStep,
               "load case of the load-control step (procedures 1, 3, 6)"),
        IntRow("LcSteps", &Settings::LcSteps, 1, MaxAnalysisSteps, None, LoadControlStep,
               "steps of the load-control step"),
        RealRow("LcFactor", &Settings::LcFactor, LoadControlStep,
                "load factor reached by the load-control step"),
        IntRow("DcLoadCase", &Settings::DcLoadCase, 1, IntMax, LoadCases, DispControlStep,
               "load case that pushes in the displacement-control step (procedures 2, 3)"),
        IntRow("DcNode", &Settings::DcNode, 0, IntMax, Joints, DispControlStep,
               "control joint of the displacement-control step (0: a free joint at the top "
               "of the model)"),
        RealRow("DcDisp", &Settings::DcDisp, DispControlStep,
                "displacement increment of the control joint per step"),
        IntRow("DcDof", &Settings::DcDof, 1, 6, None, DispControlStep,
               "controlled direction: 1 to 3 translations, 4 to 6 rotations"),
        IntRow("DcSteps", &Settings::DcSteps, 1, MaxAnalysisSteps, None, DispControlStep,
               "steps of the displacement-control step"),
        IntRow("ThSteps", &Settings::ThSteps, 1, MaxAnalysisSteps, None, TimeHistory,
               "steps of the time history (procedures 5, 6, 7)"),
        PositiveRow("ThDt", &Settings::ThDt, TimeHistory, "time step of the time history, s"),
        {"DampRatio", Real, Script, &Settings::DampRatio, 0, 1, false, None, TimeHistory,
         "damping ratio of the Rayleigh damping of the time history"},
        IntRow("DampModeI", &Settings::DampModeI, 1, MaxModalNum, None, TimeHistory,
               "first mode that the Rayleigh damping holds at DampRatio"),
        IntRow("DampModeJ", &Settings::DampModeJ, 1, MaxModalNum, None, TimeHistory,
               "second mode that the Rayleigh damping holds at DampRatio (above DampModeI)"),
        TextRow("GmFile", &Settings::GmFile, UniformExcitation,
                "ground-motion record, one acceleration a value (GMX.txt: the file beside the "
                "model; else a full path without blanks)"),
        PositiveRow("GmDt", &Settings::GmDt, TimeHistory,
                    "time step between the values of the ground-motion records, s"),
        IntRow("GmDirection", &Settings::GmDirection, 1, 3, None, UniformExcitation,
               "direction the ground shakes: 1 X, 2 Y, 3 Z"),
        RealRow("GmFactor", &Settings::GmFactor, UniformExcitation,
                "factor on the ground-motion record's values"),
        IntRow("RunTimeout", &Settings::RunTimeout, 0, IntMax, None, nullptr,
               "seconds a solver run may take before it is stopped (0: no limit)"),
        ChoiceRow("Numberer", &Settings::Numberer, kNumbererNames,
                  "equation numbering: 0 auto (RCM), 1 Plain, 2 RCM, 3 AMD"),
        ChoiceRow("SystemSolver", &Settings::SystemSolver, kSystemNames,
                  "equation solver: 0 auto (BandGeneral up to 100 joints, else UmfPack), 1 "
                  "BandGeneral, 2 UmfPack, 3 ProfileSPD, 4 SparseGeneral"),
        ChoiceRow("EigenSolver", &Settings::EigenSolver, kEigenNames,
                  "eigen solver: 0 auto (dense up to 300 joints or when the modes come close to "
                  "the mass rank, else Arnoldi), 1 Arnoldi, 2 dense"),
        ChoiceRow("Algorithm", &Settings::Algorithm, kAlgorithmNames,
                  "solution algorithm: 0 auto (Linear, factorised once, when every element is "
                  "elastic, else Newton), 1 Newton, 2 Linear"),
        IntRow("Processes", &Settings::Processes, 0, MaxProcesses, None, nullptr,
               "solver processes: 0 the sequential OpenSees; 1 or more OpenSeesSP under mpirun "
               "on that many, the script written for it (system Mumps, Arnoldi eigen; not "
               "AnalysisType=6)"),
        // Gauss-Lobatto rules need both ends and stop at ten points.
        IntRow("NumIntgrPts", &Settings::NumIntgrPts, 2, 10, None, nullptr,
               "integration points of the force and displacement beam-columns"),
        IntRow("RebarMatNum", &Settings::RebarMatNum, 0, IntMax, Materials, BarsMeshed,
               "material of the bars of concrete rectangular fiber sections (0: the model's "
               "first steel material)"),
        FlagRow("GenAggregator", &Settings::GenAggregator, Script,
                "add shear and torsion to the fiber sections (section aggregator)"),
        IntRow("ModalNum", &Settings::ModalNum, 0, MaxModalNum, None, ModesWanted,
               "modes of the modal analysis and of RecModalShape (0: periods only, no shapes)"),
        FlagRow("GenPlateFiber", &Settings::GenPlateFiber, Script,
                "plate-fiber materials and sections for the shells"),
        FlagRow("GenMass", &Settings::GenMass, Script, "write the joint masses"),

        IntRow("ShowLoadCase", &Settings::ShowLoadCase, 0, IntMax, LoadCases, nullptr,
               "load case drawn (0 none)", View),
        IntRow("ShowLoadType", &Settings::ShowLoadType, 0, 2, None, nullptr,
               "loads drawn: 1 joint forces, 2 frame loads (0 none)", View),
        RealRow("DefScale", &Settings::DefScale, nullptr, "scale of the deformed shape", View),
        IntRow("ResultStep", &Settings::ResultStep, 0, IntMax, None, nullptr,
               "result step read back", View),
        RealRow("ColMax", &Settings::ColMax, nullptr, "top of the section-deformation colours",
                View),
        RealRow("ColMin", &Settings::ColMin, nullptr, "bottom of the section-deformation colours",
                View),
        IntRow("ShowForce", &Settings::ShowForce, 0, 6, None, nullptr,
               "member force diagram drawn: 1 P, 2 V2, 3 V3, 4 T, 5 M2, 6 M3 (0 none)", View),
        {"ForceScale", Real, View, &Settings::ForceScale, 0, DBL_MAX, true, None, nullptr,
         "factor on the force diagram's automatic scale"},

        {"ViewScale", Real, View, &ViewState::ViewScale, 0, DBL_MAX, true, None, nullptr,
         "model units per pixel"},
        {"PlanAngle", Real, View, &ViewState::PlanAngle, -DBL_MAX, DBL_MAX, false, None, nullptr,
         "plan angle, degrees"},
        {"TiltAngle", Real, View, &ViewState::TiltAngle, -DBL_MAX, DBL_MAX, false, None, nullptr,
         "tilt angle, degrees"},
        {"PanX", Real, View, &ViewState::PanX, -DBL_MAX, DBL_MAX, false, None, nullptr,
         "pan along x, model units"},
        {"PanY", Real, View, &ViewState::PanY, -DBL_MAX, DBL_MAX, false, None, nullptr,
         "pan along y, model units"},
        {"SelectedFrame", Integer, View, &ViewState::SelectedFrame, 0, IntMax, false, Frames,
         nullptr, "frame picked (0 none)"},
    };
    return table;
}

std::string NameList()
{
    std::string list;
    for (const SettingInfo& info : Table()) {
        if (!list.empty()) list += ", ";
        list += info.Name;
    }
    return list;
}

// Throwing lookup; the message lists every setting name in table order.
const SettingInfo& Find(std::string_view name)
{
    if (const SettingInfo* info = FindSetting(name)) return *info;
    throw UsageError("unknown setting '" + SafeText(name) + "'; settings are: " + NameList());
}

// Returns an empty string for None. None of the callers reach it with None, since each one first
// tests that Limit is not None.
std::string_view CountNoun(ModelLimit limit)
{
    switch (limit) {
        case LoadCases: return "load cases";
        case Joints: return "joints";
        case Frames: return "frames";
        case Materials: return "materials";
        case None: break;
    }
    return "";
}

// Returns 0 for None.
std::int32_t ModelCount(ModelLimit limit, const Model& m)
{
    switch (limit) {
        case LoadCases: return m.LoadCaseCount();
        case Joints: return m.JointCount();
        case Frames: return m.FrameCount();
        case Materials: return m.MaterialCount();
        case None: break;
    }
    return 0;
}

// Integer kinds print without a fraction through a long long cast, so IntMax prints as 2147483647.
// Real kinds go through FormatGeneral.
std::string NumberText(const SettingInfo& info, double value)
{
    if (info.Kind == Real) return FormatGeneral(value);
    return std::to_string(static_cast<long long>(value));
}

// Only the fixed bounds are applied here; a model-count limit is applied separately by the
// callers.
bool WithinFixed(const SettingInfo& info, double value)
{
    return (info.AboveMin ? value > info.Min : value >= info.Min) && value <= info.Max;
}

// Gives text such as "DampRatio=2 is out of range (0 .. 1)".
std::string OutOfRange(const SettingInfo& info, double value, const std::string& range)
{
    return std::string(info.Name) + "=" + NumberText(info, value) + " is out of range (" + range +
           ")";
}

// The value as a number, flags as 0 or 1; a text is 0.
double ValueOf(const SettingInfo& info, const Settings& settings, const ViewState& view)
{
    return std::visit(
        [&](auto member) -> double {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::string Settings::*>)
                return 0;
            else if constexpr (std::is_same_v<M, bool Settings::*> ||
                               std::is_same_v<M, std::int32_t Settings::*> ||
                               std::is_same_v<M, double Settings::*>)
                return static_cast<double>(settings.*member);
            else
                return static_cast<double>(view.*member);
        },
        info.Member);
}

// Whether the loads of case c may push the model along dof (1 .. 6): only
// what surely has nothing along it counts as not pushing (joint forces with
// no component there, span loads along other global axes, self-weight off
// the vertical).
bool CaseMayPushAlong(const Model& model, std::int32_t c, int dof)
{
    const std::string_view name = At(model.LoadCaseNames, c - 1);
    for (std::int32_t l = 1; l <= model.LoadCount(); ++l) {
        const Load& load = At(model.Loads, l);
        if (model.CaseNameOf(load) != name) continue;
        if (load.LoadType == LoadForce) {
            const ForceValues& f = load.Force;
            const double values[6] = {f.UX, f.UY, f.UZ, f.RX, f.RY, f.RZ};
            if (values[dof - 1] != 0) return true;
        } else if (load.LoadType == LoadDistributed || load.LoadType == LoadConcentrated) {
            // A span load makes end moments, and a local one points anywhere.
            if (dof > 3 || load.Dir < DirGlobalX || load.Dir - DirGlobalX + 1 == dof) return true;
        } else {
            // Any other load type counts as pushing along every dof.
            return true;
        }
    }
    // Self-weight counts only along dof 3 and the rotations 4..6.
    return SelfWeightOf(model, name) != 0 && dof >= 3;
}

// The checks that take more than one setting or a text.
void CheckTogether(const Settings& s, const Model& model)
{
    // The push after gravity scales its own pattern; the gravity case again,
    // with nothing along the pushed direction, cannot move the control joint,
    // and the solver stops at the first step.
    if (s.AnalysisType == AnalysisPushover && s.DcLoadCase == s.LcLoadCase && s.DcLoadCase >= 1 &&
        s.DcLoadCase <= model.LoadCaseCount() && s.DcDof >= 1 && s.DcDof <= 6 &&
        !CaseMayPushAlong(model, s.DcLoadCase, s.DcDof))
        throw Error("DcLoadCase=" + std::to_string(s.DcLoadCase) + " is the gravity case (" +
                    SafeText(At(model.LoadCaseNames, s.DcLoadCase - 1)) +
                    ") again, and it loads nothing along DcDof=" + std::to_string(s.DcDof) +
                    ": the push cannot move the control joint; choose a lateral load case");
    // Only tested when a time-history procedure is chosen, since the damping modes are otherwise
    // unused; equal modes also fail.
    if (TimeHistory(s, model) && s.DampModeJ <= s.DampModeI)
        throw Error("DampModeJ=" + std::to_string(s.DampModeJ) + " must be above DampModeI=" +
                    std::to_string(s.DampModeI) + ": Rayleigh damping needs two modes");
    // An empty fault string means the file is accepted.
    if (UniformExcitation(s, model))
        if (const std::string fault = GroundMotionFault(s.GmFile); !fault.empty())
            throw Error("GmFile=" + SafeText(s.GmFile, QuotedPathBytes) + ": " + fault);
}

// Flag and text rows are skipped. A row with a model limit takes the model's count as its upper
// bound instead of Max.
void Check(SettingGroup group, const Settings& settings, const ViewState& view, const Model& model)
{
    for (const SettingInfo& info : Table()) {
        if (info.Group != group || info.Kind == Flag || info.Kind == Text) continue;
        // A null InUse means the row is always checked.
        if (info.InUse && !info.InUse(settings, model)) continue;
        const double value = ValueOf(info, settings, view);
        if (info.Limit == None) {
            if (!WithinFixed(info, value)) throw Error(OutOfRange(info, value, RangeText(info)));
            continue;
        }
        const std::int32_t count = ModelCount(info.Limit, model);
        // DcNode=0 in a model with no joints passes, because 0 >= 0 and 0 <= 0.
        if (value >= info.Min && value <= count) continue;
        // Reached when the model has fewer items than the minimum. Example: LcLoadCase=1 in a
        // model with no load cases gives "LcLoadCase=1 is out of range: the model has no load
        // cases".
        if (count < info.Min)
            throw Error(std::string(info.Name) + "=" + NumberText(info, value) +
                        " is out of range: the model has no " + std::string(CountNoun(info.Limit)));
        // Example: LcLoadCase=4 with three cases gives "... (1 .. 3, the model's load cases)".
        throw Error(OutOfRange(info, value, RangeText(info, model)));
    }
    // Each value in its range first, then how they go together.
    if (group == Script) CheckTogether(settings, model);
}

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const SettingInfo> SettingTable()
{
    return Table();
}

// Exact, case-sensitive name match; returns null on a miss rather than throwing.
const SettingInfo* FindSetting(std::string_view name)
{
    for (const SettingInfo& info : Table())
        if (info.Name == name) return &info;
    return nullptr;
}

// Returns an empty string when the name is accepted, otherwise the reason for rejecting it. The
// default name is accepted as is, before any path test.
std::string GroundMotionFault(std::string_view file)
{
    if (file == kDefaultGroundMotion) return {};
    if (file.empty()) return "no file given";
    // "/x", "\x", "C:\x" and "C:/x" count as rooted; "C:x" and "x.txt" do not.
    const bool rooted = file[0] == '/' || file[0] == '\\' ||
                        (file.size() > 2 && std::isalpha(static_cast<unsigned char>(file[0])) &&
                         file[1] == ':' && (file[2] == '/' || file[2] == '\\'));
    // The solver reads it from the run folder, not from where kelvo ran.
    if (!rooted) return "give the full path of the record (or GMX.txt, the file beside the model)";
    // The script passes the name through Tcl lists unquoted.
    for (const char c : file)
        if (static_cast<unsigned char>(c) <= ' ' ||
            std::string_view("\"{}[]$;").find(c) != std::string_view::npos)
            return "the script cannot carry a path with blanks or any of \" { } [ ] $ ;";
    return {};
}

// Examples: DampRatio gives "0 .. 1", ThDt gives "greater than 0", RunTimeout gives "0 or more",
// and LcLoadCase without a model gives "1 .. load cases".
std::string RangeText(const SettingInfo& info)
{
    if (info.Kind == Flag) return "0 or 1";
    if (info.Kind == Text) return "a file name";
    const std::string min = NumberText(info, info.Min);
    if (info.Limit != None) return min + " .. " + std::string(CountNoun(info.Limit));
    if (info.AboveMin) return "greater than " + min;
    if (info.Min == -DBL_MAX) return "any number";
    if (info.Max == IntMax || info.Max == DBL_MAX) return min + " or more";
    return min + " .. " + NumberText(info, info.Max);
}

// Accepts any value within the fixed range when the model has fewer items than Min, a case that
// Check rejects.
bool SettingValueFits(const SettingInfo& info, double value, const Model& model)
{
    if (!WithinFixed(info, value)) return false;
    if (info.Limit == None) return true;
    const std::int32_t count = ModelCount(info.Limit, model);
    return count < info.Min || value <= count;
}

// Falls back to the text without counts when there is no limit or the model has fewer items than
// Min.
std::string RangeText(const SettingInfo& info, const Model& model)
{
    const std::int32_t count = ModelCount(info.Limit, model);
    if (info.Limit == None || count < info.Min) return RangeText(info);
    return NumberText(info, info.Min) + " .. " + std::to_string(count) + ", the model's " +
           std::string(CountNoun(info.Limit));
}

// Same names as NameList, in table order, as a vector.
std::vector<std::string> OptionNames()
{
    std::vector<std::string> names;
    for (const SettingInfo& info : Table()) names.emplace_back(info.Name);
    return names;
}

// Unknown names and bad values throw UsageError.
void SetOption(Settings& settings, ViewState& view, std::string_view name, std::string_view value)
{
    const SettingInfo& info = Find(name);
    // Text is stored as given, with no check here; GmFile is only tested later, in CheckTogether.
    if (const auto* text = std::get_if<std::string Settings::*>(&info.Member)) {
        settings.*(*text) = std::string(value);
        return;
    }
    double number = 0;
    // Compares choice names without regard to case, so "rcm" selects 2 for Numberer. Rows that are
    // not choices have an empty Names, so their values always go through parsing.
    const auto named = std::find_if(info.Names.begin(), info.Names.end(), [&](std::string_view n) {
        return n.size() == value.size() &&
               std::equal(n.begin(), n.end(), value.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    });
    try {
        // A choice row still takes a plain integer, because a name miss falls through to ParseInt.
        number = named != info.Names.end() ? static_cast<double>(named - info.Names.begin())
                 : info.Kind == Real       ? ParseDouble(value)
                                           : ParseInt(value);
    } catch (const Error& e) {
        throw UsageError(std::string(info.Name) + ": " + e.what());
    }
    // The legacy on value -1 keeps working.
    if (info.Kind == Flag && number == -1) number = 1;
    // Only the fixed range is checked; limits by model counts wait for Check, since the model may
    // change before a run.
    if (!WithinFixed(info, number)) throw UsageError(OutOfRange(info, number, RangeText(info)));
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, bool Settings::*>)
                settings.*member = number != 0;
            else if constexpr (std::is_same_v<M, std::int32_t Settings::*>)
                settings.*member = static_cast<std::int32_t>(number);
            else if constexpr (std::is_same_v<M, double Settings::*>)
                settings.*member = number;
            else if constexpr (std::is_same_v<M, std::int32_t ViewState::*>)
                view.*member = static_cast<std::int32_t>(number);
            else if constexpr (std::is_same_v<M, double ViewState::*>)
                view.*member = number;
        },
        info.Member);
}

// An empty name lists every row; any other name must exist, or Find throws.
std::vector<std::string> SettingListing(std::string_view name)
{
    std::vector<const SettingInfo*> rows;
    if (name.empty()) {
        for (const SettingInfo& info : Table()) rows.push_back(&info);
    } else {
        rows.push_back(&Find(name));
    }

    // Defaults are read from default-constructed Settings and ViewState.
    const Settings defaults;
    const ViewState viewDefaults;
    struct Row {
        std::string Name, Kind, Default, Range;
        std::string_view Help;
    };
    std::vector<Row> table = {{"NAME", "KIND", "DEFAULT", "RANGE", "HELP"}};
    for (const SettingInfo* info : rows) {
        const char* kind = info->Kind == Flag      ? "flag"
                           : info->Kind == Integer ? "integer"
                           : info->Kind == Real    ? "real"
                                                   : "text";
        if (const auto* text = std::get_if<std::string Settings::*>(&info->Member)) {
            table.push_back(
                {std::string(info->Name), kind, defaults.*(*text), RangeText(*info), info->Help});
            continue;
        }
        const double value = ValueOf(*info, defaults, viewDefaults);
        if (info->Names.empty()) {
            table.push_back({std::string(info->Name), kind, NumberText(*info, value),
                             RangeText(*info), info->Help});
            continue;
        }
        // A choice by its names, which --set takes as well as the numbers.
        std::string choices;
        for (const std::string_view n : info->Names) {
            if (!choices.empty()) choices += '|';
            choices += n;
        }
        // A choice's default value must be a valid index into Names, since it picks the DEFAULT
        // column's text.
        table.push_back({std::string(info->Name), "choice",
                         std::string(info->Names[static_cast<std::size_t>(value)]), choices,
                         info->Help});
    }

    // Widths include the header row, so each column is at least as wide as its title.
    std::size_t widths[4] = {};
    for (const Row& r : table) {
        widths[0] = std::max(widths[0], r.Name.size());
        widths[1] = std::max(widths[1], r.Kind.size());
        widths[2] = std::max(widths[2], r.Default.size());
        widths[3] = std::max(widths[3], r.Range.size());
    }
    std::vector<std::string> lines;
    for (const Row& r : table) {
        std::string line;
        for (const auto& [text, width] : {std::pair{&r.Name, widths[0]},
                                          {&r.Kind, widths[1]},
                                          {&r.Default, widths[2]},
                                          {&r.Range, widths[3]}}) {
            line += *text;
            // Pads each column to two spaces past its widest entry; Help comes last and is not
            // padded.
            line.append(width - text->size() + 2, ' ');
        }
        line += r.Help;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Every Script row points into Settings, so the default ViewState passed here is never read.
void CheckSettings(const Settings& settings, const Model& model)
{
    Check(Script, settings, ViewState{}, model);
}

// View rows have no InUse predicates and no cross checks, so every non-flag View row is checked
// against its range.
void CheckViewSettings(const Settings& settings, const ViewState& view, const Model& model)
{
    Check(View, settings, view, model);
}

}  // namespace kelvo
