#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "ViewFixture.h"
#include "core/view/ForceDiagrams.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"

namespace kelvo {
namespace {

using test::ViewFixture;

// In plan, at one model unit a pixel: a beam of length 100 along X from
// (-50, 0) on pixel (50, 50) to (50, 0) on pixel (150, 50), its solver y
// along +Y (orientation vector +Z), so the file's axis 3 is -Y, down the
// screen. The largest value stands 0.15 x 100 = 15 pixels off it.
struct Fixture : ViewFixture {
    Fixture()
    {
        AddNode(-50, 0);
        AddNode(50, 0);
        AddFrame(1, 2, AddSection(test::Gray));
        M().Frames[1].VecXZ = {0, 0, 1};
        FrameForceResults& f = ws.Results.FrameForces;
        f.EndForces.assign(2, {});
        f.Recorded = {0, 1};
        f.Lengths = {0, 100};
        f.LoadStart = {0, 0, 0};
        f.Step = 7;
        Project();
    }
    // A simply supported span under w along the solver's +y (global +Y):
    // M2 = -w x (L - x) / 2, stretching the +Y side.
    void UniformAlongY(double w)
    {
        FrameForceResults& f = ws.Results.FrameForces;
        f.EndForces[1] = {};
        f.EndForces[1][1] = -w * 50;
        f.EndForces[1][7] = -w * 50;
        f.Loads = {{0, 1, {0, w, 0}, {0, w, 0}}};
        f.LoadStart = {0, 0, 1};
    }
};

std::vector<const CanvasCall*> Calls(const RecordingCanvas& canvas, CanvasOp op)
{
    std::vector<const CanvasCall*> out;
    for (const CanvasCall& c : canvas.Calls)
        if (c.Op == op) out.push_back(&c);
    return out;
}

bool Has(const std::vector<CanvasPoint>& points, CanvasPoint p)
{
    return std::find(points.begin(), points.end(), p) != points.end();
}

TEST(DrawForceDiagrams, AParabolaFilledOnTheSideItStretches)
{
    Fixture fx;
    fx.UniformAlongY(10);  // peak w L^2 / 8 = 12500 at mid-span
    fx.ws.Settings.ShowForce = static_cast<int>(ForceComponent::M2);
    RecordingCanvas canvas;
    DrawForceDiagrams(fx.View(), canvas, ViewFixture::W);
    const auto polygons = Calls(canvas, CanvasOp::Polygon);
    // Frame diagram, then the legend's two swatches are rectangles.
    ASSERT_EQ(polygons.size(), 1u);
    const CanvasCall& p = *polygons[0];
    EXPECT_EQ(p.State.BrushColor, ForceNegativeColor);
    EXPECT_EQ(p.State.BrushStyle, BrushStyle::Solid);
    // From the member's I end over the curve to its J end; the peak 15
    // pixels towards +Y (up the screen).
    EXPECT_EQ(p.Points.front(), (CanvasPoint{50, 50}));
    EXPECT_EQ(p.Points.back(), (CanvasPoint{150, 50}));
    EXPECT_TRUE(Has(p.Points, {100, 35}));
    EXPECT_TRUE(Has(p.Points, {75, 39}));  // 15 x 0.75 = 11.25 up at a quarter of the span
    EXPECT_GE(p.Points.size(), 12u);       // a curve, not a straight line
    // Values at the ends and the extreme beside them.
    std::vector<std::string> texts;
    for (const CanvasCall* t : Calls(canvas, CanvasOp::TextOut)) texts.push_back(t->Text);
    // 12500 N·mm of the file's units, written in kN·m.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-0.0125 kN\u00b7m"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0 kN\u00b7m"), 2);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("M2: moment about 2", 0) == 0;
    }));
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), "step 7, largest -0.0125 kN\u00b7m") !=
                texts.end());
}

TEST(DrawForceDiagrams, LabelsInTheUnitsOfTheFile)
{
    // The same span in a file of kips and feet keeps them; one of kN and m
    // needs no factor.
    const struct {
        FileUnits Units;
        ForceComponent Component;
        const char* Peak;
    } cases[] = {
        {{"kip", "ft", 4.4482216152605, 0.3048}, ForceComponent::M2, "-12500 kip\u00b7ft"},
        {{"kN", "m", 1, 1}, ForceComponent::M2, "-12500 kN\u00b7m"},
        {{"kN", "m", 1, 1}, ForceComponent::V3, "-500 kN"},
        {{"lb", "in", 4.4482216152605e-3, 0.0254}, ForceComponent::V3, "-500 lb"},
    };
    for (const auto& c : cases) {
        Fixture fx;
        fx.M().Units = c.Units;
        fx.UniformAlongY(10);
        fx.ws.Settings.ShowForce = static_cast<int>(c.Component);
        RecordingCanvas canvas;
        DrawForceDiagrams(fx.View(), canvas, ViewFixture::W);
        std::vector<std::string> texts;
        for (const CanvasCall* t : Calls(canvas, CanvasOp::TextOut)) texts.push_back(t->Text);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.Peak), 1)
            << c.Units.Force << " " << NameOf(c.Component);
        EXPECT_TRUE(std::find(texts.begin(), texts.end(),
                              std::string("step 7, largest ") + c.Peak) != texts.end());
    }
}

