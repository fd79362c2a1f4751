// A reader of placeable Windows metafiles that are made of filled rectangles with no outline.
#pragma once

#include <vector>

#include "forms/backend.h"

namespace forms {

struct FilledRect {
    Rect area;
    Color color = 0;
};

// Returns what to paint, in order, to stretch the picture over the target. Raises an Error for a
// damaged file and for a record that it cannot play.
std::vector<FilledRect> PlayMetafile(Bytes file, Rect target);

}  // namespace forms
