#include "core/view/RecordingCanvas.h"

namespace kelvo {

CanvasCall& RecordingCanvas::Record(CanvasOp op, int x1, int y1, int x2, int y2)
{
    CanvasCall& call = Calls.emplace_back();
    call.Op = op;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    call.State = State();
    return call;
}

void RecordingCanvas::MoveTo(int x, int y)
{
    Canvas::MoveTo(x, y);
    Record(CanvasOp::MoveTo, x, y);
}

void RecordingCanvas::LineTo(int x, int y)
{
    Record(CanvasOp::LineTo, x, y);
    penPos_ = {x, y};
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    Record(CanvasOp::Line, x1, y1, x2, y2);
    penPos_ = {x2, y2};
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Record(CanvasOp::Ellipse, x1, y1, x2, y2);
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Record(CanvasOp::Rectangle, x1, y1, x2, y2);
}

void RecordingCanvas::Polygon(const CanvasPoint* points, std::size_t count)
{
    Record(CanvasOp::Polygon, 0, 0).Points.assign(points, points + count);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    Record(CanvasOp::TextOut, x, y).Text = text;
}

}  // namespace kelvo
