/*
 * Describes the quiz window as compile-time data: a table of controls and the window that holds
 * them. Small constexpr builders stack up: Control sets name, kind and place, then Button, Label
 * and Image add what their kind needs, and AnswerButton and NumberButton fix the look of the two
 * button families. The finished table goes into kLayout, which is what the rest of the program
 * reads. Measures are in twips, 1440 to the inch.
 */
#include "quiz_window/layout.h"

#include <array>

#include "quiz_window/texts.h"

namespace quiz {
namespace {

using forms::ControlKind;
using forms::ControlLayout;
using forms::FontLayout;
using forms::kBold;
using forms::kRegular;
using forms::LayoutText;
using forms::PictureFormat;
using forms::PictureLayout;
using forms::Rgb;
using forms::TextAlignment;

// Filled by position, so the order left, top, width, height matters. {10200, 2880, 1095, 975} ends
// at 11295 across and 3855 down, level with the other button columns, whose last row ends at 3360
// + 495.
struct Box {
    int left, top, width, height;
};

struct LabelLook {
    forms::Color color;
    FontLayout font;
    TextAlignment alignment;
};

constexpr bool kItalic = true;

// Every font here asks for the Cyrillic character set, because the captions and the quiz texts are
// in Russian.
constexpr FontLayout Times(float size, int weight, bool italic = false) {
    return {"Times New Roman", size, weight, italic, forms::kCyrillic};
}

constexpr forms::Color kWhite = Rgb(255, 255, 255);
constexpr forms::Color kPeach = Rgb(255, 224, 192);
constexpr forms::Color kGrey = Rgb(192, 192, 192);
constexpr forms::Color kOrange = Rgb(255, 128, 0);

constexpr LabelLook kQuestionLook{kWhite, Times(14.25F, kBold), TextAlignment::Center};
constexpr LabelLook kAnswerLook{kWhite, Times(12, kBold, kItalic), TextAlignment::Center};
constexpr LabelLook kCreditLook{kPeach, Times(9.75F, kRegular), TextAlignment::Right};

constexpr PictureLayout kBand{PictureFormat::Metafile, "band.wmf"};
constexpr PictureLayout kPhotograph{PictureFormat::Bitmap, "photograph.bmp"};

constexpr ControlLayout Control(std::string_view name, ControlKind kind, Box box) {
    return {name, kind, box.left, box.top, box.width, box.height};
}

constexpr ControlLayout Button(std::string_view name, Box box, int tab, std::u16string_view caption,
                               forms::Color face, FontLayout font) {
    ControlLayout button = Control(name, ControlKind::CommandButton, box);
    button.TabIndex = tab;
    button.Caption = LayoutText(caption);
    button.BackColor = face;
    button.Font = font;
    return button;
}

// All of these share one caption, so only the name tells which question a button answers: its
// number less 16, as Command20 belongs to question 4. The tab index is the number plus one.
constexpr ControlLayout AnswerButton(std::string_view name, Box box, int tab) {
    return Button(name, box, tab, u"Ответ", kOrange, Times(11.25F, kBold, kItalic));
}

// Without a tip the text stays empty; only the "?" button passes one.
constexpr ControlLayout NumberButton(std::string_view name, Box box, int tab,
                                     std::u16string_view caption, std::u16string_view tip = {}) {
    ControlLayout button = Button(name, box, tab, caption, kGrey, Times(14.25F, kRegular));
    button.ToolTipText = LayoutText(tip);
    return button;
}

// A label without a caption starts blank. L1 and L2 do so because the handlers put their text in
// while the program runs.
constexpr ControlLayout Label(std::string_view name, Box box, int tab, const LabelLook& look,
                              std::u16string_view caption = {}) {
    ControlLayout label = Control(name, ControlKind::Label, box);
    label.TabIndex = tab;
    label.Caption = LayoutText(caption);
    label.ForeColor = look.color;
    label.Font = look.font;
    label.Alignment = look.alignment;
    return label;
}

// Stretch fits the picture to the box, so the box alone sets the size on screen. Image2 runs from
// -3880 to 11900 and so covers the window's 11280 twips from edge to edge.
constexpr ControlLayout Image(std::string_view name, Box box, PictureLayout picture) {
    ControlLayout image = Control(name, ControlKind::Image, box);
    image.Picture = picture;
    image.Stretch = true;
    return image;
}

// Front to back. Neighbouring buttons overlap by 15 twips.
// clang-format off
constexpr std::array kControls{
    //           name           left   top  width height tab
    AnswerButton("Command31", {10200, 2880,  1095,  975}, 32),
    AnswerButton("Command30", {10200, 2400,  1095,  495}, 31),
    AnswerButton("Command29", {10200, 1920,  1095,  495}, 30),
    AnswerButton("Command28", {10200, 1440,  1095,  495}, 29),
    AnswerButton("Command27", {10200,  960,  1095,  495}, 28),
    AnswerButton("Command26", {10200,  480,  1095,  495}, 27),
    AnswerButton("Command25", {10200,    0,  1095,  495}, 26),
    AnswerButton("Command24", { 8520, 3360,  1095,  495}, 25),
    AnswerButton("Command23", { 8520, 2880,  1095,  495}, 24),
    AnswerButton("Command22", { 8520, 2400,  1095,  495}, 23),
    AnswerButton("Command21", { 8520, 1920,  1095,  495}, 22),
    AnswerButton("Command20", { 8520, 1440,  1095,  495}, 21),
    AnswerButton("Command19", { 8520,  960,  1095,  495}, 20),
    AnswerButton("Command18", { 8520,  480,  1095,  495}, 19),
    AnswerButton("Command17", { 8520,    0,  1095,  495}, 18),
    NumberButton("Command16", { 9720, 3360,   495,  495}, 17, u"?", u"About!"),
    NumberButton("Command15", { 9720, 2880,   495,  495}, 16, u"15"),
    NumberButton("Command14", { 9720, 2400,   495,  495}, 15, u"14"),
    NumberButton("Command13", { 9720, 1920,   495,  495}, 14, u"13"),
    NumberButton("Command12", { 9720, 1440,   495,  495}, 13, u"12"),
    NumberButton("Command11", { 9720,  960,   495,  495}, 12, u"11"),
    NumberButton("Command10", { 9720,  480,   495,  495}, 11, u"10"),
    NumberButton("Command9",  { 9720,    0,   495,  495}, 10, u"9"),
    NumberButton("Command8",  { 8040, 3360,   495,  495},  9, u"8"),
    NumberButton("Command7",  { 8040, 2880,   495,  495},  8, u"7"),
    NumberButton("Command6",  { 8040, 2400,   495,  495},  7, u"6"),
    NumberButton("Command5",  { 8040, 1920,   495,  495},  6, u"5"),
    NumberButton("Command4",  { 8040, 1440,   495,  495},  5, u"4"),
    NumberButton("Command3",  { 8040,  960,   495,  495},  4, u"3"),
    NumberButton("Command2",  { 8040,  480,   495,  495},  3, u"2"),
    NumberButton("Command1",  { 8040,    0,   495,  495},  2, u"1"),
    Label(       "Label1",    { 8880, 5330,  2295,  735}, 33, kCreditLook, kCreditLine),
    Label(       "L2",        {  120, 7200,  7695,  735},  1, kAnswerLook),
    Label(       "L1",        {  360, 3960,  7335, 2775},  0, kQuestionLook),
    Image(       "Image2",    {-3880, 3720, 15780, 3495}, kBand),
    Image(       "Image1",    {    0,    0,  8055, 6015}, kPhotograph),
};
// clang-format on
static_assert(kControls.size() == 36);

}  // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would deny it. The client area is 752 by 531 pixels at 96 dots per inch. The right-hand answer
// buttons reach 11295, so their last 15 twips are cut off.
constexpr forms::WindowLayout kLayout{
    .Name = "Form1",
    .Caption = LayoutText(u""),
    .BackColor = Rgb(0, 0, 0),
    .BorderStyle = forms::FrameStyle::FixedSingle,
    .ControlBox = true,
    .MaxButton = false,
    .MinButton = false,
    .ClientWidth = 11280,
    .ClientHeight = 7965,
    .StartUpPosition = forms::FirstPosition::ChosenByWindowSystem,
    .Controls = kControls,
};
// A layout value that the forms library does not support stops the build here instead of showing
// up at run time.
static_assert(forms::IsSupported(kLayout));

}  // namespace quiz
