// A running quiz board on a desktop. It knows where things ought to be from the rule of the button
// block, not from the layout table, so that a slip in the table shows.
#pragma once

#include "tests/desktop/desktop.h"

namespace desktop {

constexpr Color kGrey = forms::Rgb(192, 192, 192);
constexpr Color kOrange = forms::Rgb(255, 128, 0);

// Buttons go by the number in their names: 1 to 15 ask, 16 is "?", 17 to 31 answer.
constexpr int kHelpButton = 16;
constexpr int kButtonCount = 31;
constexpr int AnswerButton(int item) { return kHelpButton + item; }

class Board {
public:
    // Starts the program and waits until its window is painted.
    Board(Desktop& desktop, const std::filesystem::path& program);

    Process& Program() { return program_; }
    WindowId Window() const { return window_; }

    // Places on the screen, as they were when the window first appeared.
    Rect Client() const { return client_; }
    Rect Area(int left, int top, int width, int height) const;  // from twips in the window
    Rect Button(int number) const;
    Rect QuestionArea() const { return Area(0, 3900, 8000, 3300); }
    Rect AnswerArea() const { return Area(120, 7200, 7695, 735); }

    Color ColorAt(Point point) const;
    void Click(int button);

private:
    Desktop& desktop_;
    Process program_;
    WindowId window_;
    Rect client_;
};

inline Point Middle(Rect rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace desktop
