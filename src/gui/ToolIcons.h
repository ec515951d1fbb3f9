#pragma once

#include <QIcon>

namespace kelvo {

// The pictures of the tool bar, drawn here so that they stay crisp at any
// screen scale and need no image files.
enum class ToolIcon {
    Open,
    FrameSection,
    Material,
    XYView,
    XZView,
    YZView,
    View3D,
    ZoomAll,
    ZoomWindow,
    Rotate,
    Pan,
    Refresh,
    ShowLoad,
    ViewOption,
    Select,
    Inert,
    Analysis,
    Recorder,
    Script,
    Run,
    ClearResults,
    Deformation,
};

// A 20 x 20 icon (with a double-size copy for high-density screens).
QIcon MakeToolIcon(ToolIcon which);

}  // namespace kelvo
