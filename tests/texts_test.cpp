// The rules that the quiz's texts obey. That they fit their boxes is seen in lesson_test.cpp.
#include "quiz_window/texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "quiz_window/layout.h"
#include "quiz_window/quiz_items.h"

namespace {

using quiz::Item;
using quiz::QuizItem;
using quiz::QuizItems;

bool Has(std::u16string_view text, std::u16string_view piece) {
    return text.find(piece) != std::u16string_view::npos;
}

// The range runs without gaps from А to я, so it leaves out ё and Ё, which Unicode keeps
// elsewhere. Latin letters, line breaks and typographic quotes fail too.
bool IsAllowed(char16_t character) {
    return (character >= u'А' && character <= u'я') ||
           Has(u"0123456789 ,.:?-()<>…", {&character, 1});
}

// Order and repeats survive, so the result shows how the marks nest: "<<a>> b" gives "<<>>".
std::u16string Only(std::u16string_view characters, std::u16string_view text) {
    std::u16string kept(text);
    std::erase_if(kept, [&](char16_t character) { return !Has(characters, {&character, 1}); });
    return kept;
}

TEST(Texts, ItemsArePunctuatedAlike) {
    for (const QuizItem& item : QuizItems) {
        SCOPED_TRACE(item.Number);
        for (const std::u16string_view text : {item.Question, item.Answer}) {
            EXPECT_TRUE(std::ranges::all_of(text, IsAllowed));
            EXPECT_FALSE(Has(text, u"  ") || Has(text, u".."));
            const std::u16string quotes = Only(u"<>", text);
            // Up to two quotations may follow one another, but none may nest: "<<a <<b>>>>" leaves
            // "<<<<>>>>" and fails.
            EXPECT_TRUE(quotes.empty() || quotes == u"<<>>" || quotes == u"<<>><<>>");
        }
        EXPECT_TRUE(item.Answer.starts_with(u"(") && item.Answer.ends_with(u".)"));
        // With the check above, this rules out any parenthesis inside the answer.
        EXPECT_EQ(Only(u"()", item.Answer), u"()");
    }
    EXPECT_TRUE(Item(3).Question.ends_with(u"? "));
    EXPECT_TRUE(Has(Item(10).Question, u"…>>"));
    EXPECT_TRUE(Item(14).Question.ends_with(u"…"));
}

TEST(Texts, LongerQuestionNeverStandsLower) {
    for (const QuizItem& one : QuizItems) {
        for (const QuizItem& other : QuizItems) {
            // Questions of equal length are skipped, so their tops may differ. A longer one may
            // share a top with a shorter one, but may not have a greater one.
            if (one.Question.size() <= other.Question.size()) continue;
            EXPECT_LE(one.QuestionTop, other.QuestionTop) << one.Number << " and " << other.Number;
        }
    }
}

TEST(Texts, KeepTheirSettledLengths) {
    EXPECT_EQ(Item(14).Question.size(), 44);
    EXPECT_EQ(Item(10).Question.size(), 353);
    EXPECT_EQ(quiz::kUsage.size(), 528);
    EXPECT_EQ(quiz::kCreditLine.size(), 65);
}

TEST(Texts, ButtonsCarryTheirNumberOrTheWordAnswerInWindows1251) {
    for (int number = 1; number <= 31; ++number) {
        const auto button =
            std::ranges::find(quiz::kLayout.Controls, "Command" + std::to_string(number),
                              &forms::ControlLayout::Name);
        // This has to be an ASSERT, which leaves the test before the end iterator is dereferenced
        // below.
        ASSERT_NE(button, quiz::kLayout.Controls.end());
        const std::string grey = number == 16 ? "?" : std::to_string(number);
        // Buttons 17 to 31 share one caption of five bytes, one for each letter in this encoding.
        EXPECT_EQ(button->Caption.Bytes(), number <= 16 ? grey : "\xCE\xF2\xE2\xE5\xF2");
    }
}

}  // namespace
