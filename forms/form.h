// All that an event handler can ask of the run time. Places and sizes are in twips.
// The run time owns every object here; a handler only borrows references.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

using Status = std::int32_t;  // negative for a failure; hand it to Check() in errors.h

using Boolean = std::int16_t;
constexpr Boolean kTrue = -1;
constexpr Boolean kFalse = 0;

// Buttons-and-icon codes of a message box. Both mean a single OK button.
constexpr std::int32_t kErrorIcon = 16;
constexpr std::int32_t kQuestionIcon = 32;

class Label {
public:
    virtual ~Label() = default;
    [[nodiscard]] virtual Status PutTop(float top) = 0;
    [[nodiscard]] virtual Status PutVisible(Boolean visible) = 0;
    [[nodiscard]] virtual Status PutCaption(std::u16string_view caption) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    [[nodiscard]] virtual Status GetWidth(float& width) = 0;
    [[nodiscard]] virtual Status GetHeight(float& height) = 0;
};

// The run time's global object: what belongs to no window.
class Global {
public:
    virtual ~Global() = default;
    [[nodiscard]] virtual Status GetScreen(Screen*& screen) = 0;

    // Modal. Returns the number of the button that closed the box.
    virtual std::int32_t ShowMessage(std::u16string_view prompt, std::int32_t code,
                                     std::u16string_view title) = 0;
};

class Form {
public:
    virtual ~Form() = default;
    virtual Global& GetGlobal() = 0;
    virtual Label& GetLabel(std::string_view name) = 0;

    // The size and the place include the frame and the title bar.
    [[nodiscard]] virtual Status GetWidth(float& width) = 0;
    [[nodiscard]] virtual Status GetHeight(float& height) = 0;
    [[nodiscard]] virtual Status Move(float left, float top) = 0;
};

}  // namespace forms
