// Conversions to Qt's types.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "forms/pixels.h"

namespace forms::qt {

inline QString ToNative(std::u16string_view text) { return QStringView(text).toString(); }
inline QRect ToNative(Rect rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline QColor ToNative(Color color) { return {Red(color), Green(color), Blue(color)}; }

}  // namespace forms::qt
