/*
 * Drives a running board by geometry: it measures the client area once, turns twips into screen
 * pixels from there, and aims clicks and colour probes with the result.
 */
#include "tests/desktop/board.h"

#include <algorithm>

namespace desktop {

Board::Board(Desktop& desktop, const std::filesystem::path& program)
    : desktop_(desktop),
      program_(desktop.CommandFor(program)),
      window_(desktop.WaitForWindow(0)),
      client_(desktop.ClientArea(window_)) {
    // The window's background is black, so any other colour means that the button has been drawn.
    // The probe sits just below the top edge, away from the caption.
    const auto painted = [this](int number) {
        const Rect button = Button(number);
        return ColorAt({Middle(button).x, button.top + 2}) != 0;
    };
    WaitFor("the window to be painted", [&] {
        for (int number = 1; number <= kButtonCount; ++number) {
            if (!painted(number)) return false;
        }
        return ColorAt(Middle(Area(0, 5400, 120, 120))) != 0;  // the band
    });
}

// Rounds edges rather than sizes, so areas that share an edge in twips share it in pixels too. The
// right side stops at the client area, which the last column overruns by 15 twips.
Rect Board::Area(int left, int top, int width, int height) const {
    const auto pixels = [this](int twips) {
        return forms::Round(twips * desktop_.DotsPerInch() / 1440.0);
    };
    return {client_.left + pixels(left), client_.top + pixels(top),
            std::min(client_.left + pixels(left + width), client_.right),
            client_.top + pixels(top + height)};
}

// Button 20 is an answer with index 3, hence left 8040 + 480 and top 3 * 480 = 1440.
Rect Board::Button(int number) const {
    const bool answer = number > kHelpButton;
    const int index = (answer ? number - kHelpButton : number) - 1;
    const int left = (index < 8 ? 8040 : 9720) + (answer ? 480 : 0);
    return Area(left, index % 8 * 480, answer ? 1095 : 495, number == kButtonCount ? 975 : 495);
}

Color Board::ColorAt(Point point) const {
    return desktop_.Look({point.x, point.y, point.x + 1, point.y + 1}).At({0, 0});
}

void Board::Click(int button) { desktop_.Click(Middle(Button(button))); }

}  // namespace desktop
