/*
 * Creates the native window with its buttons and runs the message loop that drives the form.
 * Messages reach Procedure, which finds the Window object through the handle's user data and
 * passes them to OnMessage. Key presses are offered to OnKey before they are dispatched, since
 * they would otherwise go straight to the focused button. Painting combines a background made once
 * in the constructor with labels drawn afresh for the damaged area. Closing only ends the loop, so
 * the native window lives until the Window object is destroyed.
 */
#include "forms/win32/window.h"

#include <algorithm>

#include "forms/painting.h"
#include "forms/win32/button.h"

namespace forms::win32 {
namespace {

constexpr WORD kProgramIcon = 1;

Scale SystemScale() {
    // A context made from null is compatible with the screen, so it reports the screen's dots per
    // inch.
    const Owned<HDC, DeleteDC> screen(
        Checked(CreateCompatibleDC(nullptr), "Screen", "CreateCompatibleDC"));
    return Scale(GetDeviceCaps(screen.get(), LOGPIXELSY));
}

HWND CreateFrame(const WindowLayout& layout, Scale scale, WNDPROC procedure) {
    WNDCLASSW kind{};
    kind.lpfnWndProc = procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hIcon = LoadIconW(kind.hInstance, MAKEINTRESOURCEW(kProgramIcon));
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.lpszClassName = L"Form";
    // The class is not unregistered here, so a second Window in the same process would raise an
    // error at this point.
    Checked(RegisterClassW(&kind), layout.Name, "RegisterClass");

    constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // The layout gives the client area, and AdjustWindowRect grows it by the caption and borders.
    // That can push left and top below 0, so the size has to come from the differences.
    RECT outer = ToNative(scale.ClientArea(layout));
    AdjustWindowRect(&outer, kStyle, FALSE);
    return Checked(
        CreateWindowExW(0, kind.lpszClassName, Wide(layout.Caption.Decode()).c_str(), kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, kind.hInstance, nullptr),
        layout.Name, "CreateWindowEx");
}

}  // namespace

Window::Window(const Program& program)
    : scale_(SystemScale()),
      form_(program, *this, scale_),
      background_(scale_.ClientArea(program.Layout)),
      handle_(CreateFrame(program.Layout, scale_, Procedure)) {
    PaintBackground(background_, scale_, program.Layout, *this);
    for (const ControlLayout& control : program.Layout.Controls) {
        if (control.Kind != ControlKind::CommandButton) continue;
        buttons_.push_back(CreateButton(handle_.get(), control, scale_));
    }
    std::ranges::sort(buttons_, {}, [](HWND button) { return LayoutOf(button).TabIndex; });
    last_focus_ = buttons_.at(0);
    // Set last, so that messages sent during construction find null in Procedure and get the
    // default handling instead of reaching a half-built object.
    SetWindowLongPtrW(handle_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::Run() {
    form_.Load();
    ShowWindow(handle_.get(), SW_SHOW);
    UpdateWindow(handle_.get());
    MSG message{};
    // GetMessageW returns 0 for the WM_QUIT that LeaveEventLoop posts and -1 on failure, and both
    // end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN && OnKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    form_.RaiseKeptError();
}

std::optional<Size> Window::ScreenSize() const {
    const Size size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

std::optional<Size> Window::OuterSize() const {
    RECT outer{};
    if (!GetWindowRect(handle_.get(), &outer)) return std::nullopt;
    return Size{outer.right - outer.left, outer.bottom - outer.top};
}

bool Window::MoveTo(Point place) {
    return SetWindowPos(handle_.get(), nullptr, place.x, place.y, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::Invalidate(Rect area) {
    const RECT rect = ToNative(area);
    InvalidateRect(handle_.get(), &rect, FALSE);
}

std::int32_t Window::ShowMessage(std::u16string_view prompt, std::int32_t code,
                                 std::u16string_view title) {
    return MessageBoxW(handle_.get(), Wide(prompt).c_str(), Wide(title).c_str(), code);
}

void Window::LeaveEventLoop() { PostQuitMessage(0); }

Bytes Window::EmbeddedFile(const char* name) const {
    HRSRC resource = FindResourceA(nullptr, name, reinterpret_cast<const char*>(RT_RCDATA));
    // A missing resource gives empty bytes. The bytes of a found one belong to the program's image
    // and need no freeing.
    if (resource == nullptr) return {};
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (window != nullptr && window->OnMessage(message, wparam, lparam)) return 0;
    return DefWindowProcW(handle, message, wparam, lparam);
}

// Returns whether the message is dealt with.
bool Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND: {
            HWND button = reinterpret_cast<HWND>(lparam);
            if (button == nullptr) return false;
            if (HIWORD(wparam) == BN_SETFOCUS) last_focus_ = button;
            if (HIWORD(wparam) == BN_CLICKED) form_.Click(LayoutOf(button).Name);
            return true;
        }
        case WM_DRAWITEM:
            form_.Guard([&] { DrawButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lparam), scale_); });
            return true;
        case WM_PAINT: {
            PAINTSTRUCT request{};
            // BeginPaint must run even if the area turns out empty, because it marks the window as
            // painted. Otherwise Windows would go on sending WM_PAINT.
            HDC target = BeginPaint(handle_.get(), &request);
            if (!IsRectEmpty(&request.rcPaint)) {
                form_.Guard([&] { Paint(target, FromNative(request.rcPaint)); });
            }
            EndPaint(handle_.get(), &request);
            return true;
        }
        case WM_SETFOCUS:
            // Windows hands the focus back to the window, not to the button that had it.
            SetFocus(last_focus_);
            return true;
        case WM_CLOSE:
            // Returning true keeps the message from DefWindowProcW, which would destroy the window
            // while handle_ still owns it.
            LeaveEventLoop();
            return true;
        default:
            return false;
    }
}

// Space is the button's own affair. The dialog manager would serve Tab and Enter, but it walks
// the buttons in stacking order.
bool Window::OnKey(const MSG& key) {
    const auto button = std::ranges::find(buttons_, key.hwnd);
    if (button == buttons_.end()) return false;
    if (key.wParam == VK_TAB) {
        // Stepping back is done as stepping forward by one less than the count, which avoids a
        // negative index. With 5 buttons, Shift+Tab on the first gives (0 + 4) % 5 = 4, the last.
        const std::size_t step = GetKeyState(VK_SHIFT) < 0 ? buttons_.size() - 1 : 1;
        SetFocus(buttons_[(button - buttons_.begin() + step) % buttons_.size()]);
        return true;
    }
    if (key.wParam == VK_RETURN) {
        // A held key would open a message box and close it again, over and over.
        if ((HIWORD(key.lParam) & KF_REPEAT) == 0) form_.Click(LayoutOf(*button).Name);
        return true;
    }
    return false;
}

void Window::Paint(HDC target, Rect area) {
    // The canvas covers only the damaged area. Both canvases use the window's coordinates, so the
    // whole background can be copied and just the part that fits is kept.
    MemoryCanvas canvas(area);
    background_.CopyTo(canvas.Context());
    form_.PaintLabels(canvas);
    canvas.CopyTo(target);
}

}  // namespace forms::win32
