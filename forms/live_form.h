// The Form that handlers get in a running program. It keeps what the labels show, hands each
// event to its handler, and holds an error back until the event loop has ended.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "forms/backend.h"
#include "forms/program.h"

namespace forms {

class LiveLabel final : public Label {
public:
    LiveLabel(const ControlLayout& layout, NativeWindow& window, Scale scale);

    Status PutTop(float top) override;
    Status PutVisible(Boolean visible) override;
    Status PutCaption(std::u16string_view caption) override;

    std::string_view Name() const { return layout_.Name; }
    void Paint(Canvas& canvas) const;

private:
    const ControlLayout& layout_;
    NativeWindow& window_;
    Scale scale_;
    Rect box_;
    bool visible_ = true;
    std::u16string caption_;
};

class LiveScreen final : public Screen {
public:
    LiveScreen(NativeWindow& window, Scale scale) : window_(window), scale_(scale) {}

    Status GetWidth(float& width) override;
    Status GetHeight(float& height) override;

private:
    NativeWindow& window_;
    Scale scale_;
};

class LiveForm final : private Form, private Global {
public:
    LiveForm(const Program& program, NativeWindow& window, Scale scale);

    void Load() { program_.Load(*this); }
    void Click(std::string_view button) noexcept;
    void PaintLabels(Canvas& canvas) const;

    // Runs code that the window system has called, which no exception may reach. An error is
    // kept for RaiseKeptError() and ends the event loop; nothing more is run after it.
    void Guard(const std::function<void()>& work) noexcept;
    void RaiseKeptError() const;

private:
    Global& GetGlobal() override { return *this; }
    Label& GetLabel(std::string_view name) override;
    Status GetWidth(float& width) override;
    Status GetHeight(float& height) override;
    Status Move(float left, float top) override;

    Status GetScreen(Screen*& screen) override;
    std::int32_t ShowMessage(std::u16string_view prompt, std::int32_t code,
                             std::u16string_view title) override;

    Program program_;
    NativeWindow& window_;
    Scale scale_;
    LiveScreen screen_;
    std::vector<LiveLabel> labels_;  // back to front
    std::exception_ptr error_;
};

}  // namespace forms
