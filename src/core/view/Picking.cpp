/*
 * Picks the frame nearest a click on the view and builds the text rows that describe a frame.
 * PickFrame measures the click's distance in pixels to the segment between each frame's two
 * projected joints. It keeps the nearest frame within kPickDistance, stores it in the view's
 * SelectedFrame and returns it. FramePropertyRows turns a frame, its section, its joints and its
 * material into title and value pairs, with ElemTypeName and ShapeName naming the coded fields. It
 * then adds dimension rows that depend on the shape.
 */
#include "core/view/Picking.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// From (x, y) to the segment a-b, all in pixels.
double DistanceToSegment(double x, double y, ScreenPoint a, ScreenPoint b)
{
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double px = x - a.X, py = y - a.Y;
    const double length2 = dx * dx + dy * dy;
    // A segment of one pixel has no direction to project on.
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - t * dx, py - t * dy);
}

}  // namespace

std::int32_t PickFrame(const Model& model, const ScreenPositions& screen, ViewState& view, int x,
                       int y)
{
    // Cleared first, so a click near no frame leaves the view with no selection and returns 0.
    view.SelectedFrame = 0;
    // A frame farther than kPickDistance pixels can never be chosen.
    double nearest = kPickDistance;
    // Only the joints' places are needed: the light picture of a drag places no frame points.
    const std::int32_t frames = model.FrameCount();
    const auto joints = static_cast<std::int32_t>(screen.Joints.size());
    for (std::int32_t f = 1; f <= frames; ++f) {
        const Frame& frame = At(model.Frames, f);
        // A frame is tested only when both its joint numbers run from 1 to one less than the size
        // of the screen's joint list.
        if (frame.NodeI < 1 || frame.NodeI >= joints || frame.NodeJ < 1 || frame.NodeJ >= joints)
            continue;
        const double d =
            DistanceToSegment(x, y, screen.Joint(frame.NodeI), screen.Joint(frame.NodeJ));
        // With <=, a tie goes to the higher-numbered frame, which DrawFrames paints later, on top
        // of the other.
        if (d <= nearest) {
            nearest = d;
            view.SelectedFrame = f;
        }
    }
    return view.SelectedFrame;
}

std::string ElemTypeName(std::int32_t elemType)
{
    switch (elemType) {
        case ElemElasticBeamColumn: return "Elastic BeamColumn";
        case ElemNonlinearBeamColumn: return "Nonlinear BeamColumn";
        case ElemDispBeamColumn: return "Disp BeamColumn";
        case ElemBeamWithHinge: return "Beam with Hinge";
        case ElemTruss: return "Truss";
        case ElemCorotTruss: return "corotTruss";
        case ElemZeroLengthSpring: return "Zero-Length Spring";
        // A code with no name shows as its number, so an unknown type still fills the row.
        default: return std::to_string(elemType);
    }
}

std::string ShapeName(std::int32_t shape)
{
    switch (shape) {
        case ShapeRect: return "Rectangle";
        case ShapeI: return "I-Shape";
        case ShapeBox: return "Box";
        case ShapePipe: return "Pipe";
        case ShapeChannel: return "Channel";
        case ShapeTee: return "Tee";
        case ShapeAngle: return "Angle";
        case ShapeCircle: return "Circle";
        default: return "Other";
    }
}

PropertyRows FramePropertyRows(const Model& model, std::int32_t frame)
{
    // For example, frame 0 raises an Error with the message "frame 0 does not exist".
    if (frame < 1 || frame > model.FrameCount())
        throw Error("frame " + std::to_string(frame) + " does not exist");
    const Frame& f = At(model.Frames, frame);
    const FrameSection& s = At(model.FrameSections, f.SecNum);
    const Joint& i = At(model.Joints, f.NodeI);
    const Joint& j = At(model.Joints, f.NodeJ);
    // The length comes from the model coordinates in 3-D, not from the screen; joints at (0,0,0)
    // and (3,0,4) give 5 in the file's length unit.
    const double length = std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
    PropertyRows rows = {
        {"Label", std::to_string(frame)},
        {"Node i", std::to_string(f.NodeI)},
        {"Node j", std::to_string(f.NodeJ)},
        {"Angle", FormatForPeople(f.Angle) + "\u00b0"},
        {"Section", s.Name},
        {"Element Type", ElemTypeName(s.ElemType)},
        {"Material", At(model.Materials, s.MatNum).Name},
        // Six digits hide the noise of the square root (6000.00000000001).
        {"Length", FormatForPeople(length) + " " + model.Units.Length},
        {"Shape", ShapeName(s.Shape)},
    };
    // Every dimension is a length, in the file's unit.
    const auto add = [&rows, &model](const char* title, double value) {
        rows.emplace_back(title, FormatForPeople(value) + " " + model.Units.Length);
    };
    switch (s.Shape) {
        case ShapeRect:
            add("Depth", s.Depth);
            add("Width", s.Width);
            break;
        case ShapeI:
        case ShapeBox:
            add("Depth", s.Depth);
            add("Width", s.Width);
            add("Flange Thickness", s.FlangeThickness);
            add("Web Thickness", s.WebThickness);
            break;
        case ShapePipe:
            // Pipe sections reuse the Depth field for the diameter and the Width field for the
            // wall thickness.
            add("Diameter", s.Depth);
            add("Wall Thickness", s.Width);
            break;
        // Channel, Tee, Angle, Circle and other shapes get no dimension rows.
        default: break;
    }
    return rows;
}

}  // namespace kelvo
