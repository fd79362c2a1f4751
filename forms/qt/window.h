// The program's window on Qt: built from the layout, with its event loop and its message box.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "forms/live_form.h"

namespace forms::qt {

class Window final : private QWidget, private NativeWindow {
public:
    explicit Window(const Program& program);

    // Loads and shows the window, and returns once it is closed. Raises a handler's error.
    void Run();

private:
    std::optional<Size> ScreenSize() const override;
    std::optional<Size> OuterSize() const override;
    bool MoveTo(Point place) override;
    void Invalidate(Rect area) override;
    std::int32_t ShowMessage(std::u16string_view prompt, std::int32_t code,
                             std::u16string_view title) override;
    void LeaveEventLoop() override;
    Bytes EmbeddedFile(const char* name) const override;

    void CreateButtons(const WindowLayout& layout);
    void paintEvent(QPaintEvent* event) override;

    Scale scale_;
    LiveForm form_;
    QPixmap background_;
};

// Modal. The owner may be null.
void ShowMessageBox(QWidget* owner, const QString& prompt, std::int32_t code, const QString& title);

}  // namespace forms::qt
