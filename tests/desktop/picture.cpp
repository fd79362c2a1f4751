/*
 * Saves a picture as a PNG file by flattening its colours into packed red, green and blue bytes
 * for libpng.
 */
#include "tests/desktop/picture.h"

#include <png.h>

#include <stdexcept>

namespace desktop {

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<png_byte> bytes;
    for (const Color pixel : pixels) {
        bytes.insert(bytes.end(), {forms::Red(pixel), forms::Green(pixel), forms::Blue(pixel)});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    // A row stride of zero tells libpng that the rows follow each other without gaps; a result of
    // zero means failure.
    if (png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace desktop