TEST(ForceUnitShown, MetricFilesInKilonewtonsAndMetres)
{
    const struct {
        FileUnits Units;
        ForceComponent Component;
        double Factor;
        const char* Name;
    } cases[] = {
        {{"N", "mm", 1e-3, 1e-3}, ForceComponent::P, 1e-3, "kN"},
        {{"N", "mm", 1e-3, 1e-3}, ForceComponent::T, 1e-6, "kN\u00b7m"},
        {{"kgf", "cm", 9.80665e-3, 1e-2}, ForceComponent::M3, 9.80665e-5, "kN\u00b7m"},
        {{"MN", "m", 1e3, 1}, ForceComponent::V2, 1e3, "kN"},
        {{"kip", "in", 4.4482216152605, 0.0254}, ForceComponent::M3, 1, "kip\u00b7in"},
        {{"kN", "ft", 1, 0.3048}, ForceComponent::M2, 1, "kN\u00b7ft"},
    };
    for (const auto& c : cases) {
        const ShownForceUnit u = ForceUnitShown(c.Units, c.Component);
        EXPECT_DOUBLE_EQ(u.Factor, c.Factor) << c.Units.Force << c.Units.Length;
        EXPECT_EQ(u.Name, c.Name) << c.Units.Force << c.Units.Length;
    }
}

TEST(DrawForceDiagrams, LabelsThatWouldCoverOneAnotherAreWrittenOnce)
{
    // A second member on the same joints, as frames one behind the other
    // are seen in an elevation: two diagrams, one set of labels.
    Fixture fx;
    fx.UniformAlongY(10);
    fx.AddFrame(1, 2, 1);
    fx.M().Frames[2].VecXZ = {0, 0, 1};
    FrameForceResults& f = fx.ws.Results.FrameForces;
    f.EndForces.push_back(f.EndForces[1]);
    f.Recorded.push_back(1);
    f.Lengths.push_back(100);
    f.Loads.push_back(f.Loads[0]);
    f.LoadStart = {0, 0, 1, 2};
    fx.Project();
    fx.ws.Settings.ShowForce = static_cast<int>(ForceComponent::M2);
    RecordingCanvas canvas;
    DrawForceDiagrams(fx.View(), canvas, ViewFixture::W);
    EXPECT_EQ(Calls(canvas, CanvasOp::Polygon).size(), 2u);
    std::vector<std::string> texts;
    for (const CanvasCall* t : Calls(canvas, CanvasOp::TextOut)) texts.push_back(t->Text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-0.0125 kN\u00b7m"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0 kN\u00b7m"), 2);
}

TEST(DrawForceDiagrams, SignsSplitAtZeroAndTheScaleFollowsTheSetting)
{
    // Equal and opposite end moments about 3 (solver -y): M3 runs from
    // +1000 at I to -1000 at J, through zero at mid-span. In a view from the
    // front (X right, Z up) its plane, 1-2, faces the eye.
    Fixture fx;
    fx.ws.View.TiltAngle = -90;
    fx.Project();
    auto& e = fx.ws.Results.FrameForces.EndForces[1];
    e[4] = 1000;  // about the solver's y, on the element
    e[10] = 1000;
    e[2] = -20;  // the shear that balances them: 2000 over 100
    e[8] = 20;
    fx.ws.Settings.ShowForce = static_cast<int>(ForceComponent::M3);
    const MemberForces m = MemberForcesOf(fx.ws.Results.FrameForces, 1);
    ASSERT_DOUBLE_EQ(ForceAt(m, ForceComponent::M3, 0), 1000);
    ASSERT_DOUBLE_EQ(ForceAt(m, ForceComponent::M3, 1), -1000);
    const auto draw = [&](double scale) {
        fx.ws.Settings.ForceScale = scale;
        RecordingCanvas canvas;
        DrawForceDiagrams(fx.View(), canvas, ViewFixture::W);
        std::vector<CanvasCall> out;
        for (const CanvasCall* c : Calls(canvas, CanvasOp::Polygon)) out.push_back(*c);
        return out;
    };
    const std::vector<CanvasCall> polygons = draw(1);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].State.BrushColor, ForcePositiveColor);
    EXPECT_EQ(polygons[1].State.BrushColor, ForceNegativeColor);
    // Positive M3 lies towards -2, down the screen; both parts meet on the
    // member at mid-span.
    const CanvasPoint mid = polygons[0].Points.back();
    EXPECT_EQ(mid, polygons[1].Points.front());
    EXPECT_EQ(mid.X, 100);
    EXPECT_TRUE(Has(polygons[0].Points, {50, mid.Y + 15}));
    EXPECT_TRUE(Has(polygons[1].Points, {150, mid.Y - 15}));
    // Twice the scale, twice as far.
    const std::vector<CanvasCall> doubled = draw(2);
    ASSERT_EQ(doubled.size(), 2u);
    EXPECT_TRUE(Has(doubled[0].Points, {50, mid.Y + 30}));
}

