#include "core/view/Redraw.h"

#include "core/view/AxisTriad.h"
#include "core/view/Layers.h"
#include "core/view/LoadLayers.h"
#include "core/view/Scene.h"
#include "core/view/SectionDeformation.h"

namespace kelvo {

void Redraw(const Workspace& ws, ScreenPositions& screen, Canvas& canvas, int width, int height)
{
    const Settings& s = ws.Settings;
    DrawBackground(canvas, width, height);
    Project(ws.Model, ws.Results, s, ws.View, width, height, screen);
    const Scene scene = SceneOf(ws, screen);
    if (s.ShowNode) DrawNodes(scene, canvas);
    if (s.ShowSupport) DrawSupports(scene, canvas);
    if (s.ShowFrame) {
        DrawFrames(scene, canvas);
        if (ws.View.SelectedFrame != 0) DrawSelectedFrame(scene, canvas);
    }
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
    DrawAxisTriad(ws.View, canvas, width, height);
}

}  // namespace kelvo
