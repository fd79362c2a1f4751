// The bench's yardstick on Windows: a plain window of the board's size.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*arguments*/, int /*show*/) {
    WNDCLASSW kind{};
    kind.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        // This makes GetMessageW return 0, which ends the loop below and with it the process.
        if (message == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcW(window, message, wparam, lparam);
    };
    kind.hInstance = instance;
    kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    kind.lpszClassName = L"Empty";
    RegisterClassW(&kind);

    constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 752, 531};
    // Grows the rectangle from the client area to the whole window. Left and top become negative,
    // so the size passed on is a difference of edges, and 752 by 531 remains for the client area.
    AdjustWindowRect(&outer, kStyle, FALSE);
    CreateWindowExW(0, kind.lpszClassName, L"", kStyle | WS_VISIBLE, 100, 20,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                    nullptr);
    // Testing for more than 0 also ends the loop on -1, which reports an error.
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
