/*
 * Paints fills, bitmaps and single lines of text through one QPainter, whose font, pen and hints
 * persist from call to call, so UseFont has to come before the TextWidth and DrawTextLine calls
 * that depend on it.
 */
#include "forms/qt/canvas.h"

#include <QImage>

#include "forms/qt/api.h"

namespace forms::qt {

void PainterCanvas::Fill(Rect area, Color color) {
    painter_.fillRect(ToNative(area), ToNative(color));
}

// Returns false without painting when Qt cannot decode the bytes as a BMP. Otherwise the picture
// is stretched to fill the area.
bool PainterCanvas::DrawBitmap(Bytes file, Rect area) {
    const QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    if (image.isNull()) return false;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(ToNative(area), image);
    return true;
}

void PainterCanvas::UseFont(const FontLayout& font, int height) {
    QFont wanted(QString::fromUtf8(font.Face));
    wanted.setPixelSize(height);
    wanted.setWeight(static_cast<QFont::Weight>(font.Weight));
    wanted.setItalic(font.Italic);
    wanted.setStyleHint(QFont::Serif);
    // Letters a whole number of pixels wide and no kerning, as on Windows: lines break alike.
    wanted.setHintingPreference(QFont::PreferFullHinting);
    wanted.setKerning(false);
    painter_.setFont(wanted);
}

int PainterCanvas::TextWidth(std::u16string_view text) {
    return painter_.fontMetrics().horizontalAdvance(ToNative(text));
}

void PainterCanvas::DrawTextLine(std::u16string_view text, Point baseline, Color color, Rect clip) {
    painter_.setPen(ToNative(color));
    painter_.setClipRect(ToNative(clip));
    painter_.drawText(baseline.x, baseline.y, ToNative(text));
    // Clipping is painter state, so left on it would cut off later fills and bitmaps.
    painter_.setClipping(false);
}

}  // namespace forms::qt
