#include "tests/reading.h"

#include <algorithm>
#include <cctype>

#include "tests/desktop/process.h"

namespace reading {
namespace {

using desktop::Color;
using desktop::Picture;

Color Grey(int level) { return forms::Rgb(level, level, level); }

// Three times the size, smoothly and with a white margin: Tesseract expects a scanned page.
Picture AsPage(const Picture& ink) {
    constexpr int kZoom = 3;
    constexpr int kMargin = 30;
    const desktop::Rect box = InkBox(ink);
    const auto level = [&](int page_x, int page_y) {
        const int x = box.left + page_x / kZoom - kMargin / kZoom;
        const int y = box.top + page_y / kZoom - kMargin / kZoom;
        return x < 0 || y < 0 || x >= ink.width || y >= ink.height ? 255
                                                                   : forms::Red(ink.At({x, y}));
    };
    Picture page{box.Width() * kZoom + 2 * kMargin, box.Height() * kZoom + 2 * kMargin};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            int sum = 0;
            for (int i = 0; i < kZoom * kZoom; ++i) sum += level(x + i % kZoom, y + i / kZoom);
            page.pixels.push_back(Grey(sum / (kZoom * kZoom)));
        }
    }
    return page;
}

// Letters and digits alone, with the pairs that Tesseract mixes up made one.
std::u16string Letters(std::u16string_view text) {
    std::u16string letters(text);
    std::erase_if(letters, [](char16_t c) {
        return !(c >= u'А' && c <= u'я') && !(c < 0x80 && std::isalnum(c) != 0);
    });
    std::ranges::replace(letters, u'й', u'и');
    std::ranges::replace(letters, u'l', u'1');
    return letters;
}

// The fewest edits that turn the text into some stretch of the page.
std::size_t Slips(const std::u16string& page, const std::u16string& text) {
    std::vector<std::size_t> row(page.size() + 1, 0);
    for (const char16_t letter : text) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == page[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return std::ranges::min(row);
}

}  // namespace

// The band has no blue in it.
Picture LightInk(Picture picture) {
    for (Color& pixel : picture.pixels) pixel = Grey(255 - forms::Blue(pixel));
    return picture;
}

// Every face and every dialog has plenty of red.
Picture DarkInk(Picture picture) {
    for (Color& pixel : picture.pixels) pixel = Grey(forms::Red(pixel));
    return picture;
}

desktop::Rect InkBox(const Picture& ink) {
    desktop::Rect box{ink.width, ink.height, 0, 0};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            if (forms::Red(ink.At({x, y})) > 150) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.right == 0 ? desktop::Rect{} : box;
}

std::string Read(const Picture& ink, const std::string& languages) {
    const desktop::TemporaryFolder folder;
    AsPage(ink).SavePng(folder.Path() / "page.png");
    desktop::Run({"env", "OMP_THREAD_LIMIT=1", "tesseract", folder.Path() / "page.png",
                  folder.Path() / "text", "-l", languages, "--psm", "6"});
    return desktop::ReadFile(folder.Path() / "text.txt");
}

bool Includes(const std::string& read, std::u16string_view text) {
    // A path is the standard library's converter between UTF-8 and UTF-16.
    const std::u16string page = std::filesystem::path(read).u16string();
    return Slips(Letters(page), Letters(text)) <= (text.size() < 40 ? 1 : 2);
}

}  // namespace reading
