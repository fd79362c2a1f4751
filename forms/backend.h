// What a back end supplies to the rest of the run time: a window and a canvas. All in pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "forms/layout.h"
#include "forms/pixels.h"

namespace forms {

using Bytes = std::span<const std::uint8_t>;

class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // These three fail with no value, or with false.
    virtual std::optional<Size> ScreenSize() const = 0;
    virtual std::optional<Size> OuterSize() const = 0;
    virtual bool MoveTo(Point place) = 0;

    virtual void Invalidate(Rect area) = 0;
    virtual std::int32_t ShowMessage(std::u16string_view prompt, std::int32_t code,
                                     std::u16string_view title) = 0;
    virtual void LeaveEventLoop() = 0;

    // A file that is built into the program; empty if there is none of that name.
    virtual Bytes EmbeddedFile(const char* name) const = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Fill(Rect area, Color color) = 0;

    // Stretches a BMP file smoothly over the area. Returns false if the file cannot be read.
    virtual bool DrawBitmap(Bytes file, Rect area) = 0;

    // The height is that of the em square.
    virtual void UseFont(const FontLayout& font, int height) = 0;
    virtual int TextWidth(std::u16string_view text) = 0;
    virtual void DrawTextLine(std::u16string_view text, Point baseline, Color color, Rect clip) = 0;
};

}  // namespace forms
