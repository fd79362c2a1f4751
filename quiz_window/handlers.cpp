// What the window does: its 32 event handlers, and the description that the run time starts from.
#include <array>

#include "forms/errors.h"
#include "forms/program.h"
#include "quiz_window/layout.h"
#include "quiz_window/quiz_items.h"
#include "quiz_window/texts.h"

namespace quiz {
namespace {

using forms::Check;
using forms::Form;

constexpr float kGreetingTop = 5000;

// A failed result becomes an error that names the label, its type and the property. SetVisible and
// SetCaption work the same way.
void SetTop(Form& form, std::string_view label, float top) {
    Check(form.GetLabel(label).PutTop(top), {label, "Label", "Top"});
}

void SetVisible(Form& form, std::string_view label, forms::Boolean visible) {
    Check(form.GetLabel(label).PutVisible(visible), {label, "Label", "Visible"});
}

void SetCaption(Form& form, std::string_view label, std::u16string_view caption) {
    Check(form.GetLabel(label).PutCaption(caption), {label, "Label", "Caption"});
}

forms::Screen& Screen(Form& form) {
    forms::Screen* screen = nullptr;
    Check(form.GetGlobal().GetScreen(screen), {"Global", "Global", "Screen"});
    // The dereference relies on Check not returning after a failure, when the pointer could still
    // be null.
    return *screen;
}

// Gives the part of the free space that goes before the window: a screen of 15360, a window of
// 7680 and a divisor of 2 give 3840. The status is cleared first, so that the check sees only what
// this arithmetic raised.
float ShareOfFreeSpace(float screen, float window, float divisor) {
    forms::ClearFloatingPointStatus();
    // Without volatile, the optimiser may move the arithmetic out from between the two calls.
    const volatile float whole = screen;
    const volatile float share = (whole - window) / divisor;
    forms::CheckFloatingPointStatus();
    return share;
}

// Centred across, with a tenth of the free height above. Not clamped on a small screen.
void PlaceWindow(Form& form) {
    float screen_width = 0;
    float window_width = 0;
    float screen_height = 0;
    float window_height = 0;
    Check(Screen(form).GetWidth(screen_width), {"Screen", "Screen", "Width"});
    Check(form.GetWidth(window_width), {"Form1", "Form", "Width"});
    Check(Screen(form).GetHeight(screen_height), {"Screen", "Screen", "Height"});
    Check(form.GetHeight(window_height), {"Form1", "Form", "Height"});

    // Both values are worked out before the move, so an arithmetic error leaves the window where
    // it was.
    const float top = ShareOfFreeSpace(screen_height, window_height, 10);
    const float left = ShareOfFreeSpace(screen_width, window_width, 2);
    Check(form.Move(left, top), {"Form1", "Form", "Move"});
}

// Nothing is undone on failure. If one step raises an error the later ones are skipped, so L1 may
// have moved and still show its old text.
void ShowWithoutAnswer(Form& form, float top, std::u16string_view text) {
    SetTop(form, "L1", top);
    SetVisible(form, "L2", forms::kFalse);
    SetCaption(form, "L1", text);
}

void ShowQuestion(Form& form, int number) {
    ShowWithoutAnswer(form, static_cast<float>(Item(number).QuestionTop), Item(number).Question);
}

// Shows the item's own answer, whichever question is on show.
void ShowAnswer(Form& form, int number) {
    SetVisible(form, "L2", forms::kTrue);
    SetCaption(form, "L2", Item(number).Answer);
}

// Both Window classes load the form before showing it, so the move and the greeting are done by
// the time the window appears.
void Form_Load(Form& form) {
    PlaceWindow(form);
    ShowWithoutAnswer(form, kGreetingTop, kGreeting);
}

// Command1 to Command15 show the question of their own number.
void Command1_Click(Form& form) { ShowQuestion(form, 1); }
void Command2_Click(Form& form) { ShowQuestion(form, 2); }
void Command3_Click(Form& form) { ShowQuestion(form, 3); }
void Command4_Click(Form& form) { ShowQuestion(form, 4); }
void Command5_Click(Form& form) { ShowQuestion(form, 5); }
void Command6_Click(Form& form) { ShowQuestion(form, 6); }
void Command7_Click(Form& form) { ShowQuestion(form, 7); }
void Command8_Click(Form& form) { ShowQuestion(form, 8); }
void Command9_Click(Form& form) { ShowQuestion(form, 9); }
void Command10_Click(Form& form) { ShowQuestion(form, 10); }
void Command11_Click(Form& form) { ShowQuestion(form, 11); }
void Command12_Click(Form& form) { ShowQuestion(form, 12); }
void Command13_Click(Form& form) { ShowQuestion(form, 13); }
void Command14_Click(Form& form) { ShowQuestion(form, 14); }
void Command15_Click(Form& form) { ShowQuestion(form, 15); }

void Command16_Click(Form& form) {
    form.GetGlobal().ShowMessage(kUsage, forms::kQuestionIcon, u"");
}

// The answer buttons run 16 ahead of their items, as Command16 shows the usage: Command17 gives
// answer 1 and Command31 answer 15.
void Command17_Click(Form& form) { ShowAnswer(form, 1); }
void Command18_Click(Form& form) { ShowAnswer(form, 2); }
void Command19_Click(Form& form) { ShowAnswer(form, 3); }
void Command20_Click(Form& form) { ShowAnswer(form, 4); }
void Command21_Click(Form& form) { ShowAnswer(form, 5); }
void Command22_Click(Form& form) { ShowAnswer(form, 6); }
void Command23_Click(Form& form) { ShowAnswer(form, 7); }
void Command24_Click(Form& form) { ShowAnswer(form, 8); }
void Command25_Click(Form& form) { ShowAnswer(form, 9); }
void Command26_Click(Form& form) { ShowAnswer(form, 10); }
void Command27_Click(Form& form) { ShowAnswer(form, 11); }
void Command28_Click(Form& form) { ShowAnswer(form, 12); }
void Command29_Click(Form& form) { ShowAnswer(form, 13); }
void Command30_Click(Form& form) { ShowAnswer(form, 14); }
void Command31_Click(Form& form) { ShowAnswer(form, 15); }

// The windows pass the name from a control's layout to Click, so the spelling here has to match
// the layout's. The size is part of the type: an entry too many does not compile, but one too few
// leaves an empty entry at the end.
constexpr std::array<forms::ClickHandler, 31> kClicks{{
    {"Command1", Command1_Click},   {"Command2", Command2_Click},   {"Command3", Command3_Click},
    {"Command4", Command4_Click},   {"Command5", Command5_Click},   {"Command6", Command6_Click},
    {"Command7", Command7_Click},   {"Command8", Command8_Click},   {"Command9", Command9_Click},
    {"Command10", Command10_Click}, {"Command11", Command11_Click}, {"Command12", Command12_Click},
    {"Command13", Command13_Click}, {"Command14", Command14_Click}, {"Command15", Command15_Click},
    {"Command16", Command16_Click}, {"Command17", Command17_Click}, {"Command18", Command18_Click},
    {"Command19", Command19_Click}, {"Command20", Command20_Click}, {"Command21", Command21_Click},
    {"Command22", Command22_Click}, {"Command23", Command23_Click}, {"Command24", Command24_Click},
    {"Command25", Command25_Click}, {"Command26", Command26_Click}, {"Command27", Command27_Click},
    {"Command28", Command28_Click}, {"Command29", Command29_Click}, {"Command30", Command30_Click},
    {"Command31", Command31_Click},
}};

}  // namespace
}  // namespace quiz

// Both entry points call this function, which is how the run time gets the layout and the
// handlers. The click table has static storage, so it stays valid for the whole run.
forms::Program forms::DescribeProgram() { return {quiz::kLayout, quiz::Form_Load, quiz::kClicks}; }
