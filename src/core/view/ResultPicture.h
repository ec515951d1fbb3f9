#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/ResultView.h"
#include "core/post/Results.h"
#include "core/session/Workspace.h"

namespace kelvo {

// Where a joint is drawn on the deformed shape of scale k.
inline std::array<double, 3> DeformedPlace(const Joint& joint, const Displacement& d, double k)
{
    return {joint.X + k * d.X, joint.Y + k * d.Y, joint.Z + k * d.Z};
}

// What a view of results draws: the scale of the deformed shape (joints at
// DeformedPlace), the section-deformation dots with the range their six
// colours span, the member force diagram, and the caption of the picture.
struct ResultPicture {
    double DeformScale = 0;
    std::int64_t Step = 0;  // the step drawn; 0 for a mode's shape alone
    bool Dots = false;
    std::optional<ValueRange> ColourRange;  // of the dots' colours; none: left as it was
    std::int32_t Force = 0;                 // ForceComponent, 0 for no diagram
    double ForceScale = 1;
    std::string Caption;  // "Step 3 of 10   time 0.3", "Mode 2"
};

// The one place where a view value meets the results loaded for it: the
// window and `kelvo render` draw what this gives. An automatic scale draws
// the largest displacement loaded as a tenth of the model, or the
// undeformed shape under a force diagram of a step; an automatic colour
// range is that of the values read. The caption names the step out of
// `stepCount` ("of N" left out when 0) and its time, when `stepTimes` holds
// it, or the mode.
ResultPicture PictureOfResults(const Model& model, const Results& results, const ResultView& view,
                               const LoadedResults& loaded, std::int64_t stepCount = 0,
                               std::span<const double> stepTimes = {});

// Sets the picture where the layers read it: the settings DefScale,
// ResultStep (when a step was read), ColMin and ColMax (when it has a
// range), ShowHinge (on with dots; the view option stays as it was
// without), ShowForce and ForceScale.
void ShowResultPicture(const ResultPicture& picture, Settings& settings);

// Reads what the workspace's view value (ws.ResultShown) shows from
// `folder` into ws.Results, works out its picture and sets it into
// ws.Settings: what the window and the command line both call. `cursor`
// as for LoadResultView.
ResultPicture ShowResults(const std::string& folder, Workspace& ws, std::int64_t stepCount = 0,
                          std::span<const double> stepTimes = {},
                          JointStepCursor* cursor = nullptr);

}  // namespace kelvo
