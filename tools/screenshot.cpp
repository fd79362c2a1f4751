// Takes the README's picture on a display of its own. Usage: screenshot PROGRAM OUTPUT.png
#include <iostream>

#include "tests/desktop/board.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: screenshot PROGRAM OUTPUT.png");
    constexpr int kItem = 11;
    desktop::Desktop screen(96);
    desktop::Board board(screen, argv[1]);
    board.Click(kItem);
    board.Click(desktop::AnswerButton(kItem));
    screen.LookOnceStill(board.Client()).SavePng(argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
