// A canvas on a widget or a pixmap. Qt itself buffers what a widget paints.
#pragma once

#include <QPainter>

#include "forms/backend.h"

namespace forms::qt {

class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPaintDevice* device) : painter_(device) {}

    void DrawPixmap(const QPixmap& pixmap) { painter_.drawPixmap(0, 0, pixmap); }

    void Fill(Rect area, Color color) override;
    bool DrawBitmap(Bytes file, Rect area) override;
    void UseFont(const FontLayout& font, int height) override;
    int TextWidth(std::u16string_view text) override;
    void DrawTextLine(std::u16string_view text, Point baseline, Color color, Rect clip) override;

private:
    QPainter painter_;
};

}  // namespace forms::qt
