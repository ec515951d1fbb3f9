#pragma once

#include <cmath>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/post/Results.h"

namespace kelvo {

struct ScreenPoint {
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Where one view puts a model point: plan rotation, tilt, pan and scale, for
// a surface of width x height pixels. A value: build one per redraw (the
// angles are evaluated once) and apply it to as many points as needed.
class Projection {
public:
    Projection(const ViewState& view, int width, int height);

    // The unrounded view coordinates: u to the right, w downwards, in model
    // units, before pan and scale.
    struct ViewPoint {
        double U = 0, W = 0;
    };
    ViewPoint ToView(double x, double y, double z) const
    {
        const double v = sinA_ * x + cosA_ * y;
        return {cosA_ * x - sinA_ * y, sinB_ * z - cosB_ * v};
    }

    // Nearest pixel, ties to even; far-off points are held within 32 bits.
    // Inline: a redraw projects every joint of the model through it.
    ScreenPoint operator()(double x, double y, double z) const
    {
        const ViewPoint p = ToView(x, y, z);
        return {ToPixel((p.U - panX_) / scale_ + halfW_), ToPixel((p.W - panY_) / scale_ + halfH_)};
    }

    // The nearest 32-bit pixel coordinate, ties to even as std::lrint rounds
    // in the default rounding mode; beyond +-1e9 held there, NaN to -1e9.
    static std::int32_t ToPixel(double value)
    {
        constexpr double limit = 1.0e9;
        if (!(value > -limit)) return static_cast<std::int32_t>(-limit);
        if (!(value < limit)) return static_cast<std::int32_t>(limit);
#if defined(__SSE2__)
        // One instruction, where std::lrint is a library call (errno rules).
        return _mm_cvtsd_si32(_mm_set_sd(value));
#else
        return static_cast<std::int32_t>(std::lrint(value));
#endif
    }

private:
    double cosA_, sinA_, cosB_, sinB_;
    double panX_, panY_, scale_, halfW_, halfH_;
};

// A frame's points on the screen: the midpoint (labels, loads, picking), the
// tip of its local-axis mark, and the points 0.2 and 0.8 of the way along
// (section-deformation dots).
struct FrameScreen {
    ScreenPoint Mid, AxisTip, Near, Far;
};

// The screen positions of one view, written by each projection and read by
// its layers and its picking. Numbered as the joints and frames (entry 0
// unused). The view owns it, so the model stays const while it is drawn and
// a second view or a background render can have its own.
struct ScreenPositions {
    std::vector<ScreenPoint> Joints;
    std::vector<FrameScreen> Frames;
    int Width = 0, Height = 0;  // the surface they lie on

    const ScreenPoint& Joint(std::int32_t j) const { return At(Joints, j); }
    const FrameScreen& Frame(std::int32_t f) const { return At(Frames, f); }
    std::int32_t FrameCount() const { return static_cast<std::int32_t>(Frames.size()) - 1; }
};

// Which points a projection places.
enum class ProjectedPoints {
    JointsAndFrames,
    // The joints alone, for the light picture of a drag, which draws nothing
    // at a frame's own points: `Frames` is left empty.
    JointsOnly,
};

// Projects every joint (displaced by DefScale x its loaded displacement) and
// every frame's points into `screen`, resized to the model.
void Project(const Model& model, const Results& results, const Settings& settings,
             const ViewState& view, int width, int height, ScreenPositions& screen,
             ProjectedPoints points = ProjectedPoints::JointsAndFrames);

}  // namespace kelvo
