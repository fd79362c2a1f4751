// The program's window on Windows: built from the layout, with its event loop and its keys.
#pragma once

#include <vector>

#include "forms/live_form.h"
#include "forms/win32/api.h"
#include "forms/win32/canvas.h"

namespace forms::win32 {

class Window final : private NativeWindow {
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

    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
    bool OnKey(const MSG& key);
    void Paint(HDC target, Rect area);

    Scale scale_;
    LiveForm form_;
    MemoryCanvas background_;
    std::vector<HWND> buttons_;  // in tab order
    HWND last_focus_ = nullptr;
    Owned<HWND, DestroyWindow> handle_;  // dies first: its last messages still need the rest
};

}  // namespace forms::win32
