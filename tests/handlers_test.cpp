// The 32 handlers against a fake run time that writes down every call.
#include <gmock/gmock.h>

#include <cfenv>
#include <limits>
#include <utility>

#include "forms/errors.h"
#include "forms/program.h"
#include "quiz_window/quiz_items.h"
#include "quiz_window/texts.h"

namespace {

using forms::Status;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::PrintToString;
using testing::ThrowsMessage;

// The fakes and the expectations print texts through this same function, so equal texts give equal
// journal entries.
std::string Quoted(std::u16string_view text) { return PrintToString(std::u16string(text)); }

// The shared record of a run. failing_call is an index from zero, and its default is one that no
// call reaches.
struct Journal {
    std::vector<std::string> calls;  // those that return a status, as "L1.Top 5000"
    std::size_t failing_call = SIZE_MAX;

    Status Write(const std::string& call) {
        calls.push_back(call);
        // The call is written down before its status is chosen, so a failing call is still the
        // last entry in the journal.
        return calls.size() - 1 == failing_call ? -7 : 1;  // only a negative status is a failure
    }

    Status Read(const std::string& call, float from, float& to) {
        to = from;
        return Write(call);
    }
};

// One object plays every label; GetLabel tells it which name to write next.
struct FakeLabel : forms::Label {
    explicit FakeLabel(Journal& shared) : journal(shared) {}

    Status PutTop(float top) override { return Put("Top " + PrintToString(top)); }
    Status PutVisible(forms::Boolean on) override { return Put("Visible " + PrintToString(on)); }
    Status PutCaption(std::u16string_view text) override { return Put("Caption " + Quoted(text)); }

    // The name is good for one put, so a handler that keeps a label writes a nameless call.
    Status Put(const std::string& what) {
        // Taking the name away makes a second put through the same reference appear as ".Visible
        // 0" instead of "L2.Visible 0", which no expectation matches.
        return journal.Write(std::exchange(name, "") + "." + what);
    }

    Journal& journal;
    std::string name;
};

// The default size is that of a 1024 by 768 screen at 15 twips to the pixel.
struct FakeScreen : forms::Screen {
    explicit FakeScreen(Journal& shared) : journal(shared) {}

    Status GetWidth(float& to) override { return journal.Read("Screen.Width", width, to); }
    Status GetHeight(float& to) override { return journal.Read("Screen.Height", height, to); }

    Journal& journal;
    float width = 15360;
    float height = 11520;
};

// Plays the form and the global object at once, so that calls to either, to the labels and to the
// screen land in one journal in their true order.
struct FakeForm : forms::Form, forms::Global {
    forms::Global& GetGlobal() override { return *this; }

    forms::Label& GetLabel(std::string_view name) override {
        label.name = name;
        return label;
    }

    Status GetWidth(float& to) override { return journal.Read("Form1.Width", width, to); }
    Status GetHeight(float& to) override { return journal.Read("Form1.Height", height, to); }

    Status Move(float left, float top) override {
        return journal.Write("Form1.Move " + PrintToString(left) + " " + PrintToString(top));
    }

    Status GetScreen(forms::Screen*& to) override {
        to = &screen;
        return journal.Write("Global.Screen");
    }

    std::int32_t ShowMessage(std::u16string_view prompt, std::int32_t code,
                             std::u16string_view title) override {
        // The result is a message box answer and not a status, so the journal's status is dropped
        // and failing_call has no effect here.
        journal.Write("Message " + Quoted(prompt) + PrintToString(code) + Quoted(title));
        return 1;
    }

