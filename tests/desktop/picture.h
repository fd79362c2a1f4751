// A piece of the screen as pixels.
#pragma once

#include <filesystem>
#include <vector>

#include "forms/pixels.h"

namespace desktop {

using forms::Color;
using forms::Point;
using forms::Rect;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels{};

    Color At(Point point) const { return pixels.at(point.y * width + point.x); }
    void SavePng(const std::filesystem::path& file) const;
    bool operator==(const Picture&) const = default;
};

}  // namespace desktop
