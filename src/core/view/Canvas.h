#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/Colors.h"

namespace kelvo {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear, DiagonalCross };

struct CanvasPoint {
    int X = 0, Y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
    int Width = 0, Height = 0;
};

// What a drawing call is drawn with. A layer sets what it needs and inherits
// the rest from the layer before it, so the state lives in the canvas.
struct CanvasState {
    RgbColor PenColor = Rgb(0, 0, 0);
    int PenWidth = 1;
    kelvo::PenStyle PenStyle = PenStyle::Solid;
    RgbColor BrushColor = Rgb(255, 255, 255);
    kelvo::BrushStyle BrushStyle = BrushStyle::Solid;
    std::string FontName;  // empty: the platform's default face
    int FontSize = 8;      // points
    RgbColor FontColor = Rgb(0, 0, 0);

    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

// A small stateful drawing surface, origin top left, y downwards, in pixels.
//
// Boxes (ellipse, rectangle) run from (x1, y1) up to but not including
// (x2, y2): a box from (0, 0) to (10, 10) covers pixels 0..9. The pen, when
// solid, outlines the box inside that area; the brush fills it unless clear.
// Text is placed by its top-left corner; under a solid brush it gets an opaque
// background in the brush colour, under any other brush it is transparent.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The setters only note the change; a canvas applies the state when it
    // next draws, so setting the same colour for every item costs nothing.
    void SetPenColor(RgbColor color) { Change(state_.PenColor, color, penChanged_); }
    void SetPenWidth(int width) { Change(state_.PenWidth, width, penChanged_); }
    void SetPenStyle(kelvo::PenStyle style) { Change(state_.PenStyle, style, penChanged_); }
    void SetBrushColor(RgbColor color) { Change(state_.BrushColor, color, brushChanged_); }
    void SetBrushStyle(kelvo::BrushStyle style) { Change(state_.BrushStyle, style, brushChanged_); }
    void SetFontName(std::string_view name);
    void SetFontSize(int points) { Change(state_.FontSize, points, fontChanged_); }
    void SetFontColor(RgbColor color) { Change(state_.FontColor, color, fontChanged_); }

    const CanvasState& State() const { return state_; }
    CanvasPoint PenPos() const { return penPos_; }

    // Moves the pen without drawing; LineTo draws from the pen position and
    // leaves the pen at the end point.
    virtual void MoveTo(int x, int y) { penPos_ = {x, y}; }
    virtual void LineTo(int x, int y) = 0;
    // MoveTo(x1, y1) then LineTo(x2, y2), in one call.
    virtual void Line(int x1, int y1, int x2, int y2);
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // A closed outline through the points, filled with the brush.
    virtual void Polygon(const CanvasPoint* points, std::size_t count) = 0;
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The box TextOut covers with the text in the current font. This estimate
    // (a sans face at 96 dots per inch, every character as wide as a digit)
    // serves canvases that measure nothing; a painting canvas measures.
    virtual CanvasSize TextSize(std::string_view text);

protected:
    // Which parts of the state changed since the canvas last applied them.
    bool penChanged_ = true;
    bool brushChanged_ = true;
    bool fontChanged_ = true;
    CanvasPoint penPos_;

private:
    template <class T>
    void Change(T& field, const T& value, bool& changed)
    {
        if (field == value) return;
        field = value;
        changed = true;
    }

    CanvasState state_;
};

}  // namespace kelvo
