#include "core/view/ReactionArrows.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

void DrawReactionArrows(const Scene& scene, Canvas& canvas)
{
    const std::vector<JointReaction>& reactions = scene.Results.Reactions;
    double largest = 0;
    for (const JointReaction& r : reactions)
        largest = std::max(largest, std::hypot(r.Values[0], r.Values[1], r.Values[2]));
    if (!(largest > 0)) return;
    // Only the direction of the projection is wanted: it is linear, so the
    // force goes through it as it is, and one factor scales every arrow.
    const Projection projection(scene.View, scene.Screen.Width, scene.Screen.Height);
    const double pixelsPerForce = ReactionArrowLength / largest;
    constexpr double HeadLength = 8, HeadCos = 0.9063, HeadSin = 0.4226;  // 25 degrees
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    canvas.SetPenColor(ReactionArrowColor);
    const std::int32_t joints = static_cast<std::int32_t>(scene.Screen.Joints.size()) - 1;
    for (const JointReaction& r : reactions) {
        if (r.Joint < 1 || r.Joint > joints) continue;
        const Projection::ViewPoint d = projection.ToView(r.Values[0], r.Values[1], r.Values[2]);
        const double dx = d.U * pixelsPerForce, dy = d.W * pixelsPerForce;
        const double length = std::hypot(dx, dy);
        if (length < 1) continue;
        const ScreenPoint head = scene.Screen.Joint(r.Joint);
        canvas.Line(head.X - static_cast<int>(std::lrint(dx)),
                    head.Y - static_cast<int>(std::lrint(dy)), head.X, head.Y);
        // The two strokes of the head, turned either way from the shaft.
        const double bx = -dx / length * HeadLength, by = -dy / length * HeadLength;
        for (const double s : {HeadSin, -HeadSin})
            canvas.Line(head.X, head.Y,
                        head.X + static_cast<int>(std::lrint(bx * HeadCos - by * s)),
                        head.Y + static_cast<int>(std::lrint(by * HeadCos + bx * s)));
    }
}

}  // namespace kelvo
