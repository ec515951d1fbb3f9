#include "core/view/Redraw.h"

#include "core/view/AxisTriad.h"
#include "core/view/ForceDiagrams.h"
#include "core/view/Layers.h"
#include "core/view/LoadLayers.h"
#include "core/view/ReactionArrows.h"
#include "core/view/Scene.h"
#include "core/view/SectionDeformation.h"

namespace kelvo {
namespace {

void FramesAndSelection(const Scene& scene, Canvas& canvas)
{
    DrawFrames(scene, canvas);
    if (scene.View.SelectedFrame != 0) DrawSelectedFrame(scene, canvas);
}

void RedrawLight(const Scene& scene, Canvas& canvas)
{
    const Settings& s = scene.Settings;
    if (s.ShowFrame) {
        FramesAndSelection(scene, canvas);
    } else if (s.ShowShell) {
        DrawShellOutlines(scene, canvas);
    }
    if (s.ShowSolid) DrawSolids(scene, canvas);
}

}  // namespace

void Redraw(const Workspace& ws, ScreenPositions& screen, Canvas& canvas, int width, int height,
            RedrawDetail detail)
{
    const Settings& s = ws.Settings;
    DrawBackground(canvas, width, height);
    // A frame's own points (its middle, axis mark, section dots) only show
    // in the full picture; placing them costs more than the joints.
    Project(ws.Model, ws.Results, s, ws.View, width, height, screen,
            detail == RedrawDetail::Light ? ProjectedPoints::JointsOnly
                                          : ProjectedPoints::JointsAndFrames);
    const Scene scene = SceneOf(ws, screen);
    if (detail == RedrawDetail::Light) {
        RedrawLight(scene, canvas);
        DrawAxisTriad(ws.View, canvas, width, height);
        return;
    }
    if (s.ShowNode) DrawNodes(scene, canvas);
    if (s.ShowSupport) DrawSupports(scene, canvas);
    if (s.ShowFrame) FramesAndSelection(scene, canvas);
    if (s.ShowNodeLabel) DrawNodeLabels(scene, canvas);
    if (s.ShowFrameLabel) DrawFrameLabels(scene, canvas);
    if (s.ShowFrameAxis) DrawFrameAxes(scene, canvas);
    if (s.ShowDiaphragm) DrawDiaphragms(scene, canvas);
    if (s.ShowHinge) DrawSectionDeformation(scene, canvas);
    if (s.ShowShell) DrawShells(scene, canvas);
    if (s.ShowShellLabel) DrawShellLabels(scene, canvas);
    if (s.ShowRelease) DrawReleases(scene, canvas);
    if (s.ShowSolid) DrawSolids(scene, canvas);
    if (s.ShowSolidLabel) DrawSolidLabels(scene, canvas);
    if (s.ShowLoadCase != 0 && s.ShowLoadType == ShowPointForce) DrawPointLoads(scene, canvas);
    if (s.ShowLoadCase != 0 && s.ShowLoadType == ShowElementLoad) DrawElementLoads(scene, canvas);
    if (s.ShowReaction) DrawReactionArrows(scene, canvas);
    if (s.ShowHinge) DrawDeformationColorBar(scene, canvas, height);
    if (s.ShowForce != 0) DrawForceDiagrams(scene, canvas, width);
    DrawAxisTriad(ws.View, canvas, width, height);
}

}  // namespace kelvo
