#include "forms/painting.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "forms/errors.h"
#include "forms/metafile.h"

namespace forms {
namespace {

// In ems, as a Roman typeface has them. Each window system rounds a font's own figures
// differently, and a label has few pixels to spare.
constexpr double kLineSpacing = 1.15;
constexpr double kAscent = 0.9;
constexpr double kCapitalHeight = 0.66;

constexpr int kEdgeTwips = 15;
constexpr int kFocusInsetTwips = 45;

void PaintPicture(Canvas& canvas, Rect box, PictureFormat format, Bytes file) {
    if (format == PictureFormat::Metafile) {
        for (const FilledRect& rect : PlayMetafile(file, box)) canvas.Fill(rect.area, rect.color);
    } else if (!canvas.DrawBitmap(file, box)) {
        throw Error("Растровый рисунок поврежден.");
    }
}

// As many whole words as fit into the width, but at least one.
std::u16string_view FirstLine(Canvas& canvas, std::u16string_view text, int width) {
    const auto with_next_word = [text](std::u16string_view line) {
        return text.substr(0, text.find(u' ', text.find_first_not_of(u' ', line.size())));
    };
    std::u16string_view line = with_next_word({});
    while (line.size() < text.size() && canvas.TextWidth(with_next_word(line)) <= width) {
        line = with_next_word(line);
    }
    return line;
}

Color Halfway(Color from, Color to) {
    return Rgb((Red(from) + Red(to)) / 2, (Green(from) + Green(to)) / 2,
               (Blue(from) + Blue(to)) / 2);
}

void PaintFrame(Canvas& canvas, Rect box, int thickness, Color top_left, Color bottom_right) {
    const Rect inside = box.Inset(thickness);
    canvas.Fill({box.left, box.top, box.right, inside.top}, top_left);
    canvas.Fill({box.left, box.top, inside.left, box.bottom}, top_left);
    canvas.Fill({box.left, inside.bottom, box.right, box.bottom}, bottom_right);
    canvas.Fill({inside.right, box.top, box.right, box.bottom}, bottom_right);
}

}  // namespace

void PaintBackground(Canvas& canvas, Scale scale, const WindowLayout& layout,
                     const NativeWindow& window) {
    canvas.Fill(scale.ClientArea(layout), layout.BackColor);
    for (auto image = layout.Controls.rbegin(); image != layout.Controls.rend(); ++image) {
        if (image->Kind != ControlKind::Image) continue;
        try {
            PaintPicture(canvas, scale.Box(*image), image->Picture.Format,
                         window.EmbeddedFile(image->Picture.File));
        } catch (const Error& error) {
            throw Error("Не удалось загрузить " + std::string(image->Name) + ".Picture. " +
                        error.what());
        }
    }
}

void PaintLabel(Canvas& canvas, Scale scale, const ControlLayout& label, Rect box,
                std::u16string_view caption) {
    const int em = scale.FontHeight(label.Font);
    canvas.UseFont(label.Font, em);
    // A letter may reach past its own width, so a full line leaves a little room.
    const int width = box.Width() - em / 4;
    std::u16string_view rest = caption.substr(0, caption.find_last_not_of(u' ') + 1);
    for (int y = box.top + Round(em * kAscent); !rest.empty(); y += Round(em * kLineSpacing)) {
        const std::u16string_view line = FirstLine(canvas, rest, width);
        const int spare = box.Width() - canvas.TextWidth(line);
        const int indent = label.Alignment == TextAlignment::Center ? spare / 2 : spare;
        canvas.DrawTextLine(line, {box.left + indent, y}, label.ForeColor, box);
        rest.remove_prefix(std::min(rest.find_first_not_of(u' ', line.size()), rest.size()));
    }
}

void PaintButton(Canvas& canvas, Scale scale, const ControlLayout& button, ButtonState state) {
    const Rect place = scale.Box(button);
    const Rect box{0, 0, place.Width(), place.Height()};
    const int edge = scale.Pixels(kEdgeTwips);
    const Color face = button.BackColor;
    const Color light = Halfway(face, Rgb(255, 255, 255));
    const Color shadow = Halfway(face, Rgb(0, 0, 0));
    const Color dark = Halfway(shadow, Rgb(0, 0, 0));

    canvas.Fill(box, face);
    if (state.pressed) {
        PaintFrame(canvas, box, edge, dark, light);
        PaintFrame(canvas, box.Inset(edge), edge, shadow, face);
    } else {
        PaintFrame(canvas, box, edge, light, dark);
        PaintFrame(canvas, box.Inset(edge), edge, face, shadow);
    }
    if (state.focused) {
        const Rect mark = box.Inset(scale.Pixels(kFocusInsetTwips));
        PaintFrame(canvas, mark, edge, state.text_color, state.text_color);
    }

    const std::u16string caption = button.Caption.Decode();
    const int em = scale.FontHeight(button.Font);
    const int sunk = state.pressed ? edge : 0;
    canvas.UseFont(button.Font, em);
    const Point baseline{(box.Width() - canvas.TextWidth(caption)) / 2 + sunk,
                         (box.Height() + Round(em * kCapitalHeight)) / 2 + sunk};
    canvas.DrawTextLine(caption, baseline, state.text_color, box);
}

}  // namespace forms
