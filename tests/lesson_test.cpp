// One lesson with the real program in a real window: real clicks and keys, judged only by what is
// on the screen. The program to try is the one argument.
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>

#include "quiz_window/quiz_items.h"
#include "quiz_window/texts.h"
#include "tests/desktop/board.h"
#include "tests/reading.h"

namespace {

using namespace desktop;
using namespace reading;
using quiz::Item;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Filled in by main() before the tests run. GoogleTest constructs the fixtures itself and passes
// them no arguments, so the path has to reach them through this variable.
std::filesystem::path program_under_test;

// Waits until the text stands in the area, perhaps among others.
AssertionResult Shows(const Desktop& screen, Rect area, Picture (*ink)(Picture),
                      std::u16string_view text, const std::string& languages = "rus") {
    // Reading starts Tesseract, so it is repeated only when the filtered picture has changed;
    // otherwise the earlier reading is checked again. On a failure seen holds the latest reading,
    // which becomes the message.
    Picture last;
    std::string seen;
    const bool found = Eventually([&] {
        const Picture now = ink(screen.Look(area));
        if (now != last) seen = Read(now, languages);
        last = now;
        return Includes(seen, text);
    });
    if (found) return AssertionSuccess();
    return AssertionFailure() << "the screen reads: " << seen;
}

class Lesson : public testing::Test {
protected:
    explicit Lesson(int dots_per_inch = 96)
        : screen_(dots_per_inch), board_(screen_, program_under_test) {
        screen_.Activate(board_.Window());
    }

    // Every lesson ends with the close box. A sanitizer's finding would spoil the status.
    void TearDown() override {
        // After a failed ASSERT the window may be in an unforeseen state, such as with a help box
        // still open, and closing it could add misleading failures. Failed EXPECTs do not skip
        // these checks.
        if (HasFatalFailure()) return;
        EXPECT_EQ(screen_.ClientArea(board_.Window()), board_.Client()) << "the window has jumped";
        screen_.Close(board_.Window());
        EXPECT_EQ(board_.Program().Wait(), 0) << board_.Program().Output();
    }

    // Board does the conversion, so lengths are rounded as its areas are. A twip is 1/1440 inch:
    // 60 of them are 4 pixels at 96 dots per inch and 8 at 192.
    int Pixels(int twips) const { return board_.Area(0, 0, 0, twips).Height(); }

    AssertionResult ShowsQuestion(int number) const {
        return Shows(screen_, board_.QuestionArea(), LightInk, Item(number).Question);
    }

    AssertionResult ShowsAnswer(int number) const {
        return Shows(screen_, board_.AnswerArea(), LightInk, Item(number).Answer);
    }

    // Passes at the first look without ink. After a click, wait for the new question first, or a
    // look taken before the program has reacted could pass too early.
    bool ShowsNoAnswer() const {
        return Eventually([this] { return Ink(board_.AnswerArea(), LightInk) == Rect{}; });
    }

    // Where the ink is, measured from the corner of the area.
    Rect Ink(Rect area, Picture (*ink)(Picture)) const { return InkBox(ink(screen_.Look(area))); }

    // Text that is cut off touches the edge of its box.
    Rect ExpectClearOfTheEdges(Rect box, Picture (*ink)(Picture)) const {
        // InkBox gives right and bottom as one past the last inked pixel, so the strict
        // comparisons demand at least one clear row or column on each side. A box without ink
        // gives all zeros and fails at left > 0.
        const Rect text = Ink(box, ink);
        EXPECT_TRUE(text.left > 0 && text.top > 0 && text.right < box.Width() &&
                    text.bottom < box.Height());
        return text;
    }

    void ExpectCentredAtTheTop(Rect box) const {
        const Rect text = ExpectClearOfTheEdges(box, LightInk);
        // Equal margins mean centred. They may differ by 60 twips, which lets the text stand 30
        // twips off the centre.
        EXPECT_NEAR(text.left, box.Width() - text.right, Pixels(60));
        EXPECT_NEAR(text.top, Pixels(55), Pixels(30));
    }

    // The mark is a dark line between a button's edge and its caption.
    bool HasFocusMark(int number) const {
        const Rect button = board_.Button(number);
        return forms::Red(board_.ColorAt({Middle(button).x, button.top + Pixels(45)})) < 64;
    }

