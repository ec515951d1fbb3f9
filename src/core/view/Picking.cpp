#include "core/view/Picking.h"

#include "core/Error.h"
#include "core/text/Numbers.h"

namespace kelvo {

std::int32_t PickFrame(const ScreenPositions& screen, ViewState& view, int x, int y)
{
    view.SelectedFrame = 0;
    for (std::int32_t f = 1; f <= screen.FrameCount(); ++f) {
        const ScreenPoint mid = screen.Frame(f).Mid;
        if (mid.X - 5 <= x && x < mid.X + 5 && mid.Y - 5 <= y && y < mid.Y + 5)
            view.SelectedFrame = f;
    }
    return view.SelectedFrame;
}

std::array<std::string, 7> FramePropertyValues(const Model& model, std::int32_t frame)
{
    if (frame < 1 || frame > model.FrameCount())
        throw Error("frame " + std::to_string(frame) + " does not exist");
    const Frame& f = At(model.Frames, frame);
    const FrameSection& s = At(model.FrameSections, f.SecNum);
    return {std::to_string(frame),
            std::to_string(f.NodeI),
            std::to_string(f.NodeJ),
            FormatGeneral(f.Angle),
            s.Name,
            std::to_string(s.ElemType),
            At(model.Materials, s.MatNum).Name};
}

}  // namespace kelvo
