#pragma once

#include <string>
#include <vector>

#include "core/view/Canvas.h"

namespace kelvo {

enum class CanvasOp { MoveTo, LineTo, Line, Ellipse, Rectangle, Polygon, TextOut };

// One drawing call with the state it was drawn with. Lines and boxes keep
// their two points in X1, Y1, X2, Y2 (MoveTo and LineTo only the first).
struct CanvasCall {
    CanvasOp Op = CanvasOp::MoveTo;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::vector<CanvasPoint> Points;  // Polygon
    std::string Text;                 // TextOut
    CanvasState State;

    friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

// A canvas that draws nothing and remembers every call, for tests.
class RecordingCanvas : public Canvas {
public:
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(const CanvasPoint* points, std::size_t count) override;
    void TextOut(int x, int y, std::string_view text) override;

    std::vector<CanvasCall> Calls;

private:
    CanvasCall& Record(CanvasOp op, int x1, int y1, int x2 = 0, int y2 = 0);
};

}  // namespace kelvo
