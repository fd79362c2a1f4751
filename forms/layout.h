// A window and its controls as constant data. Places and sizes are in twips (1/1440 inch), from
// the top left corner of the window's client area.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "forms/layout_text.h"

namespace forms {

using Color = std::uint32_t;  // 0x00BBGGRR

constexpr Color Rgb(Color red, Color green, Color blue) { return red | green << 8 | blue << 16; }
constexpr std::uint8_t Red(Color color) { return color & 0xFF; }
constexpr std::uint8_t Green(Color color) { return color >> 8 & 0xFF; }
constexpr std::uint8_t Blue(Color color) { return color >> 16 & 0xFF; }

constexpr int kRegular = 400;
constexpr int kBold = 700;
constexpr std::uint8_t kCyrillic = 204;

struct FontLayout {
    std::string_view Face{};
    float Size = 0;  // points
    int Weight = kRegular;
    bool Italic = false;
    std::uint8_t CharacterSet = 0;
};

enum class PictureFormat { Bitmap, Metafile };

struct PictureLayout {
    PictureFormat Format{};
    const char* File = nullptr;  // the name of a file that is built into the program
};

// Here and below, an enumeration lists only what the run time can draw. Where that is one value,
// no code needs to read the field.
enum class ControlKind { CommandButton, Label, Image };  // in stacking order, front to back
enum class ButtonStyle { Graphical = 1 };                // the face is painted in BackColor
enum class TextAlignment { Right = 1, Center = 2 };
enum class LabelBackStyle { Transparent = 0 };

struct ControlLayout {
    std::string_view Name{};
    ControlKind Kind{};
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // Buttons and labels
    LayoutText Caption{};
    FontLayout Font{};
    int TabIndex = 0;

    // Buttons
    LayoutText ToolTipText{};
    Color BackColor = 0;
    ButtonStyle Style = ButtonStyle::Graphical;

    // Labels
    Color ForeColor = 0;
    TextAlignment Alignment = TextAlignment::Center;
    LabelBackStyle BackStyle = LabelBackStyle::Transparent;

    // Images
    PictureLayout Picture{};
    bool Stretch = false;
};

enum class FrameStyle { FixedSingle = 1 };
enum class FirstPosition { ChosenByWindowSystem = 3 };

struct WindowLayout {
    std::string_view Name;
    LayoutText Caption;
    Color BackColor;
    FrameStyle BorderStyle;
    bool ControlBox;
    bool MaxButton;
    bool MinButton;
    int ClientWidth;
    int ClientHeight;
    FirstPosition StartUpPosition;
    std::span<const ControlLayout> Controls;  // front to back
};

// The run time builds one sort of window: a frame with only a close box, around buttons in front
// of labels in front of stretched pictures.
constexpr bool IsSupported(const WindowLayout& layout) {
    const auto unstretched = [](const ControlLayout& control) {
        return control.Kind == ControlKind::Image && !control.Stretch;
    };
    return layout.ControlBox && !layout.MaxButton && !layout.MinButton &&
           std::ranges::is_sorted(layout.Controls, {}, &ControlLayout::Kind) &&
           std::ranges::none_of(layout.Controls, unstretched);
}

}  // namespace forms
