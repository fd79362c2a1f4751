// Reads what is written in a picture of the screen, as a pupil would.
#pragma once

#include <string>
#include <string_view>

#include "tests/desktop/picture.h"

namespace reading {

// Both return black ink on white.
desktop::Picture LightInk(desktop::Picture picture);  // a label's, on the band or on black
desktop::Picture DarkInk(desktop::Picture picture);   // a button's or a dialog's

// The smallest rectangle around the ink; all zero if there is none.
desktop::Rect InkBox(const desktop::Picture& ink);

// In UTF-8. The languages are Tesseract's, as "rus+eng".
std::string Read(const desktop::Picture& ink, const std::string& languages);

// Whether the text is in what was read. Only letters and digits count, and one of them may be
// misread, or two in a long text: fewer than a lost word would cost.
bool Includes(const std::string& read, std::u16string_view text);

}  // namespace reading
