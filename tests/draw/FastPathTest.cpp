#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "ViewFixture.h"
#include "core/view/Redraw.h"
#include "draw/PainterCanvas.h"

namespace kelvo {
namespace {

using test::ViewFixture;

// Does `color` occur within one pixel of (x, y)?
bool Near(const QImage& image, int x, int y, QRgb color)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && image.pixel(p) == color) return true;
        }
    return false;
}

// On a plain 32-bit image the canvas writes thin lines, joint dots and hatches
// into the pixels itself; on any other image Qt draws everything. The two
// pictures may differ where a pixel of a slanted edge could go either way,
// never by more than that.
TEST(PainterCanvas, WritingPixelsDirectlyDrawsWhatQtDraws)
{
    ViewFixture fx;
    fx.AllFlags(true);
    fx.ws.Settings.ShowNodeLabel = fx.ws.Settings.ShowFrameLabel = false;
    fx.ws.Settings.ShowShellLabel = fx.ws.Settings.ShowSolidLabel = false;
    fx.ws.Settings.ShowHinge = false;
    const auto beam = fx.AddSection(Rgb(0, 128, 128));
    const auto spring = fx.AddSection(Rgb(0, 0, 255), ElemZeroLengthSpring);
    const auto wall = fx.AddAreaSection(Rgb(255, 0, 0));
    const auto centre = fx.AddNode(0, 0);
    fx.M().Joints[1].Restraint = {0, 1, 1, 1, 0, 0, 0};
    // Frames at every slope, apart from each other, some running off the picture.
    for (int k = 0; k < 24; ++k) {
        const double a = k * 3.14159265358979 / 12;
        const double r = k % 3 == 0 ? 260 : 80 + 3 * k;
        fx.AddFrame(fx.AddNode(30 * std::cos(a), 30 * std::sin(a)),
                    fx.AddNode(r * std::cos(a), r * std::sin(a)), k % 5 ? beam : spring);
    }
    const auto q1 = fx.AddNode(-170, -30), q2 = fx.AddNode(-60, -80), q3 = fx.AddNode(-20, 40),
               q4 = fx.AddNode(-150, 40);
    fx.AddShell(wall, q1, q2, q3, q4);
    fx.AddShell(wall, q3, fx.AddNode(400, 10), fx.AddNode(150, 120), fx.AddNode(30, 90));
    fx.AddSolid({q1, q2, q3, q4, centre, 2, 4, 6});
    fx.AddDiaphragm({3, 9, 15}, centre);
    fx.ws.View.SelectedFrame = 2;

    const int w = 400, h = 240;
    QImage direct(w, h, QImage::Format_RGB32);
    QImage byQt(w, h, QImage::Format_RGB888);
    for (QImage* image : {&direct, &byQt}) {
        QPainter painter(image);
        PainterCanvas canvas(painter);
        Redraw(fx.ws, fx.screen, canvas, w, h);
    }
    const QImage qt = byQt.convertToFormat(QImage::Format_RGB32);

    int differ = 0, unexplained = 0, drawn = 0;
    // Below the heading, whose smoothed letters have colours of their own.
    for (int y = 70; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = direct.pixel(x, y), b = qt.pixel(x, y);
            drawn += b != qRgb(255, 255, 255);
            if (a == b) continue;
            ++differ;
            // Where three shapes meet, a pixel may have no twin nearby.
            unexplained += !(Near(qt, x, y, a) && Near(direct, x, y, b));
        }
    EXPECT_GT(drawn, 5000);
    EXPECT_LT(differ, drawn / 5);
    EXPECT_LE(unexplained, drawn / 500) << differ << " differ of " << drawn;
}

}  // namespace
}  // namespace kelvo
