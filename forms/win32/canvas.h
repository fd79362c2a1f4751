// A canvas in memory. Only finished pictures are copied to the screen, so nothing flickers.
#pragma once

#include "forms/backend.h"
#include "forms/win32/api.h"

namespace forms::win32 {

class MemoryCanvas final : public Canvas {
public:
    // The canvas covers just this area of a window, in the window's own coordinates.
    explicit MemoryCanvas(Rect area);

    HDC Context() const { return context_.get(); }
    void CopyTo(HDC target) const;

    void Fill(Rect area, Color color) override;
    bool DrawBitmap(Bytes file, Rect area) override;
    void UseFont(const FontLayout& font, int height) override;
    int TextWidth(std::u16string_view text) override;
    void DrawTextLine(std::u16string_view text, Point baseline, Color color, Rect clip) override;

private:
    Rect area_;
    Owned<HBITMAP, DeleteObject> bitmap_;
    Owned<HFONT, DeleteObject> font_;
    Owned<HDC, DeleteDC> context_;  // dies first: GDI deletes nothing that is still selected
};

}  // namespace forms::win32
