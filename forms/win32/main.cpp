// The entry point on Windows.
#include <cstdlib>

#include "forms/win32/window.h"

namespace {

void ShowError(const std::string& report) {
    // One UTF-16 unit per byte is enough, since no character takes more units than it has UTF-8
    // bytes. The extra one is for the closing zero, which the length of -1 includes in the
    // conversion.
    std::wstring text(report.size() + 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, report.c_str(), -1, text.data(), static_cast<int>(text.size()));
    MessageBoxW(nullptr, text.c_str(), L"", forms::kErrorIcon | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/,
                    int /*show*/) {
    try {
        forms::win32::Window(forms::DescribeProgram()).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        ShowError(forms::Report(error));
        return EXIT_FAILURE;
    }
}
