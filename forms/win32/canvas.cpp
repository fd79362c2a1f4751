/*
 * Draws fills, bitmaps and text into a 32-bit bitmap in memory, which CopyTo then puts on a target
 * in one go. The bitmap covers one area of a window, and a shifted origin lets callers draw in the
 * window's own coordinates. The device context holds the selected bitmap and font between calls,
 * so UseFont must come before the text that is to be measured or drawn with that font.
 */
#include "forms/win32/canvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace forms::win32 {

MemoryCanvas::MemoryCanvas(Rect area)
    : area_(area), context_(Checked(CreateCompatibleDC(nullptr), "Canvas", "CreateCompatibleDC")) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = area.Width();
    format.bmiHeader.biHeight = area.Height();
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    bitmap_.reset(Checked(CreateDIBSection(Context(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                          "Canvas", "CreateDIBSection"));
    SelectObject(Context(), bitmap_.get());
    // With the origin at 100, 50, drawing at 110, 60 lands on pixel 10, 10 of the bitmap.
    SetWindowOrgEx(Context(), area.left, area.top, nullptr);
    SetBkMode(Context(), TRANSPARENT);
    SetTextAlign(Context(), TA_LEFT | TA_BASELINE);
}

void MemoryCanvas::CopyTo(HDC target) const {
    BitBlt(target, area_.left, area_.top, area_.Width(), area_.Height(), Context(), area_.left,
           area_.top, SRCCOPY);
}

void MemoryCanvas::Fill(Rect area, Color color) {
    const RECT rect = ToNative(area);
    // The stock DC brush takes its colour from the context, so no brush has to be created and
    // deleted for each fill.
    SetDCBrushColor(Context(), color);
    FillRect(Context(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

bool MemoryCanvas::DrawBitmap(Bytes file, Rect area) {
    BITMAPFILEHEADER start{};
    BITMAPINFO format{};
    BITMAPINFOHEADER& header = format.bmiHeader;
    if (file.size() < sizeof start + sizeof header) return false;
    // The headers are copied out because the second starts at offset 14, where its fields need not
    // be aligned.
    std::memcpy(&start, file.data(), sizeof start);
    std::memcpy(&header, &file[sizeof start], sizeof header);

    // GDI trusts the header, so see that all the rows it promises are there.
    if (std::memcmp(&start.bfType, "BM", 2) != 0 || header.biSize != sizeof header ||
        header.biBitCount != 24 || header.biCompression != BI_RGB || header.biClrUsed != 0 ||
        header.biWidth <= 0 || header.biHeight <= 0) {
        return false;
    }
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, so (15 + 3) / 4 * 4
    // gives 16.
    const std::size_t row_size = (std::size_t{3} * header.biWidth + 3) / 4 * 4;
    if (start.bfOffBits + row_size * header.biHeight > file.size()) return false;

    // The default mode merges or repeats whole rows, which draws lines across a photograph.
    SetStretchBltMode(Context(), HALFTONE);
    return StretchDIBits(Context(), area.left, area.top, area.Width(), area.Height(), 0, 0,
                         header.biWidth, header.biHeight, &file[start.bfOffBits], &format,
                         DIB_RGB_COLORS, SRCCOPY) > 0;
}

void MemoryCanvas::UseFont(const FontLayout& font, int height) {
    LOGFONTW wanted{};
    wanted.lfHeight = -height;  // negative for the em square rather than the whole line
    wanted.lfWeight = font.Weight;
    wanted.lfItalic = font.Italic ? TRUE : FALSE;
    wanted.lfCharSet = font.CharacterSet;
    // Where the face is missing, the family keeps a wider sans-serif from standing in for it.
    wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    // The name is cut to leave room for the closing zero, which the zeroed structure already
    // supplies.
    std::ranges::copy(font.Face.substr(0, LF_FACESIZE - 1), wanted.lfFaceName);

    Owned<HFONT, DeleteObject> next(Checked(CreateFontIndirectW(&wanted), "Canvas", "CreateFont"));
    // The new font is selected before the move below deletes the old one, because GDI does not
    // delete a font that is still selected.
    SelectObject(Context(), next.get());
    font_ = std::move(next);
}

int MemoryCanvas::TextWidth(std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(Context(), Wide(text).c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void MemoryCanvas::DrawTextLine(std::u16string_view text, Point baseline, Color color, Rect clip) {
    const RECT rect = ToNative(clip);
    SetTextColor(Context(), color);
    ExtTextOutW(Context(), baseline.x, baseline.y, ETO_CLIPPED, &rect, Wide(text).c_str(),
                static_cast<UINT>(text.size()), nullptr);
}

}  // namespace forms::win32