    // Demands the mark on this button and on no other. Number 0 matches no button, so it waits
    // until none of them has the focus.
    bool FocusComesTo(int number) const {
        return Eventually([&] {
            for (int other = 1; other <= kButtonCount; ++other) {
                if (HasFocusMark(other) != (other == number)) return false;
            }
            return true;
        });
    }

    // A button's upper edge is lighter than its face, and darker while it is held down.
    bool IsLight(Point point) const { return forms::Blue(board_.ColorAt(point)) > 120; }

    // The full width from 3900 twips down to the bottom at 7965. Tests compare two such pictures
    // after the focus has moved, so no focus mark may fall into this strip.
    Picture Labels() const { return screen_.Look(board_.Area(0, 3900, 11280, 4065)); }

    // Declared before board_, whose constructor uses it. Members are destroyed in reverse order,
    // so the desktop also outlives the board.
    Desktop screen_;
    Board board_;
};

class LessonAtScaling : public testing::WithParamInterface<int>, public Lesson {
protected:
    LessonAtScaling() : Lesson(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Dpi, LessonAtScaling, testing::Values(96, 120, 144, 192),
                         testing::PrintToStringParamName());

TEST_P(LessonAtScaling, OpensCentredNearTheTopWithTheGreeting) {
    EXPECT_EQ(board_.Client().Width(), Pixels(11280));
    EXPECT_EQ(board_.Client().Height(), Pixels(7965));
    // A program can only guess at the frame that the window manager will add.
    const Rect frame = screen_.Frame(board_.Window());
    // The free width is split evenly, the free height one to nine: with 400 pixels to spare the
    // frame should start 40 from the top, give or take 5 at 96 dots per inch.
    EXPECT_NEAR(frame.left, (screen_.ScreenSize().width - frame.Width()) / 2.0, Pixels(45));
    EXPECT_NEAR(frame.top, (screen_.ScreenSize().height - frame.Height()) / 10.0, Pixels(75));
    EXPECT_THAT(screen_.Title(board_.Window()), testing::AnyOf("", " "));
    EXPECT_TRUE(screen_.CanOnlyMoveAndClose(board_.Window()));

    ASSERT_TRUE(Shows(screen_, board_.QuestionArea(), LightInk, quiz::kGreeting));
    ExpectCentredAtTheTop(board_.Area(360, 5000, 7335, 2775));
    EXPECT_TRUE(ShowsNoAnswer());

    const Rect credit = board_.Area(8880, 5330, 2295, 735);
    ASSERT_TRUE(Shows(screen_, credit, LightInk, quiz::kCreditLine, "rus+eng"));
    EXPECT_NEAR(Ink(credit, LightInk).right, credit.Width(), Pixels(30));
    EXPECT_LT(Ink(credit, LightInk).bottom, credit.Height());
}

TEST_P(LessonAtScaling, PicturesAndButtonsStandInTheirPlaces) {
    // The red title is the only part of the photograph that is not grey.
    const auto red_ink = [](Picture picture) {
        // In a grey pixel red and blue are equal, which gives 255 and so white paper. The more red
        // exceeds blue, the darker the ink.
        for (Color& pixel : picture.pixels) pixel = 255 - (forms::Red(pixel) - forms::Blue(pixel));
        return picture;
    };
    ASSERT_TRUE(
        Shows(screen_, board_.Area(0, 0, 8000, 3700), red_ink, u"Великая Отечественная война"));

    // The band spans the window, above the black strip.
    for (const auto& [top, red] : {std::pair{4000, 42}, {5415, 170}, {6600, 77}, {7300, 0}}) {
        const Rect row = board_.Area(0, top, 11280, 0);
        for (const int x : {row.left, row.right - 1}) {
            EXPECT_NEAR(forms::Red(board_.ColorAt({x, row.top})), red, 6) << top;
        }
    }

    ASSERT_TRUE(FocusComesTo(1));
    for (int number = 1; number <= kButtonCount; ++number) {
        SCOPED_TRACE(number);
        const Rect button = board_.Button(number);
        // The focus mark is looked for 45 twips below the upper edge. An inset of 70 leaves it
        // outside, so only the caption is measured as ink.
        const Rect face = button.Inset(Pixels(70));
        EXPECT_EQ(board_.ColorAt({face.left, face.top}), number <= kHelpButton ? kGrey : kOrange);
        ExpectClearOfTheEdges(face, DarkInk);
        // The light edges lie on the pixels shared with the neighbours behind.
        EXPECT_TRUE(IsLight({Middle(button).x, button.top}));
        EXPECT_TRUE(IsLight({button.left, Middle(button).y}));
    }
}

TEST_P(LessonAtScaling, EveryQuestionAndAnswerIsSeenWhole) {
    for (const quiz::QuizItem& item : quiz::QuizItems) {
        SCOPED_TRACE(item.Number);
        board_.Click(item.Number);
        ASSERT_TRUE(ShowsQuestion(item.Number));
        ASSERT_TRUE(ShowsNoAnswer());
        ExpectCentredAtTheTop(board_.Area(360, item.QuestionTop, 7335, 2775));

        board_.Click(AnswerButton(item.Number));
        ASSERT_TRUE(ShowsAnswer(item.Number));
        ExpectCentredAtTheTop(board_.AnswerArea());
    }
}

TEST_F(Lesson, NothingRemainsOfAnEarlierTextOrOfAWindowInFront) {
    board_.Click(14);
    ASSERT_TRUE(ShowsQuestion(14));
    ASSERT_TRUE(FocusComesTo(14));
    const Picture first = screen_.Look(board_.Client());
    const auto as_at_first = [&] { return screen_.Look(board_.Client()) == first; };

    board_.Click(10);
    board_.Click(AnswerButton(4));  // not this question's, and shown all the same
    ASSERT_TRUE(ShowsAnswer(4));
    ASSERT_TRUE(ShowsQuestion(10));
    board_.Click(14);
    EXPECT_TRUE(Eventually(as_at_first));

    screen_.CoverAndUncover(board_.Client());
    EXPECT_TRUE(Eventually(as_at_first));
}

TEST_F(Lesson, ClickGoesToTheButtonInFront) {
    screen_.Click({Middle(board_.Button(2)).x, board_.Button(2).top});
    ASSERT_TRUE(ShowsQuestion(2));
    const Rect answer = board_.Button(AnswerButton(2));
    screen_.Click({answer.left, Middle(answer).y});
    ASSERT_TRUE(ShowsAnswer(2));
    // The height is the help button's, yet button 31 must get the click: its answer 15 appears
    // instead of the help box.
    screen_.Click({Middle(board_.Button(31)).x, Middle(board_.Button(kHelpButton)).y});
    ASSERT_TRUE(ShowsAnswer(15));
}

TEST_F(Lesson, SecondPressOfADoubleClickPushesTheButtonToo) {
    const Point edge{Middle(board_.Button(3)).x, board_.Button(3).top};
    board_.Click(3);
    // Pressed straight after the click, since reading the screen first could outlast the
    // double-click time. If the press did not push the button, the edge would stay light.
    screen_.MouseButton(true);
    ASSERT_TRUE(ShowsQuestion(3));
    EXPECT_TRUE(Eventually([&] { return !IsLight(edge); }));
    screen_.MouseButton(false);
    EXPECT_TRUE(Eventually([&] { return IsLight(edge); }));
}

TEST_F(Lesson, KeyboardWalksAndPressesTheButtons) {
    for (int number = 1; number <= kButtonCount; ++number) {
        ASSERT_TRUE(FocusComesTo(number)) << number;
        screen_.Type("Tab");
    }
    ASSERT_TRUE(FocusComesTo(1));
    screen_.Type("space");
    ASSERT_TRUE(ShowsQuestion(1));

    screen_.Key("Shift_L", true);
    screen_.Type("Tab");
    screen_.Key("Shift_L", false);
    ASSERT_TRUE(FocusComesTo(31));
    screen_.Type("Return");
    ASSERT_TRUE(ShowsAnswer(15));

    // A press of "2" would show. Once the last Tab has had its effect, the other keys have had
    // their chance.
    const Picture before = Labels();
    // From button 31 the first two Tabs lead to 1 and 2, and the last one to 3. If a key between
    // them moved the focus, it would end elsewhere.
    for (const char* key : {"Tab", "Tab", "Escape", "Down", "Right", "a", "Tab"}) screen_.Type(key);
    ASSERT_TRUE(FocusComesTo(3));
    EXPECT_TRUE(Labels() == before);
}

TEST_F(Lesson, FocusComesBackAfterAnotherWindow) {
    board_.Click(7);
    ASSERT_TRUE(FocusComesTo(7));
    {
        const Process other({"xmessage", "-geometry", "+0+700", "another window"});
        screen_.Activate(screen_.WaitForWindow(1));
        ASSERT_TRUE(FocusComesTo(0));
    }
    screen_.Activate(board_.Window());
    EXPECT_TRUE(FocusComesTo(7));
}

TEST_F(Lesson, HelpHasAToolTip) {
    const Point middle = Middle(board_.Button(kHelpButton));
    screen_.MoveMouse(middle);
    screen_.MoveMouse({middle.x + 1, middle.y});
    ASSERT_TRUE(Eventually([&] { return screen_.ToolTip().has_value(); }));
    // Leaves out the outermost pixels, so that a border is not taken for ink and read with the
    // text.
    const Rect tip = screen_.ClientArea(screen_.ToolTip().value()).Inset(1);
    EXPECT_TRUE(Shows(screen_, tip, DarkInk, u"About!", "eng"));
}

TEST_F(Lesson, HelpBoxIsModalAndChangesNothing) {
    board_.Click(5);
    board_.Click(AnswerButton(5));
    ASSERT_TRUE(ShowsAnswer(5));
    const Picture before = Labels();

    board_.Click(kHelpButton);
    const WindowId box = screen_.WaitForWindow(1);
    EXPECT_THAT(screen_.Title(box), testing::AnyOf("", " "));
    // The system's small font is hard to read, so only a phrase from either end is looked for.
    for (const auto* text :
         {u"Данная разработка предназначена для учителя", u"материалы печатной книги"}) {
        ASSERT_TRUE(Shows(screen_, screen_.ClientArea(box), DarkInk, text));
    }

    // These clicks must be neither obeyed nor saved up until the box closes: that would change the
    // labels or take the focus from the help button.
    board_.Click(9);
    board_.Click(AnswerButton(9));
    screen_.Activate(box);
    screen_.Type("Return");
    ASSERT_TRUE(Eventually([&] { return screen_.Windows().size() == 1; }));
    ASSERT_TRUE(FocusComesTo(kHelpButton));
    EXPECT_TRUE(Eventually([&] { return Labels() == before; }));

    board_.Click(9);
    EXPECT_TRUE(ShowsQuestion(9));
}

TEST(DamagedProgram, NamesThePictureAndEndsWithAFailure) {
    const TemporaryFolder folder;
    const std::filesystem::path copy = folder.Path() / program_under_test.filename();
    // copy_file also copies the permissions, and rewriting the contents below keeps them, so the
    // damaged copy can still be run.
    std::filesystem::copy_file(program_under_test, copy);
    Desktop screen(144);

    // How each picture's file begins: "BM" and its length; the metafile's key and a zero handle.
    using std::string_literals::operator""s;
    for (const auto& [start, name] :
         {std::pair{"BM\xB6\xDC\x09\0"s, u"Image1.Picture. Растровый"},
          {"\xD7\xCD\xC6\x9A\0\0\0\0\0\0\xF3\x28"s, u"Image2.Picture. Метафайл"}}) {
        std::string bytes = ReadFile(program_under_test);
        // Each round damages a fresh reading of the program, so one picture at a time. If the
        // bytes are not found, find gives npos and at() throws, so the test cannot pass on an
        // undamaged program.
        bytes.at(bytes.find(start)) = 'x';
        // The unnamed stream is closed at the end of this statement. Linux refuses to run a file
        // that is still open for writing.
        std::ofstream(copy, std::ios::binary) << bytes;

        Process program(screen.CommandFor(copy));
        const WindowId box = screen.WaitForWindow(0);
        ASSERT_TRUE(Shows(screen, screen.ClientArea(box), DarkInk, name, "eng+rus"));
        screen.Close(box);
        EXPECT_EQ(program.Wait(), 1) << program.Output();
        // Otherwise the next round could take this box for its own.
        WaitFor("the box to go", [&] { return screen.Windows().empty(); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // InitGoogleMock has already removed its own options, so argc counts what is left.
    if (argc != 2) {
        std::cerr << "usage: lesson_test PROGRAM\n";
        return 2;
    }
    program_under_test = argv[1];
    return RUN_ALL_TESTS();
}
