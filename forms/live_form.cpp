#include "forms/live_form.h"

#include <algorithm>
#include <cmath>

#include "forms/errors.h"
#include "forms/painting.h"

namespace forms {
namespace {

// False for infinity, for "not a number" and for what is far beyond any screen.
bool IsCoordinate(float twips) { return std::abs(twips) < 1e7F; }

Status GetSide(std::optional<Size> size, int Size::*side, Scale scale, float& twips) {
    if (!size) return kFailed;
    twips = scale.Twips((*size).*side);
    return kOk;
}

}  // namespace

LiveLabel::LiveLabel(const ControlLayout& layout, NativeWindow& window, Scale scale)
    : layout_(layout),
      window_(window),
      scale_(scale),
      box_(scale.Box(layout)),
      caption_(layout.Caption.Decode()) {}

Status LiveLabel::PutTop(float top) {
    if (!IsCoordinate(top)) return kFailed;
    window_.Invalidate(box_);
    box_ = scale_.Box(layout_, top);
    window_.Invalidate(box_);
    return kOk;
}

Status LiveLabel::PutVisible(Boolean visible) {
    visible_ = visible != kFalse;
    window_.Invalidate(box_);
    return kOk;
}

Status LiveLabel::PutCaption(std::u16string_view caption) {
    caption_ = caption;
    window_.Invalidate(box_);
    return kOk;
}

void LiveLabel::Paint(Canvas& canvas) const {
    if (visible_) PaintLabel(canvas, scale_, layout_, box_, caption_);
}

Status LiveScreen::GetWidth(float& width) {
    return GetSide(window_.ScreenSize(), &Size::width, scale_, width);
}

Status LiveScreen::GetHeight(float& height) {
    return GetSide(window_.ScreenSize(), &Size::height, scale_, height);
}

LiveForm::LiveForm(const Program& program, NativeWindow& window, Scale scale)
    : program_(program), window_(window), scale_(scale), screen_(window, scale) {
    const auto controls = program.Layout.Controls;
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (control->Kind == ControlKind::Label) labels_.emplace_back(*control, window, scale);
    }
}

void LiveForm::Click(std::string_view button) noexcept {
    const auto handler = std::ranges::find(program_.Clicks, button, &ClickHandler::Button);
    if (handler != program_.Clicks.end()) Guard([&] { handler->Click(*this); });
}

void LiveForm::PaintLabels(Canvas& canvas) const {
    for (const LiveLabel& label : labels_) label.Paint(canvas);
}

void LiveForm::Guard(const std::function<void()>& work) noexcept {
    if (error_) return;
    try {
        work();
    } catch (...) {
        error_ = std::current_exception();
        window_.LeaveEventLoop();
    }
}

void LiveForm::RaiseKeptError() const {
    if (error_) std::rethrow_exception(error_);
}

Label& LiveForm::GetLabel(std::string_view name) {
    const auto label = std::ranges::find(labels_, name, &LiveLabel::Name);
    if (label == labels_.end()) throw Error("В окне нет надписи " + std::string(name) + ".");
    return *label;
}

Status LiveForm::GetWidth(float& width) {
    return GetSide(window_.OuterSize(), &Size::width, scale_, width);
}

Status LiveForm::GetHeight(float& height) {
    return GetSide(window_.OuterSize(), &Size::height, scale_, height);
}

Status LiveForm::Move(float left, float top) {
    if (!IsCoordinate(left) || !IsCoordinate(top)) return kFailed;
    return window_.MoveTo({scale_.Pixels(left), scale_.Pixels(top)}) ? kOk : kFailed;
}

Status LiveForm::GetScreen(Screen*& screen) {
    screen = &screen_;
    return kOk;
}

std::int32_t LiveForm::ShowMessage(std::u16string_view prompt, std::int32_t code,
                                   std::u16string_view title) {
    return window_.ShowMessage(prompt, code, title);
}

}  // namespace forms
