#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Colors.h"

namespace kelvo {

// Boolean settings hold 0 (off) or -1 (on); any non-zero value counts as on.
constexpr std::int32_t On = -1;
constexpr std::int32_t Off = 0;

enum AnalysisTypeCode : std::int32_t {
    AnalysisLoadControl = 1,
    AnalysisDispControl = 2,
    AnalysisPushover = 3,
    AnalysisModal = 4,
    AnalysisTimeHistory = 5,
    AnalysisGravityTimeHistory = 6,
    AnalysisMultipleSupport = 7
};

enum LoadDisplayCode : std::int32_t { ShowPointForce = 1, ShowElementLoad = 2 };

// Every user setting with its start-up default. Settings survive imports.
struct Settings {
    // View flags.
    std::int32_t ShowNode = On;
    std::int32_t ShowNodeLabel = Off;
    std::int32_t ShowFrame = On;
    std::int32_t ShowFrameLabel = Off;
    std::int32_t ShowFrameAxis = Off;
    std::int32_t ShowSupport = On;
    std::int32_t ShowDiaphragm = Off;
    std::int32_t ShowHinge = Off;
    std::int32_t ShowShell = On;
    std::int32_t ShowShellLabel = Off;
    std::int32_t ShowRelease = On;
    std::int32_t ShowSolid = On;
    std::int32_t ShowSolidLabel = Off;

    // Recorder flags.
    std::int32_t RecNodeDisp = On;
    std::int32_t RecFrameForce = Off;
    std::int32_t RecSecDeform = Off;
    std::int32_t RecSecStress = Off;
    std::int32_t RecModalShape = Off;

    // Analysis.
    std::int32_t AnalysisType = AnalysisLoadControl;
    std::int32_t LcLoadCase = 1;
    std::int32_t LcSteps = 100;
    double LcFactor = 1.0;
    std::int32_t DcLoadCase = 1;
    std::int32_t DcNode = 1;
    double DcDisp = 0.1;
    std::int32_t DcDof = 1;
    std::int32_t DcSteps = 100;
    std::int32_t NumIntgrPts = 3;
    std::int32_t RebarMatNum = 1;
    std::int32_t GenAggregator = Off;
    std::int32_t ModalNum = 12;
    std::int32_t GenPlateFiber = On;
    std::int32_t GenMass = On;

    // Load display: the 1-based case drawn (0 none) and what of it.
    std::int32_t ShowLoadCase = 0;
    std::int32_t ShowLoadType = 0;

    // Result display.
    double DefScale = 0;
    std::int32_t ResultStep = 0;
    double ColMax = 1.0E-4;
    double ColMin = -1.0E-4;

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
};

// Named access for the command line's --set NAME=VALUE: every setting and
// every view-state value by its name. Boolean settings take 0 or 1 (or -1).
std::vector<std::string> OptionNames();
// Throws UsageError for a name that does not exist or a value that is not one.
void SetOption(Settings& settings, ViewState& view, std::string_view name, std::string_view value);

}  // namespace kelvo
