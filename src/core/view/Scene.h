#pragma once

#include "core/session/Workspace.h"
#include "core/view/Projection.h"

namespace kelvo {

// What one view draws from: the model, the settings, the loaded results, the
// view's angles and selection, and where its last projection put each joint
// and frame. Everything is read-only to the layers.
struct Scene {
    const kelvo::Model& Model;
    const kelvo::Settings& Settings;
    const kelvo::Results& Results;
    const ViewState& View;
    const ScreenPositions& Screen;
};

inline Scene SceneOf(const Workspace& ws, const ScreenPositions& screen)
{
    return {ws.Model, ws.Settings, ws.Results, ws.View, screen};
}

}  // namespace kelvo
