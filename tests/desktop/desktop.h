// A private screen with a window manager, and the eyes and hands of a person in front of it.
// It serves the end-to-end tests, the bench and the screenshot.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/picture.h"
#include "tests/desktop/process.h"
#include "tests/desktop/wine.h"

namespace desktop {

using WindowId = unsigned long;

// Only one can exist at a time: it points this process's environment at its display.
class Desktop {
public:
    explicit Desktop(int dots_per_inch);
    ~Desktop();

    int DotsPerInch() const { return dots_per_inch_; }
    forms::Size ScreenSize() const { return size_; }

    // The command that starts a program here. One that ends in .exe runs under Wine.
    Command CommandFor(const std::filesystem::path& program);

    std::vector<WindowId> Windows() const;  // the framed ones, oldest first
    WindowId WaitForWindow(std::size_t index) const;
    std::optional<WindowId> ToolTip() const;
    Rect ClientArea(WindowId window) const;  // on the screen
    Rect Frame(WindowId window) const;
    std::string Title(WindowId window) const;
    bool CanOnlyMoveAndClose(WindowId window) const;
    std::size_t ResourcesHeldBy(WindowId window) const;  // by its program, in the X server
    Picture Look(Rect area) const;
    Picture LookOnceStill(Rect area) const;

    void Activate(WindowId window);
    void Close(WindowId window);
    void CoverAndUncover(Rect area);  // with a window that takes no focus
    void MoveMouse(Point point);
    void MouseButton(bool down);
    void Click(Point point);
    void Key(const std::string& name, bool down);  // an X key name, such as "Return"
    void Type(const std::string& name);

private:
    class Connection;  // keeps Xlib's macros out of this header

    int dots_per_inch_;
    forms::Size size_;
    TemporaryFolder scratch_;
    Orphanage orphanage_;
    Process server_;
    std::unique_ptr<Connection> x_;
    std::optional<Process> window_manager_;
    std::optional<Wine> wine_;
};

}  // namespace desktop
