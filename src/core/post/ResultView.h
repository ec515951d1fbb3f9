#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/post/Results.h"
#include "core/post/StepStream.h"

namespace kelvo {

// How the results of a run are to be shown, apart from the results
// themselves: which step or mode, the scale of the deformed shape, the
// section-deformation dots with their colour range, and the member force
// diagram. The deformation window, the force window and `kelvo render`
// all fill one of these; what it draws is worked out from it by
// PictureOfResults (core/view/ResultPicture.h).
struct ResultView {
    std::int64_t Step = 0;  // 1-based; 0: the last recorded step
    std::int32_t Mode = 0;  // the shape of this mode in place of a step's; 0: none
    // The deformed shape's scale; none: automatic (the largest displacement
    // a tenth of the model, or the undeformed shape under a force diagram).
    std::optional<double> Scale;
    std::optional<SectionComponent> Dots;   // none: no section-deformation dots
    std::optional<ValueRange> ColourRange;  // of the dots; none: that of the values read
    std::optional<ForceComponent> Force;    // the member force diagram; none: no diagram
    double ForceScale = 1;                  // a factor on the diagram's own scale
};

// What a load for a view read besides the results it stored.
struct LoadedResults {
    std::int64_t Step = 0;  // the step read; 0 when only a mode's shape was
    ValueRange DotRange;    // of the section values read (with Dots)
};

// Reads from `folder` what `view` shows: the joints of its step (the last
// one when Step is 0) or the shape of its mode, and at that step the
// section deformations and the element forces when it shows them. Throws
// as the readers do; what was read before a failing read stays read. With
// `cursor`, a step's joints are read through it, so that steps loaded in
// order read each line of the joint files once.
LoadedResults LoadResultView(const std::string& folder, const Model& model,
                             const Settings& settings, const ResultView& view, Results& results,
                             JointStepCursor* cursor = nullptr);

}  // namespace kelvo
