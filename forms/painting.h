// How pictures, labels and buttons look. Written once, so every back end shows the same.
#pragma once

#include <string_view>

#include "forms/backend.h"

namespace forms {

// Paints what never changes: the window's colour and its pictures. Raises an Error that names
// the control if a picture cannot be loaded.
void PaintBackground(Canvas& canvas, Scale scale, const WindowLayout& layout,
                     const NativeWindow& window);

// Paints the text alone, wrapped at blanks and cut off at the edges of the box.
void PaintLabel(Canvas& canvas, Scale scale, const ControlLayout& label, Rect box,
                std::u16string_view caption);

struct ButtonState {
    bool pressed;
    bool focused;
    Color text_color;
};

// The canvas's origin is the button's top left corner.
void PaintButton(Canvas& canvas, Scale scale, const ControlLayout& button, ButtonState state);

}  // namespace forms
