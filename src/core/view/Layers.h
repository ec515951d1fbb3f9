#pragma once

#include "core/model/Workspace.h"
#include "core/view/Canvas.h"

namespace kelvo {

// The layers of the model view, in the order Redraw runs them. Each reads the
// screen fields of the last projection and sets only the canvas state it needs.

inline constexpr const char* LabelFontName = "Comic Sans MS";
inline constexpr const char* MakerWebAddress = "https://kelvo.example.org";

void DrawBackground(Canvas& canvas, int width, int height);
void DrawNodes(const Workspace& ws, Canvas& canvas);
void DrawSupports(const Workspace& ws, Canvas& canvas);
void DrawFrames(const Workspace& ws, Canvas& canvas);
void DrawSelectedFrame(const Workspace& ws, Canvas& canvas);
void DrawNodeLabels(const Workspace& ws, Canvas& canvas);
void DrawFrameLabels(const Workspace& ws, Canvas& canvas);
void DrawFrameAxes(const Workspace& ws, Canvas& canvas);
void DrawDiaphragms(const Workspace& ws, Canvas& canvas);
void DrawShells(const Workspace& ws, Canvas& canvas);
void DrawShellLabels(const Workspace& ws, Canvas& canvas);
void DrawReleases(const Workspace& ws, Canvas& canvas);
void DrawSolids(const Workspace& ws, Canvas& canvas);
void DrawSolidLabels(const Workspace& ws, Canvas& canvas);

}  // namespace kelvo
