// Measures each program beside an empty window on the same toolkit, and prints medians.
// Usage: bench BUILD_FOLDER. It ends with 1 if a figure is over its limit.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

#include "tests/desktop/board.h"

namespace {

using namespace desktop;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Path = std::filesystem::path;

constexpr int kStarts = 15;
constexpr int kWarmUpPresses = 200;  // a toolkit makes some things once, on first use
constexpr int kPresses = 3000;
constexpr double kMebibyte = 1024 * 1024;

// It can only turn from true to false, so one figure over its limit decides the exit code while
// the later ones are still measured and printed.
bool within_limits = true;

// A value equal to its limit passes, so a limit of 0 allows no growth at all but accepts a fall.
void Print(const char* measure, double value, double limit) {
    std::printf("  %-46s %7.2f   at most %5.2f%s\n", measure, value, limit,
                value <= limit ? "" : "   OVER");
    within_limits = within_limits && value <= limit;
}

// The values are taken by copy, so sorting leaves the caller's order alone. Fifteen values give
// the one at index 7; an even count gives the upper of the middle two. An empty list throws.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Path ProcFolder(const Process& process) { return Path("/proc") / std::to_string(process.Id()); }

double ResidentMebibytes(const Process& process) {
    const std::string totals = ReadFile(ProcFolder(process) / "smaps_rollup");
    // The kernel gives this figure in kB. std::stod skips the spaces before it and stops at the
    // unit, so "Rss:  2048 kB" gives 2.
    return std::stod(totals.substr(totals.find("Rss:") + 4)) / 1024;
}

double ProcessorMilliseconds(const Process& process) {
    double nanoseconds = 0;
    for (const auto& thread : std::filesystem::directory_iterator(ProcFolder(process) / "task")) {
        // The first number in schedstat is the time spent on the processor, in nanoseconds.
        // std::stod reads that one and ignores the rest.
        nanoseconds += std::stod(ReadFile(thread.path() / "schedstat"));
    }
    return nanoseconds / 1e6;
}

// A non-zero exit code ends the bench with the program's own output as the error. Waiting until no
// window is left keeps one start from overlapping the next.
void Finish(Desktop& screen, Board& board) {
    screen.Close(board.Window());
    if (board.Program().Wait() != 0) throw std::runtime_error(board.Program().Output());
    WaitFor("the window to go", [&] { return screen.Windows().empty(); });
}

void MeasureStart(Desktop& screen, const Path& program, const Path& empty) {
    std::array<std::vector<double>, 2> times;
    std::array<std::vector<double>, 2> memory;
    // The two programs take turns, so a change in the machine's load falls on both alike. Index 0
    // is the program and index 1 the empty window, with 15 starts each.
    for (int turn = 0; turn < 2 * kStarts; ++turn) {
        const Clock::time_point start = Clock::now();
        Board board(screen, turn % 2 == 0 ? program : empty);
        times.at(turn % 2).push_back(MillisecondsSince(start));
        // Memory is read only after this look, so that the first painting is included.
        screen.LookOnceStill(board.Client());
        memory.at(turn % 2).push_back(ResidentMebibytes(board.Program()));
        Finish(screen, board);
    }
    std::printf("  starts in %.0f ms and holds %.1f MiB; the empty window, %.0f ms and %.1f MiB\n",
                Median(times[0]), Median(memory[0]), Median(times[1]), Median(memory[1]));
    Print("start, times the empty window", Median(times[0]) / Median(times[1]), 1.75);
    Print("memory above the empty window, MiB", Median(memory[0]) - Median(memory[1]), 12);
}

// From letting the mouse button go to the whole new question. Looking takes time too, and counts.
void MeasureClick(Desktop& screen, Board& board) {
    std::vector<Picture> questions;
    // The first round collects the finished picture of each question, against which the timed
    // clicks are compared.
    for (int number = 1; number < kHelpButton; ++number) {
        board.Click(number);
        questions.push_back(screen.LookOnceStill(board.QuestionArea()));
    }
    std::vector<double> times;
    // Three rounds in order: each click asks for another question than the one on show, so an old
    // picture cannot end the wait early.
    for (std::size_t turn = 0; turn < 3 * questions.size(); ++turn) {
        const std::size_t index = turn % questions.size();
        screen.MoveMouse(Middle(board.Button(static_cast<int>(index) + 1)));
        screen.MouseButton(true);
        // The button is held down before the clock starts, which keeps the press itself out of the
        // time.
        std::this_thread::sleep_for(50ms);
        const Clock::time_point start = Clock::now();
        screen.MouseButton(false);
        WaitFor("the question",
                [&] { return screen.Look(board.QuestionArea()) == questions[index]; });
        times.push_back(MillisecondsSince(start));
        std::this_thread::sleep_for(50ms);
    }
    // One frame at 60 Hz lasts 1000 / 60 ms, so a median of 10 ms gives 0.6 and anything above
    // about 16.7 ms is over.
    Print("click to new text, frames at 60 Hz", Median(times) * 60 / 1000, 1);
}

// Open files, resources in the X server and, under Wine, GDI objects.
double Handles(Desktop& screen, Board& board, const Path& program) {
    const std::filesystem::directory_iterator files(ProcFolder(board.Program()) / "fd");
    auto count =
        static_cast<double>(std::distance(files, {}) + screen.ResourcesHeldBy(board.Window()));
    if (program.extension() == ".exe") {
        count +=
            std::stod(Run(screen.CommandFor(program.parent_path() / "tools/count-handles.exe")));
    }
    return count;
}

// Every button but "?", whose box would stop the rest. A stray key follows each click.
void PressAtRandom(Desktop& screen, Board& board, int presses) {
    constexpr std::array kKeys{"space", "Return", "Escape", "Up",     "Right",
                               "a",     "7",      "F5",     "Delete", "Tab"};
    // The seed is the number of presses, so each run of the bench repeats the same sequence.
    std::mt19937 dice(presses);
    for (int press = 0; press < presses; ++press) {
        const int button = 1 + static_cast<int>(dice() % (kButtonCount - 1));
        // The draw has one value fewer than there are buttons, and those from the help button on
        // move up by one. Were it 16 of 31, 15 would stay, 16 become 17 and 30 become 31.
        board.Click(button < kHelpButton ? button : button + 1);
        screen.Type(kKeys.at(dice() % kKeys.size()));
    }
}

void MeasureWear(Desktop& screen, Board& board, const Path& program) {
    // Brings the board to the same question and answer each time, so that pictures, handles and
    // memory before and after are comparable.
    const auto last_picture = [&] {
        board.Click(10);
        board.Click(AnswerButton(10));
        return screen.LookOnceStill(board.Client());
    };
    // Must come before the first readings, or things made on first use would count as growth.
    PressAtRandom(screen, board, kWarmUpPresses);
    const Picture picture = last_picture();
    const double handles = Handles(screen, board, program);
    const double memory = ResidentMebibytes(board.Program());

    PressAtRandom(screen, board, kPresses);

    if (last_picture() != picture) throw std::runtime_error("the picture at the end is wrong");
    Print("growth over 3,000 presses and keys, MiB", ResidentMebibytes(board.Program()) - memory,
          1);
    Print("handles gained over them", Handles(screen, board, program) - handles, 0);
}

// Needs a board that nobody is clicking. With a limit of 0, a single wake-up that uses processor
// time is enough to fail.
void MeasureIdle(Board& board) {
    std::this_thread::sleep_for(3s);  // for the toolkit to finish what the start began
    const double before = ProcessorMilliseconds(board.Program());
    std::this_thread::sleep_for(10s);
    Print("processor time in 10 idle seconds, ms", ProcessorMilliseconds(board.Program()) - before,
          0);
}

void Measure(const Path& program) {
    std::printf("%s\n", program.c_str());
    Desktop screen(96);
    // The empty window takes the program's extension: "windows/quiz-board.exe" leads to
    // "windows/tools/empty-window.exe", and a program without one to "tools/empty-window".
    MeasureStart(
        screen, program,
        (program.parent_path() / "tools/empty-window").replace_extension(program.extension()));
    // One board serves the three measurements below. Idling comes first, before any input has
    // reached it.
    Board board(screen, program);
    MeasureIdle(board);
    MeasureClick(screen, board);
    MeasureWear(screen, board, program);
    Finish(screen, board);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: bench BUILD_FOLDER");
    // Buffering by line shows each figure as soon as it is known, even when the output goes to a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Measure(Path(argv[1]) / "linux/quiz-board");
    const Path exe = Path(argv[1]) / "windows/quiz-board.exe";
    Measure(exe);
    Print("size of the file, MiB", static_cast<double>(file_size(exe)) / kMebibyte, 1.25);
    return within_limits ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
