// The texts of a layout: written as readable literals, stored as Windows-1251.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// Holds ASCII and the Russian letters А to я. In a constant layout, any other character or too
// long a text is a compile error.
class LayoutText {
public:
    constexpr LayoutText() = default;

    constexpr explicit LayoutText(std::u16string_view text) {
        for (const char16_t character : text) bytes_.at(size_++) = Encode(character);
    }

    constexpr std::string_view Bytes() const { return {bytes_.data(), size_}; }

    std::u16string Decode() const {
        std::u16string text;
        for (const unsigned char byte : Bytes()) {
            text += static_cast<char16_t>(byte < kFirstLetter ? byte : byte - kFirstLetter + u'А');
        }
        return text;
    }

private:
    static constexpr int kFirstLetter = 0xC0;  // А; the other 63 follow in Unicode's order

    static constexpr char Encode(char16_t character) {
        if (character < 0x80) return static_cast<char>(character);
        if (character < u'А' || character > u'я') throw std::invalid_argument("not a layout text");
        return static_cast<char>(character - u'А' + kFirstLetter);
    }

    std::array<char, 80> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace forms
