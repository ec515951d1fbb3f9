#include "core/view/ForceDiagrams.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "core/text/Numbers.h"
#include "core/view/Layers.h"

namespace kelvo {
namespace {

bool Showing(const Scene& scene)
{
    const std::int32_t c = scene.Settings.ShowForce;
    return c >= 1 && c <= kForceComponentCount && !scene.Results.FrameForces.Empty() &&
           scene.Results.FrameForces.FrameCount() == scene.Model.FrameCount() &&
           scene.Screen.FrameCount() == scene.Model.FrameCount();
}

// The largest extent of the model along X, Y or Z.
double ModelSize(const Model& model)
{
    if (model.JointCount() == 0) return 0;
    const Joint& first = At(model.Joints, 1);
    double lo[3] = {first.X, first.Y, first.Z}, hi[3] = {first.X, first.Y, first.Z};
    for (std::int32_t j = 2; j <= model.JointCount(); ++j) {
        const Joint& p = At(model.Joints, j);
        const double v[3] = {p.X, p.Y, p.Z};
        for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], v[d]), hi[d] = std::max(hi[d], v[d]);
    }
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

// A value as people read it, in the unit the diagram is shown in:
// "-12.5 kN·m", "0 kN".
std::string Label(double value, const ShownForceUnit& unit)
{
    const double v = value * unit.Factor;
    return FormatForPeople(v == 0 ? 0.0 : v, 4) + " " + unit.Name;  // no "-0"
}

// Every diagram of the step, one after another, so that the scale can
// follow from the largest value before anything is drawn.
struct Diagrams {
    std::vector<std::int32_t> Frames;
    std::vector<std::uint32_t> Start;  // Stations[Start[k] .. Start[k + 1]) is Frames[k]'s
    std::vector<DiagramStation> Stations;
    std::vector<DiagramStation> Extremes;
    double Largest = 0;
    std::size_t LargestAt = 0;  // the index into Frames of the diagram that holds it
};

Diagrams DiagramsOf(const Scene& scene, ForceComponent component)
{
    const FrameForceResults& forces = scene.Results.FrameForces;
    Diagrams d;
    ForceDiagram one;
    for (std::int32_t f = 1; f <= forces.FrameCount(); ++f) {
        if (!At(forces.Recorded, f)) continue;
        // A station every few pixels of the member as drawn is as fine as
        // the picture can show.
        const Frame& frame = At(scene.Model.Frames, f);
        const ScreenPoint si = scene.Screen.Joint(frame.NodeI),
                          sj = scene.Screen.Joint(frame.NodeJ);
        const double pixels = std::hypot(double(sj.X - si.X), double(sj.Y - si.Y));
        const int parts = static_cast<int>(std::clamp(pixels / 6, 1.0, double(kDiagramParts)));
        DiagramOf(MemberForcesOf(forces, f), component, one, parts);
        d.Frames.push_back(f);
        d.Start.push_back(static_cast<std::uint32_t>(d.Stations.size()));
        d.Stations.insert(d.Stations.end(), one.Stations.begin(), one.Stations.end());
        d.Extremes.push_back(one.Extreme);
        if (std::abs(one.Extreme.Value) > d.Largest) {
            d.Largest = std::abs(one.Extreme.Value);
            d.LargestAt = d.Frames.size() - 1;
        }
    }
    d.Start.push_back(static_cast<std::uint32_t>(d.Stations.size()));
    return d;
}

void DrawLegend(const Scene& scene, const Diagrams& d, ForceComponent component, Canvas& canvas,
                int width)
{
    static constexpr const char* kMeaning[kForceComponentCount] = {
        "axial force, + tension, drawn towards +2",
        "shear along 2, drawn towards +2",
        "shear along 3, drawn towards +3",
        "torsion about 1, drawn towards +2",
        "moment about 2, drawn on the side it stretches (+ towards +3)",
        "moment about 3, drawn on the side it stretches (+ towards -2)"};
    const FrameForceResults& forces = scene.Results.FrameForces;
    const std::string lines[3] = {
        std::string(NameOf(component)) + ": " + kMeaning[static_cast<int>(component) - 1],
        "step " + std::to_string(forces.Step) + ", largest " +
            Label(d.Largest > 0 ? (d.Extremes[d.LargestAt].Value) : 0.0,
                  ForceUnitShown(scene.Model.Units, component)),
        "local axes: 1 from I to J"};
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(LabelFontName);
    canvas.SetFontSize(8);
    canvas.SetFontColor(Rgb(0, 0, 0));
    int y = 10;
    for (const std::string& line : lines) {
        const CanvasSize size = canvas.TextSize(line);
        canvas.TextOut(width - 10 - size.Width, y, line);
        y += size.Height + 2;
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(ForceOutlineColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (const int s : {1, -1}) {
        canvas.SetBrushColor(s > 0 ? ForcePositiveColor : ForceNegativeColor);
        canvas.Rectangle(width - 110, y, width - 96, y + 12);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(width - 92, y - 1, s > 0 ? "positive" : "negative");
        canvas.SetBrushStyle(BrushStyle::Solid);
        y += 16;
    }
}

}  // namespace

ShownForceUnit ForceUnitShown(const FileUnits& units, ForceComponent component)
{
    const bool moment = component == ForceComponent::T || component == ForceComponent::M2 ||
                        component == ForceComponent::M3;
    // Metric files read in kN and kN·m, as the loads are written beside
    // the joints; pounds, kips, inches and feet stay as the file has them.
    static constexpr std::string_view kMetricForces[] = {"N",  "kN",   "MN", "kgf",
                                                         "kg", "tonf", "ton"};
    static constexpr std::string_view kMetricLengths[] = {"mm", "cm", "m"};
    const bool metric = std::find(std::begin(kMetricForces), std::end(kMetricForces),
                                  units.Force) != std::end(kMetricForces) &&
                        std::find(std::begin(kMetricLengths), std::end(kMetricLengths),
                                  units.Length) != std::end(kMetricLengths);
    if (metric)
        return moment ? ShownForceUnit{units.ForceInKN * units.LengthInM, "kN\u00b7m"}
                      : ShownForceUnit{units.ForceInKN, "kN"};
    return moment ? ShownForceUnit{1.0, units.Force + "\u00b7" + units.Length}
                  : ShownForceUnit{1.0, units.Force};
}

Vec3 DiagramSide(const FrameAxes& axes, ForceComponent component)
{
    // The file's axis 2 is the solver's z, its axis 3 the solver's -y.
    const Vec3& two = axes.Z;
    const Vec3 three = {-axes.Y[0], -axes.Y[1], -axes.Y[2]};
    switch (component) {
        case ForceComponent::V3:
        case ForceComponent::M2: return three;
        case ForceComponent::M3: return {-two[0], -two[1], -two[2]};
        default: return two;
    }
}

void DrawForceDiagrams(const Scene& scene, Canvas& canvas, int width)
{
    if (!Showing(scene)) return;
    const auto component = static_cast<ForceComponent>(scene.Settings.ShowForce);
    const Diagrams d = DiagramsOf(scene, component);
    const double size = ModelSize(scene.Model);
    if (!(d.Largest > 0) || !(size > 0) || !(scene.View.ViewScale > 0)) return;
    const double scale = scene.Settings.ForceScale > 0 ? scene.Settings.ForceScale : 1.0;
    // Pixels per unit of force: the projection is linear, so a side vector
    // goes through it as it is and the view's scale turns it into pixels.
    const double pixels = ForceDiagramFraction * size * scale / d.Largest / scene.View.ViewScale;
    const Projection projection(scene.View, scene.Screen.Width, scene.Screen.Height);
    const bool labelAll = static_cast<std::int32_t>(d.Frames.size()) <= ForceLabelFrames;

    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(ForceOutlineColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    std::vector<CanvasPoint> polygon;
    struct Text {
        int X, Y;
        double Value;
    };
    std::vector<Text> texts;
    for (std::size_t k = 0; k < d.Frames.size(); ++k) {
        const std::int32_t f = d.Frames[k];
        const Frame& frame = At(scene.Model.Frames, f);
        const ScreenPoint si = scene.Screen.Joint(frame.NodeI),
                          sj = scene.Screen.Joint(frame.NodeJ);
        const Vec3 side = DiagramSide(FrameAxesOf(scene.Model, f), component);
        const Projection::ViewPoint v = projection.ToView(side[0], side[1], side[2]);
        const double ux = v.U * pixels, uy = v.W * pixels;
        const auto base = [&](double t) {
            return std::array<double, 2>{si.X + t * (sj.X - si.X), si.Y + t * (sj.Y - si.Y)};
        };
        const auto point = [&](double t, double value) {
            const auto b = base(t);
            return CanvasPoint{static_cast<int>(std::lrint(b[0] + value * ux)),
                               static_cast<int>(std::lrint(b[1] + value * uy))};
        };
        const auto onBase = [&](double t) {
            const auto b = base(t);
            return CanvasPoint{static_cast<int>(std::lrint(b[0])),
                               static_cast<int>(std::lrint(b[1]))};
        };
        const DiagramStation* s = d.Stations.data() + d.Start[k];
        const std::size_t n = d.Start[k + 1] - d.Start[k];
        const bool labelled = labelAll || k == d.LargestAt;
        // Less than half a pixel off the member: nothing to see.
        const double reach = std::abs(d.Extremes[k].Value) * (std::abs(ux) + std::abs(uy));
        if (reach < 0.5 && !labelled) continue;
        if (std::abs(sj.X - si.X) + std::abs(sj.Y - si.Y) < ForceOutlineOnly && !labelled) {
            // A member a few pixels long: the line of its values alone, in
            // the colour of each piece's sign, at a fraction of the cost of
            // a filled shape.
            CanvasPoint last = point(s[0].At, s[0].Value);
            for (std::size_t i = 1; i < n; ++i) {
                const CanvasPoint p = point(s[i].At, s[i].Value);
                canvas.SetPenColor(s[i - 1].Value + s[i].Value >= 0 ? ForcePositiveColor
                                                                    : ForceNegativeColor);
                canvas.Line(last.X, last.Y, p.X, p.Y);
                last = p;
            }
            continue;
        }
        // One polygon per run of one sign, closed along the member.
        int sign = 0;
        const auto flush = [&](double t) {
            if (sign != 0 && polygon.size() >= 2) {
                polygon.push_back(onBase(t));
                canvas.SetBrushColor(sign > 0 ? ForcePositiveColor : ForceNegativeColor);
                canvas.Polygon(polygon.data(), polygon.size());
            }
            polygon.clear();
        };
        for (std::size_t i = 0; i < n; ++i) {
            const int here = s[i].Value > 0 ? 1 : s[i].Value < 0 ? -1 : 0;
            if (here != 0 && here != sign) {
                // The run starts where the value left zero: at the station
                // before, or where the line between the two crosses it.
                double t0 = s[i].At;
                if (i > 0 && sign == 0)
                    t0 = s[i - 1].At;
                else if (i > 0 && s[i - 1].Value != s[i].Value)
                    t0 = s[i - 1].At +
                         (s[i].At - s[i - 1].At) * s[i - 1].Value / (s[i - 1].Value - s[i].Value);
                flush(t0);
                sign = here;
                polygon.push_back(onBase(t0));
            }
            if (here == 0 && sign != 0) {
                polygon.push_back(point(s[i].At, s[i].Value));
                flush(s[i].At);
                sign = 0;
                continue;
            }
            if (sign != 0) polygon.push_back(point(s[i].At, s[i].Value));
        }
        flush(s[n - 1].At);
        if (labelled) {
            const CanvasPoint a = point(s[0].At, s[0].Value),
                              b = point(s[n - 1].At, s[n - 1].Value);
            texts.push_back({a.X, a.Y, s[0].Value});
            if (n > 1) texts.push_back({b.X, b.Y, s[n - 1].Value});
            const DiagramStation& e = d.Extremes[k];
            if (e.At != s[0].At && e.At != s[n - 1].At) {
                const CanvasPoint p = point(e.At, e.Value);
                texts.push_back({p.X, p.Y, e.Value});
            }
        }
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(LabelFontName);
    canvas.SetFontSize(8);
    canvas.SetFontColor(ForceOutlineColor);
    // The largest values first; a label that would cover one already
    // written is left out, so members seen one behind the other stay legible.
    std::stable_sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) {
        return std::abs(a.Value) > std::abs(b.Value);
    });
    struct Box {
        int X1, Y1, X2, Y2;
    };
    std::vector<Box> taken;
    const ShownForceUnit unit = ForceUnitShown(scene.Model.Units, component);
    for (const Text& t : texts) {
        const std::string label = Label(t.Value, unit);
        const CanvasSize size = canvas.TextSize(label);
        const Box box{t.X + 2, t.Y - 14, t.X + 2 + size.Width, t.Y - 14 + size.Height};
        const bool covers = std::any_of(taken.begin(), taken.end(), [&](const Box& o) {
            return box.X1 < o.X2 && o.X1 < box.X2 && box.Y1 < o.Y2 && o.Y1 < box.Y2;
        });
        if (covers) continue;
        taken.push_back(box);
        canvas.TextOut(box.X1, box.Y1, label);
    }
    DrawLegend(scene, d, component, canvas, width);
}

}  // namespace kelvo
