#include "core/view/Redraw.h"

#include "core/view/Layers.h"
#include "core/view/LoadLayers.h"
#include "core/view/SectionDeformation.h"
#include "core/view/ViewTransform.h"

namespace kelvo {

void Redraw(Workspace& ws, Canvas& canvas, int width, int height)
{
    const Settings& s = ws.Settings;
    DrawBackground(canvas, width, height);
    ProjectAll(ws, width, height);
    if (s.ShowNode) DrawNodes(ws, canvas);
    if (s.ShowSupport) DrawSupports(ws, canvas);
    if (s.ShowFrame) {
        DrawFrames(ws, canvas);
        if (ws.View.SelectedFrame != 0) DrawSelectedFrame(ws, canvas);
    }
    if (s.ShowNodeLabel) DrawNodeLabels(ws, canvas);
    if (s.ShowFrameLabel) DrawFrameLabels(ws, canvas);
    if (s.ShowFrameAxis) DrawFrameAxes(ws, canvas);
    if (s.ShowDiaphragm) DrawDiaphragms(ws, canvas);
    if (s.ShowHinge) DrawSectionDeformation(ws, canvas);
    if (s.ShowShell) DrawShells(ws, canvas);
    if (s.ShowShellLabel) DrawShellLabels(ws, canvas);
    if (s.ShowRelease) DrawReleases(ws, canvas);
    if (s.ShowSolid) DrawSolids(ws, canvas);
    if (s.ShowSolidLabel) DrawSolidLabels(ws, canvas);
    if (s.ShowLoadCase != 0 && s.ShowLoadType == ShowPointForce) DrawPointLoads(ws, canvas);
    if (s.ShowLoadCase != 0 && s.ShowLoadType == ShowElementLoad) DrawElementLoads(ws, canvas);
}

}  // namespace kelvo
