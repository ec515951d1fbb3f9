#include "core/view/ResultPicture.h"

#include "core/post/DeformationScale.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

std::string Caption(const ResultView& view, std::int64_t step, std::int64_t stepCount,
                    std::span<const double> stepTimes)
{
    if (view.Mode != 0) return "Mode " + std::to_string(view.Mode);
    std::string caption = "Step " + std::to_string(step);
    if (stepCount > 0) caption += " of " + std::to_string(stepCount);
    if (step >= 1 && static_cast<std::size_t>(step) <= stepTimes.size())
        caption += "   time " + FormatForPeople(stepTimes[static_cast<std::size_t>(step - 1)]);
    return caption;
}

}  // namespace

ResultPicture PictureOfResults(const Model& model, const Results& results, const ResultView& view,
                               const LoadedResults& loaded, std::int64_t stepCount,
                               std::span<const double> stepTimes)
{
    ResultPicture picture;
    if (view.Scale)
        picture.DeformScale = *view.Scale;
    else if (view.Force && view.Mode == 0)
        picture.DeformScale = 0;  // the diagrams read best over the shape they were recorded on
    else
        picture.DeformScale = AutomaticDeformationScale(model, results);
    picture.Step = loaded.Step;
    picture.Dots = view.Dots.has_value();
    picture.ColourRange = view.ColourRange;
    if (picture.Dots && !picture.ColourRange) picture.ColourRange = loaded.DotRange;
    if (view.Force) {
        picture.Force = static_cast<std::int32_t>(*view.Force);
        picture.ForceScale = view.ForceScale;
    }
    picture.Caption = Caption(view, loaded.Step, stepCount, stepTimes);
    return picture;
}

void ShowResultPicture(const ResultPicture& picture, Settings& settings)
{
    settings.DefScale = picture.DeformScale;
    if (picture.Step != 0) settings.ResultStep = static_cast<std::int32_t>(picture.Step);
    if (picture.ColourRange) {
        settings.ColMin = picture.ColourRange->Min;
        settings.ColMax = picture.ColourRange->Max;
    }
    if (picture.Dots) settings.ShowHinge = true;
    settings.ShowForce = picture.Force;
    if (picture.Force != 0) settings.ForceScale = picture.ForceScale;
}

ResultPicture ShowResults(const std::string& folder, Workspace& ws, std::int64_t stepCount,
                          std::span<const double> stepTimes, JointStepCursor* cursor)
{
    const LoadedResults loaded =
        LoadResultView(folder, ws.Model, ws.Settings, ws.ResultShown, ws.Results, cursor);
    ResultPicture picture =
        PictureOfResults(ws.Model, ws.Results, ws.ResultShown, loaded, stepCount, stepTimes);
    ShowResultPicture(picture, ws.Settings);
    return picture;
}

}  // namespace kelvo
