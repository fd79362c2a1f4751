// A Qt button, painted by us so that no desktop theme changes its colours.
#pragma once

#include <QAbstractButton>

#include "forms/pixels.h"

namespace forms::qt {

class Button final : public QAbstractButton {
public:
    // The parent owns the button. It stands behind the buttons that were made before it.
    Button(QWidget* parent, const ControlLayout& layout, Scale scale);

    int TabIndex() const { return layout_.TabIndex; }

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const ControlLayout& layout_;
    Scale scale_;
};

}  // namespace forms::qt
