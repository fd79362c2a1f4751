// Wine with a private prefix, on the display that the environment names.
#pragma once

namespace desktop {

// While it lives, the command `wine` starts programs at this scaling.
class Wine {
public:
    explicit Wine(int dots_per_inch);
    Wine(const Wine&) = delete;
    Wine& operator=(const Wine&) = delete;
    ~Wine();
};

}  // namespace desktop
