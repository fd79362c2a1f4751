// Geometry in pixels, and the one place where twips become pixels.
#pragma once

#include <cmath>

#include "forms/layout.h"

namespace forms {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Rect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    bool operator==(const Rect&) const = default;
};

inline int Round(double value) { return static_cast<int>(std::lround(value)); }

class Scale {
public:
    explicit Scale(int dots_per_inch) : dots_per_inch_(dots_per_inch) {}

    int Pixels(double twips) const { return Round(twips * dots_per_inch_ / kTwipsPerInch); }
    float Twips(int pixels) const {
        return static_cast<float>(pixels * kTwipsPerInch / dots_per_inch_);
    }

    // Edges are rounded rather than sizes, so controls that touch do so at every scaling.
    Rect Box(const ControlLayout& control, double top) const {
        return {Pixels(control.Left), Pixels(top), Pixels(control.Left + control.Width),
                Pixels(top + control.Height)};
    }
    Rect Box(const ControlLayout& control) const { return Box(control, control.Top); }

    Rect ClientArea(const WindowLayout& window) const {
        return {0, 0, Pixels(window.ClientWidth), Pixels(window.ClientHeight)};
    }

    int FontHeight(const FontLayout& font) const { return Pixels(font.Size * kTwipsPerPoint); }

private:
    static constexpr double kTwipsPerInch = 1440;
    static constexpr double kTwipsPerPoint = 20;

    int dots_per_inch_;
};

}  // namespace forms
