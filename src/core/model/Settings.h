#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/Colors.h"

namespace kelvo {

struct Model;

enum AnalysisTypeCode : std::int32_t {
    // The model alone, without loads or an analysis block. Not offered to
    // users; for callers that want only the model part of the script.
    AnalysisNone = 0,
    AnalysisLoadControl = 1,
    AnalysisDispControl = 2,
    AnalysisPushover = 3,
    AnalysisModal = 4,
    AnalysisTimeHistory = 5,
    AnalysisGravityTimeHistory = 6,
    AnalysisMultipleSupport = 7
};

// Upper ends of the ranges that bound the work a script asks of the solver
// and the lines it takes: recorded modes and analysis steps.
inline constexpr std::int32_t MaxModalNum = 1000;
inline constexpr std::int32_t MaxAnalysisSteps = 100000;

// The ground-motion record a time history reads unless told otherwise.
inline constexpr const char* kDefaultGroundMotion = "GMX.txt";

enum LoadDisplayCode : std::int32_t { ShowPointForce = 1, ShowElementLoad = 2 };

// Every user setting with its start-up default. The view settings survive
// imports; the script settings belong to the model (its settings file).
struct Settings {
    // View flags.
    bool ShowNode = true;
    bool ShowNodeLabel = false;
    bool ShowFrame = true;
    bool ShowFrameLabel = false;
    bool ShowFrameAxis = false;
    bool ShowSupport = true;
    bool ShowDiaphragm = false;
    bool ShowHinge = false;  // the section-deformation dots; the name is what users type
    bool ShowShell = true;
    bool ShowShellLabel = false;
    bool ShowRelease = true;
    bool ShowSolid = true;
    bool ShowSolidLabel = false;
    bool ShowReaction = true;  // arrows of the loaded reactions

    // Recorder flags.
    bool RecNodeDisp = true;
    bool RecNodeRot = true;
    bool RecReaction = true;
    bool RecFrameForce = false;
    bool RecSecDeform = false;
    bool RecSecStress = false;
    bool RecModalShape = false;

    // Analysis.
    std::int32_t AnalysisType = AnalysisLoadControl;
    std::int32_t LcLoadCase = 1;
    std::int32_t LcSteps = 100;
    double LcFactor = 1.0;
    std::int32_t DcLoadCase = 1;
    // 0: a free joint at the top of the model (ControlJoint in core/tcl).
    std::int32_t DcNode = 0;
    double DcDisp = 0.1;
    std::int32_t DcDof = 1;
    std::int32_t DcSteps = 100;
    // Time history: steps and their time step, Rayleigh damping from two
    // modes, and the ground-motion record (its file, the time step between
    // its values, the direction it shakes and the factor on its values).
    // GMX.txt is the file beside the model, copied into the run folder.
    std::int32_t ThSteps = 1000;
    double ThDt = 0.02;
    double DampRatio = 0.05;
    std::int32_t DampModeI = 1;
    std::int32_t DampModeJ = 2;
    std::string GmFile = kDefaultGroundMotion;
    double GmDt = 0.02;
    std::int32_t GmDirection = 1;
    double GmFactor = 0.1;
    // Seconds a solver run may take before it is stopped; 0: no limit.
    std::int32_t RunTimeout = 0;
    // Solver commands; 0 ("auto") lets the script choose them for the model
    // (core/tcl/SolverChoice.h).
    std::int32_t Numberer = 0;      // 1 Plain, 2 RCM, 3 AMD
    std::int32_t SystemSolver = 0;  // 1 BandGeneral, 2 UmfPack, 3 ProfileSPD, 4 SparseGeneral
    std::int32_t EigenSolver = 0;   // 1 Arnoldi (-genBandArpack), 2 dense (-fullGenLapack)
    std::int32_t Algorithm = 0;     // 1 Newton, 2 Linear (factorised once)
    std::int32_t NumIntgrPts = 3;
    std::int32_t RebarMatNum = 0;  // 0: the model's first steel material
    bool GenAggregator = false;
    std::int32_t ModalNum = 12;
    bool GenPlateFiber = true;
    bool GenMass = true;

    // Load display: the 1-based case drawn (0 none) and what of it.
    std::int32_t ShowLoadCase = 0;
    std::int32_t ShowLoadType = 0;

