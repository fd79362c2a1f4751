// What both back ends share of the run time, on a fake back end.
#include <gmock/gmock.h>

#include <limits>

#include "forms/errors.h"
#include "forms/live_form.h"
#include "forms/painting.h"
#include "quiz_window/layout.h"

namespace {

using namespace forms;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stands for a window system that fails: outer_size is empty until a test sets it, and MoveTo
// refuses. The counters show what the form asked for.
struct FakeWindow : NativeWindow {
    std::optional<Size> ScreenSize() const override { return Size{1024, 768}; }
    std::optional<Size> OuterSize() const override { return outer_size; }
    bool MoveTo(Point /*place*/) override { return false; }
    void Invalidate(Rect /*area*/) override {}
    void LeaveEventLoop() override { ++times_left; }
    Bytes EmbeddedFile(const char* /*name*/) const override { return {}; }
    std::int32_t ShowMessage(std::u16string_view /*prompt*/, std::int32_t /*code*/,
                             std::u16string_view /*title*/) override {
        return ++messages;
    }

    std::optional<Size> outer_size;
    int times_left = 0;
    int messages = 0;
};

// Every character is one pixel wide.
struct FakeCanvas : Canvas {
    void Fill(Rect /*area*/, Color /*color*/) override {}
    bool DrawBitmap(Bytes /*file*/, Rect /*area*/) override { return reads_bitmaps; }
    void UseFont(const FontLayout& /*font*/, int /*height*/) override {}
    int TextWidth(std::u16string_view text) override { return static_cast<int>(text.size()); }
    void DrawTextLine(std::u16string_view text, Point baseline, Color /*color*/,
                      Rect /*clip*/) override {
        // A line at x = 4 is noted as four underscores, its text and a bar, so the expected
        // strings show position and breaks together. x must not be negative, as it becomes a
        // length.
        lines += std::u16string(baseline.x, u'_').append(text) + u"|";
    }

    bool reads_bitmaps = false;
    std::u16string lines;
};

// The NaN makes PutTop fail, and Check throws inside the handler. Click must not let the error
// out; it is kept for RaiseKeptError. The second Speak comes after the failure and must do
// nothing, so one message is counted, not two.
TEST(RunTime, FailedClickEndsTheEventLoopAndIsRaisedAfterIt) {
    const Handler fail = [](Form& form) {
        Check(form.GetLabel("L1").PutTop(std::numeric_limits<float>::quiet_NaN()),
              {"L1", "Label", "Top"});
    };
    const Handler speak = [](Form& form) { form.GetGlobal().ShowMessage(u"", kQuestionIcon, u""); };
    const std::array<ClickHandler, 2> clicks{{{"Fail", fail}, {"Speak", speak}}};
    FakeWindow window;
    LiveForm form({quiz::kLayout, nullptr, clicks}, window, Scale(96));

    form.Click("Speak");
    form.Click("Fail");
    form.Click("Speak");

    EXPECT_EQ(window.messages, 1);
    EXPECT_EQ(window.times_left, 1);
    EXPECT_THAT([&] { form.RaiseKeptError(); }, ThrowsMessage<Error>(HasSubstr("L1.Top")));
}

// Load gets a step further the second time: without an outer size it stops at Form1.Width, and
// once there is one, the refused MoveTo stops it at Form1.Move.
TEST(RunTime, WindowSystemFailureBecomesTheErrorOfTheCall) {
    FakeWindow window;
    LiveForm form(DescribeProgram(), window, Scale(96));
    EXPECT_THAT([&] { form.Load(); }, ThrowsMessage<Error>(HasSubstr("Form1.Width")));
    window.outer_size = Size{760, 560};
    EXPECT_THAT([&] { form.Load(); }, ThrowsMessage<Error>(HasSubstr("Form1.Move")));
}

TEST(RunTime, MissingPictureIsNamed) {
    FakeCanvas canvas;
    // Captures the canvas by reference, so the change to reads_bitmaps below affects the second
    // call. FakeWindow gives empty files, so once the bitmap is accepted the metafile is the next
    // to fail.
    const auto paint = [&] { PaintBackground(canvas, Scale(96), quiz::kLayout, FakeWindow()); };
    EXPECT_THAT(paint, ThrowsMessage<Error>(HasSubstr("Image1.Picture")));
    canvas.reads_bitmaps = true;
    EXPECT_THAT(paint, ThrowsMessage<Error>(HasSubstr("Image2.Picture")));
}

TEST(RunTime, LabelsWrapAtBlanksOnly) {
    // The box is 10 wide. "abcd efghi" is exactly 10 and stays whole; one letter more moves the
    // last word down, leaving 4 characters at x = 6 and 6 at x = 4. A hyphen is no place to break,
    // blanks inside a line are kept, and those at a break or at the end are dropped.
    for (const auto& [caption, lines] : {
             std::pair<std::u16string, std::u16string>{u"", u""},
             {u"abcd efghi", u"abcd efghi|"},
             {u"abcd efghij", u"______abcd|____efghij|"},
             {u"in 1833-1838", u"________in|_1833-1838|"},
             {u"a  b c   defg ", u"____a  b c|______defg|"},
         }) {
        FakeCanvas canvas;
        PaintLabel(canvas, Scale(96), {.Alignment = TextAlignment::Right}, {0, 0, 10, 99}, caption);
        EXPECT_EQ(canvas.lines, lines);
    }
}

}  // namespace
