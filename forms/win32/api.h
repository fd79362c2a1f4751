// The Win32 API, with owners for its handles and conversions to its types.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "forms/errors.h"
#include "forms/pixels.h"

namespace forms::win32 {

template <auto Release>
struct Releaser {
    void operator()(auto handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

// Passes on the result of an API function, or raises an Error if that is zero or null.
template <typename Result>
Result Checked(Result result, std::string_view object, std::string_view function) {
    Check(result ? kOk : kFailed, {object, "Win32", function});
    return result;
}

inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

inline RECT ToNative(Rect rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
inline Rect FromNative(RECT rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace forms::win32