    // Declared before the label and the screen, which keep references to it.
    Journal journal;
    FakeLabel label{journal};
    FakeScreen screen{journal};
    float width = 11400;
    float height = 8400;
};

const forms::Handler kLoad = forms::DescribeProgram().Load;

// Finds the handler by the button's name, as the program's own table lists it. A missing entry
// throws, so a test never calls an empty handler.
forms::Handler ClickOf(int button) {
    const std::string name = "Command" + std::to_string(button);
    for (const forms::ClickHandler& handler : forms::DescribeProgram().Clicks) {
        if (handler.Button == name) return handler.Click;
    }
    throw std::logic_error(name + " has no handler");
}

// A new form for each run keeps one handler's calls out of the next one's journal.
std::vector<std::string> CallsOf(forms::Handler handler) {
    FakeForm form;
    handler(form);
    return form.journal.calls;
}

// With the default sizes the left edge is (15360 - 11400) / 2 = 1980 and the top is (11520 - 8400)
// / 10 = 312, so the window is centred across but sits high on the screen.
TEST(Handlers, StartPlacesTheWindowAndGreets) {
    EXPECT_THAT(
        CallsOf(kLoad),
        ElementsAre("Global.Screen", "Screen.Width", "Form1.Width", "Global.Screen",
                    "Screen.Height", "Form1.Height", "Form1.Move 1980 312", "L1.Top 5000",
                    "L2.Visible 0", "L1.Caption " + Quoted(u"С  Д н е м  Т а р в е л ы !")));
}

// The first case keeps its fractions: (15391 - 11400) / 2 = 1995.5 and (11585 - 8400) / 10 =
// 318.5. The last has a screen smaller than the window and must give negative places: -1800 / 2 =
// -900 and -1200 / 10 = -120.
TEST(Handlers, PlaceIsNeitherRoundedNorClamped) {
    for (const auto& [width, height, move] : {std::tuple{15391.F, 11585.F, "1995.5 318.5"},
                                              {11400, 8400, "0 0"},
                                              {9600, 7200, "-900 -120"}}) {
        FakeForm form;
        form.screen.width = width;
        form.screen.height = height;
        kLoad(form);
        EXPECT_THAT(form.journal.calls, Contains(std::string("Form1.Move ") + move));
    }
}

TEST(Handlers, QuestionHidesThePreviousAnswer) {
    for (const quiz::QuizItem& item : quiz::QuizItems) {
        EXPECT_THAT(CallsOf(ClickOf(item.Number)),
                    ElementsAre("L1.Top " + PrintToString(item.QuestionTop), "L2.Visible 0",
                                "L1.Caption " + Quoted(item.Question)));
    }
}

// The form's Boolean is a number, and true is written as -1. The label is shown before its caption
// is put, and L1 must not appear at all.
TEST(Handlers, AnswerLeavesTheQuestionAlone) {
    for (const quiz::QuizItem& item : quiz::QuizItems) {
        EXPECT_THAT(CallsOf(ClickOf(16 + item.Number)),
                    ElementsAre("L2.Visible -1", "L2.Caption " + Quoted(item.Answer)));
    }
}

TEST(Handlers, HelpOnlyShowsTheUsage) {
    EXPECT_THAT(CallsOf(ClickOf(16)),
                ElementsAre("Message " + Quoted(quiz::kUsage) + "32" + Quoted(u"")));
}

TEST(Handlers, FailedStepIsNamedAndIsTheLast) {
    // One handler of each kind that puts properties: the start, question 3 and its answer, 16 + 3.
    for (const forms::Handler handler : {kLoad, ClickOf(3), ClickOf(19)}) {
        // A run without failures supplies the list of steps, and then the handler runs once more
        // for each step with just that one failing.
        const std::vector<std::string> steps = CallsOf(handler);
        std::vector<std::string> done;
        for (const std::string& step : steps) {
            FakeForm form;
            // The number of steps already passed is also the index of the next one. The journal
            // must then end with that step, which shows that the handler went no further.
            form.journal.failing_call = done.size();
            done.push_back(step);
            EXPECT_THAT([&] { handler(form); },
                        ThrowsMessage<forms::Error>(HasSubstr(step.substr(0, step.find(' ')))));
            // "L1.Top 5000" is cut at the first space, so the error has to name "L1.Top" without
            // its argument.
            EXPECT_EQ(form.journal.calls, done);
        }
    }
}

// Subtracting -max from max overflows, and infinity less infinity is invalid. Each pair is tried
// in the height and in the width, and both times the last call must be the reading of the form's
// height, so no Move with a bad place follows.
TEST(Handlers, FloatingPointFaultStopsTheStartBeforeTheMove) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const auto& [screen, window] : {std::pair{kHuge, -kHuge}, {kInfinity, kInfinity}}) {
        for (const bool across : {false, true}) {
            FakeForm form;
            (across ? form.screen.width : form.screen.height) = screen;
            (across ? form.width : form.height) = window;
            EXPECT_THAT([&] { kLoad(form); }, ThrowsMessage<forms::Error>(HasSubstr("плавающей")));
            EXPECT_EQ(form.journal.calls.back(), "Form1.Height");
        }
    }
}

// Raising every flag beforehand shows that the start does not blame itself for faults left by
// others. The tiny height, scaled down, underflows, and that must be tolerated too.
TEST(Handlers, EarlierFaultOrUnderflowDoesNotStopTheStart) {
    FakeForm form;
    form.screen.height = std::numeric_limits<float>::denorm_min();
    form.height = 0;
    std::feraiseexcept(FE_ALL_EXCEPT);
    EXPECT_NO_THROW(kLoad(form));
}

}  // namespace
