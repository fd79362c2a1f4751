// The metafile reader, on the real band and on damaged copies of it.
#include "forms/metafile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "forms/errors.h"
#include "quiz_window/layout.h"
#include "tests/desktop/process.h"

namespace {

using forms::Color;
using forms::Rect;
using File = std::vector<std::uint8_t>;

// Where things lie in the band's file. A record is its length (4 bytes), its function (2) and its
// arguments.
constexpr std::size_t kFileLength = 28;
constexpr std::size_t kObjectCount = 32;
// The placeable header takes 22 bytes and the metafile's own header 18. In each record the
// arguments start at offset 6.
constexpr std::size_t kFirstRecord = 40;
constexpr std::size_t kExtentRecord = 58;
constexpr std::size_t kPenRecord = 68;
constexpr std::size_t kSelectRecord = 84;

// Low byte first. Only 16 bits are stored, so one call changes just one half of a record's 4-byte
// length.
void PutWord(File& file, std::size_t offset, std::size_t word) {
    file.at(offset) = word & 0xFF;
    file.at(offset + 1) = word >> 8;
}

File Band() {
    const std::string bytes = desktop::ReadFile(RESOURCES "/band.wmf");
    return {bytes.begin(), bytes.end()};
}

// As the Web Content Accessibility Guidelines define it.
double Contrast(Color light, Color dark) {
    const auto linear = [](double level) {
        return level <= 10 ? level / 255 / 12.92 : std::pow((level / 255 + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](Color color) {
        return 0.2126 * linear(forms::Red(color)) + 0.7152 * linear(forms::Green(color)) +
               0.0722 * linear(forms::Blue(color));
    };
    // The lighter colour must come first, or the ratio falls below 1. White on black gives 1.05 /
    // 0.05 = 21.
    return (luminance(light) + 0.05) / (luminance(dark) + 0.05);
}

TEST(Metafile, BandIsSmoothAndDarkEnoughAtAnyHeight) {
    constexpr Color kUnpainted = forms::Rgb(255, 255, 255);
    for (const int height : {100, 233, 291, 350, 466}) {
        SCOPED_TRACE(height);
        const Rect target{-259, 248, 793, 248 + height};
        // One colour per row of pixels. Later areas replace earlier ones, as in painting, and a
        // row that nothing covers stays white, so a gap inside the band shows up below as a jump
        // between neighbours.
        std::vector<Color> rows(height, kUnpainted);
        for (const auto& [area, color] : forms::PlayMetafile(Band(), target)) {
            if (area.left != target.left || area.right != target.right) continue;  // a tab
            for (int y = area.top; y < area.bottom; ++y) rows.at(y - target.top) = color;
        }
        while (!rows.empty() && rows.back() == kUnpainted) rows.pop_back();  // beside the tabs
        ASSERT_GT(rows.size(), height * 0.95);

        EXPECT_LE(forms::Red(rows.front()), 8);
        EXPECT_EQ(forms::Red(rows[rows.size() / 2]), 170);
        EXPECT_LE(forms::Red(rows.back()), 8);
        for (std::size_t y = 1; y < rows.size(); ++y) {
            EXPECT_NEAR(forms::Red(rows[y]), forms::Red(rows[y - 1]), 8) << y;
        }
        // Each label is held against every row of the band, not only those behind it. 4.5 is the
        // guidelines' minimum for text of ordinary size.
        for (const forms::ControlLayout& label : quiz::kLayout.Controls) {
            if (label.Kind != forms::ControlKind::Label) continue;
            for (const Color row : rows)
                ASSERT_GE(Contrast(label.ForeColor, row), 4.5) << label.Name;
        }
    }
}

TEST(Metafile, DamagedFileIsAnError) {
    struct Damage {
        const char* what;
        std::size_t offset;
        std::uint16_t word;
        const char* message = "поврежден";
    };
    // Each entry overwrites one word in a fresh copy of the band. A length of 3 words is 6 bytes,
    // just the record's head without arguments; 0xFFFF goes into the upper half of the length.
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not placeable", 0, 0},
             {"wrong length of the file", kFileLength, 100},
             {"no room for objects", kObjectCount, 0},
             {"record of no length", kFirstRecord, 0},
             {"record too short for its arguments", kFirstRecord, 3},
             {"record longer than the file", kFirstRecord + 2, 0xFFFF},
             {"unknown record", kFirstRecord + 4, 0x0418, "неизвестная"},
             {"extent of zero", kExtentRecord + 6, 0},
             {"pen that draws", kPenRecord + 6, 0, "неизвестная"},
             {"object that was never made", kSelectRecord + 6, 9},
         }) {
        File file = Band();
        PutWord(file, damage.offset, damage.word);
        // The extra parentheses keep the preprocessor from splitting the lambda at the commas
        // inside its braces.
        EXPECT_THAT(([&] {
                        forms::PlayMetafile(file, {0, 0, 99, 99});
                    }),
                    testing::ThrowsMessage<forms::Error>(testing::HasSubstr(damage.message)))
            << damage.what;
    }
}

TEST(Metafile, TruncatedFileIsAnErrorEvenIfItsHeaderAgrees) {
    const File band = Band();
    ASSERT_EQ(band.size(), 65040);
    // 40 bytes hold the headers and no record, 45 end inside the head of the first record, and
    // 65039 lack just the last byte.
    for (const int size : {0, 21, 39, 40, 45, 100, 30000, 65034, 65039}) {
        File file(band.begin(), band.begin() + size);
        // The length counts 2-byte words without the 22 bytes of the placeable header: 100 bytes
        // give 50 - 11 = 39. Sizes 0 and 21 are too short to have this field, and PutWord would
        // throw.
        if (file.size() >= kFirstRecord) PutWord(file, kFileLength, size / 2 - 11);
        EXPECT_THROW(forms::PlayMetafile(file, {0, 0, 99, 99}), forms::Error) << size;
    }
}

}  // namespace
