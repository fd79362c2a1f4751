// The metafile reader, on the real band and on damaged copies of it.
#include "forms/metafile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "forms/errors.h"
#include "tests/desktop/process.h"

namespace {

using forms::Color;
using forms::Rect;
using File = std::vector<std::uint8_t>;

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
    return (luminance(light) + 0.05) / (luminance(dark) + 0.05);
}

TEST(Metafile, BandIsSmoothAndDarkEnoughAtAnyHeight) {
    constexpr Color kUnpainted = forms::Rgb(255, 255, 255);
    for (const int height : {100, 233, 291, 350, 466}) {
        SCOPED_TRACE(height);
        const Rect target{-259, 248, 793, 248 + height};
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
            EXPECT_GE(Contrast(forms::Rgb(255, 224, 192), rows[y]), 4.5) << y;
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
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not placeable", 0, 0},
             {"wrong length of the file", 28, 100},
             {"no room for objects", 32, 0},
             {"record of no length", 40, 0},
             {"record too short for its arguments", 40, 3},
             {"record longer than the file", 42, 0xFFFF},
             {"unknown record", 44, 0x0418, "неизвестная"},
             {"extent of zero", 64, 0},
             {"pen that draws", 74, 0, "неизвестная"},
             {"object that was never made", 90, 9},
         }) {
        File file = Band();
        file.at(damage.offset) = damage.word & 0xFF;
        file.at(damage.offset + 1) = damage.word >> 8;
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
    for (const int size : {0, 21, 39, 40, 45, 100, 30000, 65034, 65039}) {
        File file(band.begin(), band.begin() + size);
        if (size >= 40) {
            const int words = size / 2 - 11;
            file[28] = words & 0xFF;
            file[29] = words >> 8;
        }
        EXPECT_THROW(forms::PlayMetafile(file, {0, 0, 99, 99}), forms::Error) << size;
    }
}

}  // namespace
