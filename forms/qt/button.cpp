#include "forms/qt/button.h"

#include <QKeyEvent>

#include "forms/painting.h"
#include "forms/qt/api.h"
#include "forms/qt/canvas.h"

namespace forms::qt {

Button::Button(QWidget* parent, const ControlLayout& layout, Scale scale)
    : QAbstractButton(parent), layout_(layout), scale_(scale) {
    setText(ToNative(layout.Caption.Decode()));
    setToolTip(ToNative(layout.ToolTipText.Decode()));
    setGeometry(ToNative(scale.Box(layout)));
    setFocusPolicy(Qt::StrongFocus);
    lower();
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    PainterCanvas canvas(this);
    // Black, as on Windows: the text colour of a dark theme would be lost on a light face.
    PaintButton(canvas, scale_, layout_,
                {.pressed = isDown(), .focused = hasFocus(), .text_color = Rgb(0, 0, 0)});
}

// Qt's own button ignores Enter and moves the focus with the arrows. Ours has the keys of Windows.
void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        QAbstractButton::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
    }
}

}  // namespace forms::qt
