/*
 * Builds a fixed-size window from a program's layout and connects the form to Qt's events. The
 * background is painted once into a pixmap, and each paint event copies that and has the form draw
 * its labels on top. Run loads the form before showing the window, stays in the event loop until
 * it ends and only then raises the error that the form has kept.
 */
#include "forms/qt/window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "forms/painting.h"
#include "forms/qt/api.h"
#include "forms/qt/button.h"
#include "forms/qt/canvas.h"

namespace forms::qt {
namespace {

constexpr Qt::WindowFlags kCloseBoxOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr std::int32_t kOkButton = 1;

// Qt puts the program's name in place of an empty title, but leaves a blank alone.
QString Title(const QString& title) { return title.isEmpty() ? " " : title; }

}  // namespace

Window::Window(const Program& program)
    : QWidget(nullptr, Qt::Window | kCloseBoxOnly),
      scale_(logicalDpiY()),
      form_(program, *this, scale_) {
    setWindowTitle(Title(ToNative(program.Layout.Caption.Decode())));
    setWindowIcon(QIcon(":/icon.ico"));
    setFixedSize(ToNative(scale_.ClientArea(program.Layout)).size());
    // Each paint event covers the whole window with the background, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateButtons(program.Layout);

    // The pixmap is sized in device pixels but painted in logical ones. At a ratio of 2, a window
    // of 400 by 300 gets 800 by 600 pixels, and the ratio set on the pixmap makes the painter
    // scale to match.
    background_ = QPixmap(size() * devicePixelRatio());
    background_.setDevicePixelRatio(devicePixelRatio());
    PainterCanvas canvas(&background_);
    PaintBackground(canvas, scale_, program.Layout, *this);
}

void Window::Run() {
    form_.Load();
    show();
    QApplication::exec();
    form_.RaiseKeptError();
}

std::optional<Size> Window::ScreenSize() const {
    const QSize size = screen()->size();
    return Size{size.width(), size.height()};
}

// Until the window is shown there is no frame to count. The few pixels are not made up for
// later, because the window would jump.
std::optional<Size> Window::OuterSize() const {
    return Size{frameSize().width(), frameSize().height()};
}

bool Window::MoveTo(Point place) {
    // The place counts from the corner of the window's own screen, which need not be at 0, 0 on a
    // desktop with several.
    move(screen()->geometry().topLeft() + QPoint(place.x, place.y));
    return true;
}

void Window::Invalidate(Rect area) { update(ToNative(area)); }

std::int32_t Window::ShowMessage(std::u16string_view prompt, std::int32_t code,
                                 std::u16string_view title) {
    ShowMessageBox(this, ToNative(prompt), code, ToNative(title));
    return kOkButton;
}

void Window::LeaveEventLoop() { QApplication::exit(); }

Bytes Window::EmbeddedFile(const char* name) const {
    // An unknown name gives an invalid resource, and so null data with size 0.
    const QResource resource(QString(":/") + name);
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

void Window::CreateButtons(const WindowLayout& layout) {
    std::vector<Button*> buttons;
    for (const ControlLayout& control : layout.Controls) {
        if (control.Kind != ControlKind::CommandButton) continue;
        buttons.push_back(new Button(this, control, scale_));
        // The handler keeps a reference to the control's layout, which therefore has to outlive
        // the button.
        connect(buttons.back(), &Button::clicked, [this, &control] { form_.Click(control.Name); });
    }
    // setTabOrder links one pair at a time, so the buttons must be in order first. The first of
    // them gets the focus, and a layout without buttons makes at throw.
    std::ranges::sort(buttons, {}, &Button::TabIndex);
    for (std::size_t i = 1; i < buttons.size(); ++i) setTabOrder(buttons[i - 1], buttons[i]);
    buttons.at(0)->setFocus();
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    form_.Guard([this] {
        PainterCanvas canvas(this);
        canvas.DrawPixmap(background_);
        form_.PaintLabels(canvas);
    });
}

void ShowMessageBox(QWidget* owner, const QString& prompt, std::int32_t code,
                    const QString& title) {
    QMessageBox box(code == kQuestionIcon ? QMessageBox::Question : QMessageBox::Critical,
                    Title(title), prompt, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // "<<" is no markup
    box.exec();
}

}  // namespace forms::qt
