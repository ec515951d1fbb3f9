/*
 * Turns a ResultView into reads of the run's files: a mode's shape first, then, when no mode is
 * shown or when dots or a force diagram are shown, a step's joints, section deformations and frame
 * forces, in that order.
 */
#include "core/post/ResultView.h"

namespace kelvo {

LoadedResults LoadResultView(const std::string& folder, const Model& model,
                             const Settings& settings, const ResultView& view, Results& results,
                             JointStepCursor* cursor)
{
    LoadedResults loaded;
    if (view.Mode != 0) {
        LoadModeShape(folder, model, view.Mode, results);
        // A mode's shape reads no step unless something of a step is drawn on it.
        if (!view.Dots && !view.Force) return loaded;
    }
    loaded.Step = view.Step != 0 ? view.Step : CountRecordedSteps(folder);
    // Under a mode's shape the joints keep the mode's values; only the dots and forces come from
    // the step.
    if (view.Mode == 0) {
        if (cursor)
            cursor->Load(folder, model, loaded.Step, results);
        else
            LoadJointStep(folder, model, loaded.Step, results);
    }
    if (view.Dots)
        loaded.DotRange =
            LoadSectionDeformations(folder, model, settings, loaded.Step, *view.Dots, results);
    if (view.Force) LoadFrameForces(folder, model, settings, loaded.Step, results);
    return loaded;
}

}  // namespace kelvo
