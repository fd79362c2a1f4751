// What a program hands to the run time, which owns the entry point.
#pragma once

#include <span>
#include <string_view>

#include "forms/form.h"
#include "forms/layout.h"

namespace forms {

using Handler = void (*)(Form&);

struct ClickHandler {
    std::string_view Button;
    Handler Click;
};

struct Program {
    const WindowLayout& Layout;
    Handler Load;  // runs once, before the window is first shown
    std::span<const ClickHandler> Clicks;
};

// The program defines this function, and the entry point calls it.
Program DescribeProgram();

}  // namespace forms