TEST(DrawForceDiagrams, DrawnOnlyWithForcesLoadedAndAComponentChosen)
{
    const auto polygons = [](const Workspace& ws) {
        ScreenPositions screen;
        RecordingCanvas canvas;
        Redraw(ws, screen, canvas, ViewFixture::W, ViewFixture::H);
        return std::count_if(canvas.Calls.begin(), canvas.Calls.end(), [](const CanvasCall& c) {
            return c.Op == CanvasOp::Polygon && c.State.BrushColor == ForceNegativeColor;
        });
    };
    Fixture fx;
    fx.UniformAlongY(10);
    EXPECT_EQ(polygons(fx.ws), 0);  // ShowForce 0
    fx.ws.Settings.ShowForce = static_cast<int>(ForceComponent::M2);
    EXPECT_EQ(polygons(fx.ws), 1);
    // A member that recorded nothing (a spring) draws nothing.
    fx.ws.Results.FrameForces.Recorded[1] = 0;
    EXPECT_EQ(polygons(fx.ws), 0);
    fx.ws.Results.FrameForces.Recorded[1] = 1;
    fx.ws.Results.Clear();
    EXPECT_EQ(polygons(fx.ws), 0);
}

TEST(DrawForceDiagrams, ManySmallMembersDrawTheirOutlinesAndOneLabelledDiagram)
{
    // 402 members of 10 pixels under equal and opposite end moments about 2
    // (M2 from +100 to -100, drawn in plan), the last one twice as loaded.
    ViewFixture fx;
    FrameForceResults& f = fx.ws.Results.FrameForces;
    f.EndForces.assign(1, {});
    f.Recorded.assign(1, 0);
    f.Lengths.assign(1, 0);
    constexpr int kMembers = 402;
    for (int k = 0; k < kMembers; ++k) {
        const double x = -90 + 10 * (k % 18), y = -45 + 4 * (k / 18);
        const std::int32_t frame = fx.AddFrame(fx.AddNode(x, y), fx.AddNode(x + 10, y), 0);
        fx.M().Frames[std::size_t(frame)].VecXZ = {0, 0, 1};
        const double scale = k == kMembers - 1 ? 2 : 1;
        std::array<double, 12> e{};
        e[5] = -100 * scale;  // about the solver's z: M2 = -(e[5] - x e[1])
        e[1] = -20 * scale;
        e[7] = 20 * scale;
        e[11] = -100 * scale;
        f.EndForces.push_back(e);
        f.Recorded.push_back(1);
        f.Lengths.push_back(10);
    }
    f.LoadStart.assign(std::size_t(kMembers) + 2, 0);
    fx.Project();
    fx.ws.Settings.ShowForce = static_cast<int>(ForceComponent::M2);
    ASSERT_DOUBLE_EQ(ForceAt(MemberForcesOf(f, 1), ForceComponent::M2, 0), 100);
    ASSERT_DOUBLE_EQ(ForceAt(MemberForcesOf(f, 1), ForceComponent::M2, 1), -100);
    RecordingCanvas canvas;
    DrawForceDiagrams(fx.View(), canvas, ViewFixture::W);
    // Only the diagram of the largest value is filled and labelled.
    EXPECT_EQ(Calls(canvas, CanvasOp::Polygon).size(), 2u);  // its two signs
    std::size_t positive = 0, negative = 0;
    for (const CanvasCall* c : Calls(canvas, CanvasOp::Line)) {
        positive += c->State.PenColor == ForcePositiveColor;
        negative += c->State.PenColor == ForceNegativeColor;
    }
    // The others: one line from +100 to -100 each, crossing the member.
    EXPECT_EQ(positive + negative, std::size_t(kMembers - 1));
    std::size_t labels = 0;
    for (const CanvasCall* t : Calls(canvas, CanvasOp::TextOut))
        labels += t->Text == "2e-4 kN\u00b7m" || t->Text == "-2e-4 kN\u00b7m";
    EXPECT_EQ(labels, 2u);
}

TEST(DiagramSide, MomentsOnTheSideTheyStretch)
{
    FrameAxes axes;
    axes.X = {1, 0, 0};
    axes.Y = {0, 1, 0};
    axes.Z = {0, 0, 1};
    const struct {
        ForceComponent Component;
        Vec3 Side;
    } cases[] = {
        {ForceComponent::P, {0, 0, 1}},   {ForceComponent::V2, {0, 0, 1}},
        {ForceComponent::T, {0, 0, 1}},   {ForceComponent::V3, {0, -1, 0}},
        {ForceComponent::M2, {0, -1, 0}}, {ForceComponent::M3, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        const Vec3 side = DiagramSide(axes, c.Component);
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(side[std::size_t(d)] + 0.0, c.Side[std::size_t(d)]) << NameOf(c.Component);
    }
}

}  // namespace
}  // namespace kelvo
