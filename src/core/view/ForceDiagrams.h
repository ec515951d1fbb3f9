#pragma once

#include "core/loads/MemberLoads.h"
#include "core/post/MemberForces.h"
#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// The member force diagram of the setting ShowForce, from the loaded element
// forces (Results::FrameForces), over every frame that recorded them: filled
// in the member's local plane of the component (P, V2, T and M3 in the 1-2
// plane, V3 and M2 in the 1-3 plane), positive values in one colour and
// negative ones in another. Moments lie on the side they stretch (M3
// positive towards -2, M2 positive towards +3); P, V2 and T positive towards
// +2, V3 towards +3. The largest value of the step stands
// ForceDiagramFraction of the model's largest extent off its member, times
// ForceScale. The values at the ends and the extreme are written beside them
// in ForceUnitShown's unit on up to ForceLabelFrames diagrams (past that only on the diagram that
// holds the largest value), the largest first, leaving out a label that
// would cover one already written.
// A member drawn shorter than ForceOutlineOnly pixels (along x plus along y)
// gets the line of its values alone, in the colours of the signs: on a large
// model seen whole that reads as the fill would, at a fraction of the cost;
// a diagram that stays within half a pixel of its member draws nothing. A legend in the top-right
// corner of the view, `width` pixels wide, names the component, its sign convention, the step and
// the largest value. Nothing without loaded forces or with ShowForce 0.
inline constexpr double ForceDiagramFraction = 0.15;
inline constexpr std::int32_t ForceLabelFrames = 400;
inline constexpr int ForceOutlineOnly = 24;
inline constexpr RgbColor ForcePositiveColor = Rgb(90, 150, 230);
inline constexpr RgbColor ForceNegativeColor = Rgb(235, 110, 90);
inline constexpr RgbColor ForceOutlineColor = Rgb(40, 40, 40);
void DrawForceDiagrams(const Scene& scene, Canvas& canvas, int width);

// The unit a diagram's values are written in: kN for forces and kN·m for
// moments (torsion too) when the file's units are metric, else the file's
// own force and force times length ("kip", "kip·ft"); Factor turns a
// value in the file's units into it.
struct ShownForceUnit {
    double Factor = 1;
    std::string Name;
};
ShownForceUnit ForceUnitShown(const FileUnits& units, ForceComponent component);

// The global direction in which a component's positive values are drawn off
// a frame whose local axes are `axes` (FrameAxesOf).
Vec3 DiagramSide(const FrameAxes& axes, ForceComponent component);

}  // namespace kelvo