    // Result display.
    double DefScale = 0;
    std::int32_t ResultStep = 0;
    double ColMax = 1.0E-4;
    double ColMin = -1.0E-4;
    // The member force diagram drawn over the frames: 0 none, 1 P, 2 V2,
    // 3 V3, 4 T, 5 M2, 6 M3 (ForceComponent), and a factor on its
    // automatic scale.
    std::int32_t ShowForce = 0;
    double ForceScale = 1.0;

    ColorTableArray ColorTable = DefaultColorTable();
    ResultColorArray ResultColors = DefaultResultColors();
};

// Where the user looks from and what the mouse is doing.
struct ViewState {
    double ViewScale = 5.0;  // model units per pixel
    double PlanAngle = 0;    // degrees
    double TiltAngle = 0;    // degrees
    double PanX = 0, PanY = 0;
    std::int32_t MouseMode = 0;
    std::int32_t LastMouseX = 0, LastMouseY = 0;
    std::int32_t SelectedFrame = 0;
    // The model point a rotate drag turns about, fixed when the drag starts.
    double PivotX = 0, PivotY = 0, PivotZ = 0;
    // The view width and height, in model units, that a resize keeps in sight
    // (Zoom All's box with its margin, scaled by each wheel step); 0 until
    // then, when the first resize takes what the surface showed.
    double KeepWidth = 0, KeepHeight = 0;
    // Where a zoom-window drag started, in pixels; the mode a middle-button
    // pan goes back to when the button comes up.
    std::int32_t DragStartX = 0, DragStartY = 0;
    std::int32_t ResumeMode = 0;
};

// The table of every setting and view-state value by name: what it is, its
// range, when it matters and a help line. The command line's --set, its
// listing and the checks below all read it.

// Text: a file name, written to the script as it is.
enum class SettingKind { Flag, Integer, Real, Text };

// Who reads a setting: the script generator or the drawing.
enum class SettingGroup { Script, View };

// A count of the model that caps a setting from above.
enum class ModelLimit { None, LoadCases, Joints, Frames, Materials };

struct SettingInfo {
    std::string_view Name;
    SettingKind Kind;
    SettingGroup Group;
    std::variant<bool Settings::*, std::int32_t Settings::*, double Settings::*,
                 std::int32_t ViewState::*, double ViewState::*, std::string Settings::*>
        Member;
    double Min;
    double Max;     // replaced by the model's count when Limit is set
    bool AboveMin;  // Min itself is out (a scale greater than 0)
    ModelLimit Limit;
    // When the setting matters; nullptr: whenever its group is read.
    bool (*InUse)(const Settings&, const Model&);
    std::string_view Help;
    // Names of the values 0, 1, 2 ... of a setting that picks one of them;
    // --set takes a name as well as its number.
    std::span<const std::string_view> Names = {};
};

std::span<const SettingInfo> SettingTable();
// nullptr for a name that is not in the table.
const SettingInfo* FindSetting(std::string_view name);
// "1 .. 7", "1 or more", "1 .. load cases", "greater than 0", "0 or 1" ...
std::string RangeText(const SettingInfo& info);

// Where a window checks what was typed: whether `value` lies in the
// setting's range and, where the model has any of what caps it, within the
// model's count; and the range as the messages give it ("1 .. 37, the
// model's joints").
bool SettingValueFits(const SettingInfo& info, double value, const Model& model);
std::string RangeText(const SettingInfo& info, const Model& model);

// Why the script cannot read `file` as its ground-motion record; "" when
// it can: GMX.txt, or a full path that Tcl takes without quoting.
std::string GroundMotionFault(std::string_view file);

std::vector<std::string> OptionNames();

// Sets a setting by name from the command line's text. Flags take 0 or 1
// (-1 is on too). Throws UsageError for a name that does not exist, a value
// that is not one, or one outside the range that holds whatever the model.
void SetOption(Settings& settings, ViewState& view, std::string_view name, std::string_view value);

// The settings listing: a heading line and one line per setting (name, kind,
// default, range, help); only `name` when it is given. Throws UsageError for
// an unknown name.
std::vector<std::string> SettingListing(std::string_view name = {});

// Checks, against the model, the settings that the script generator reads
// under the chosen procedure; those it does not read may hold anything.
// Throws kelvo::Error naming the setting, its value and its range.
void CheckSettings(const Settings& settings, const Model& model);
// The same for what the drawing reads, the view state included.
void CheckViewSettings(const Settings& settings, const ViewState& view, const Model& model);

}  // namespace kelvo
