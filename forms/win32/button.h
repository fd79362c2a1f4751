// A button of the system, painted by us so that it can have a face colour.
#pragma once

#include "forms/win32/api.h"

namespace forms::win32 {

// The parent owns the new window. It stands behind the buttons that were made before it.
HWND CreateButton(HWND parent, const ControlLayout& layout, Scale scale);

const ControlLayout& LayoutOf(HWND button);

// Answers the parent's WM_DRAWITEM.
void DrawButton(const DRAWITEMSTRUCT& request, Scale scale);

}  // namespace forms::win32
