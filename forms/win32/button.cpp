/*
 * Creates owner-drawn buttons and paints them when their parent passes on a draw request.
 * CreateButton stores the address of the layout in the window's user data, and LayoutOf reads it
 * back whenever a handle has to be traced to its control, so the layout must outlive the button.
 * Each button also gets its own window procedure, which changes the handling of two messages and
 * leaves the rest to the system's.
 */
#include "forms/win32/button.h"

#include "forms/painting.h"
#include "forms/win32/canvas.h"

namespace forms::win32 {
namespace {

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    // An owner-drawn button would swallow the second press of a double click.
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    // It would also flash in the system's colour before each painting.
    if (message == WM_ERASEBKGND) return TRUE;
    // The class still holds the system's procedure, because CreateButton replaces only that of the
    // single window. Reading GWLP_WNDPROC here would give this function again and recurse without
    // end.
    const auto standard = reinterpret_cast<WNDPROC>(GetClassLongPtrW(button, GCLP_WNDPROC));
    return CallWindowProcW(standard, button, message, wparam, lparam);
}

void AddToolTip(HWND parent, HWND button, const ControlLayout& layout) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    // As a popup, the tip is owned by the parent window and destroyed along with it, so its handle
    // need not be kept.
    HWND tip = Checked(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0,
                                       0, parent, nullptr, GetModuleHandleW(nullptr), nullptr),
                       layout.Name, "CreateWindowEx");
    std::wstring text = Wide(layout.ToolTipText.Decode());
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tip watch that button's
    // mouse messages itself, so nobody has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = text.data();
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

HWND CreateButton(HWND parent, const ControlLayout& layout, Scale scale) {
    // WS_CLIPSIBLINGS keeps a button from painting over the one in front of it, and BS_NOTIFY
    // makes it tell its parent when it gets the focus.
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW | BS_NOTIFY;
    const Rect box = scale.Box(layout);
    HWND button = Checked(CreateWindowExW(0, WC_BUTTONW, Wide(layout.Caption.Decode()).c_str(),
                                          kStyle, box.left, box.top, box.Width(), box.Height(),
                                          parent, nullptr, GetModuleHandleW(nullptr), nullptr),
                          layout.Name, "CreateWindowEx");
    SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&layout));
    SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProcedure));
    if (!layout.ToolTipText.Bytes().empty()) AddToolTip(parent, button, layout);
    return button;
}

const ControlLayout& LayoutOf(HWND button) {
    return *reinterpret_cast<const ControlLayout*>(GetWindowLongPtrW(button, GWLP_USERDATA));
}

void DrawButton(const DRAWITEMSTRUCT& request, Scale scale) {
    MemoryCanvas canvas(FromNative(request.rcItem));
    PaintButton(canvas, scale, LayoutOf(request.hwndItem),
                {.pressed = (request.itemState & ODS_SELECTED) != 0,
                 .focused = (request.itemState & ODS_FOCUS) != 0,
                 .text_color = GetSysColor(COLOR_BTNTEXT)});
    canvas.CopyTo(request.hDC);
}

}  // namespace forms::win32
