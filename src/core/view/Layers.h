#pragma once

#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// The layers of the model view, in the order Redraw runs them. Each reads the
// screen fields of the last projection and sets only the canvas state it needs.

inline constexpr const char* LabelFontName = "Comic Sans MS";
inline constexpr const char* MakerWebAddress = "https://kelvo.example.org";

void DrawBackground(Canvas& canvas, int width, int height);
void DrawNodes(const Scene& scene, Canvas& canvas);
void DrawSupports(const Scene& scene, Canvas& canvas);
void DrawFrames(const Scene& scene, Canvas& canvas);
void DrawSelectedFrame(const Scene& scene, Canvas& canvas);
void DrawNodeLabels(const Scene& scene, Canvas& canvas);
void DrawFrameLabels(const Scene& scene, Canvas& canvas);
void DrawFrameAxes(const Scene& scene, Canvas& canvas);
void DrawDiaphragms(const Scene& scene, Canvas& canvas);
void DrawShells(const Scene& scene, Canvas& canvas);
// The shells' outlines alone, for the light picture.
void DrawShellOutlines(const Scene& scene, Canvas& canvas);
void DrawShellLabels(const Scene& scene, Canvas& canvas);
void DrawReleases(const Scene& scene, Canvas& canvas);
void DrawSolids(const Scene& scene, Canvas& canvas);
void DrawSolidLabels(const Scene& scene, Canvas& canvas);

}  // namespace kelvo
