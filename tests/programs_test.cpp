// The built programs, as files.
#include <gmock/gmock.h>

#include <sstream>

#include "tests/desktop/process.h"

namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// What follows the mark on each line that has it.
std::vector<std::string> After(const std::string& mark, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(mark);
        if (start != std::string::npos) found.push_back(line.substr(start + mark.size()));
    }
    return found;
}

TEST(WindowsProgram, NeedsNoConsoleAndOnlySystemLibraries) {
    const std::string headers = desktop::Run({"x86_64-w64-mingw32-objdump", "-p", WINDOWS_PROGRAM});
    EXPECT_THAT(headers, HasSubstr("pei-x86-64"));
    EXPECT_THAT(headers, HasSubstr("(Windows GUI)"));
    EXPECT_THAT(After("DLL Name: ", headers),
                UnorderedElementsAre("COMCTL32.dll", "GDI32.dll", "KERNEL32.dll", "USER32.dll",
                                     "msvcrt.dll"));
}

TEST(WindowsProgram, CarriesItsIconAndVersion) {
    const std::string script =
        desktop::Run({"x86_64-w64-mingw32-windres", "-O", "rc", WINDOWS_PROGRAM});
    // The icon's images are listed by width, height and number of colours, in octal.
    for (const char* line :
         {"Has 3 elements", R"("\040\040\002)", R"("\040\040\020)", R"("\020\020\020)",
          "FILEVERSION 1, 0, 0, 0", "PRODUCTVERSION 1, 0, 0, 0", "FILETYPE 0x1\n",
          R"(BLOCK "040904B0")", R"("FileVersion", "1.00")", R"("ProductVersion", "1.00")",
          R"("ProductName", "Quiz Board")"}) {
        EXPECT_NE(script.find(line), std::string::npos) << line;
    }
}

TEST(LinuxProgram, SaysInOneLineThatThereIsNoDisplay) {
    // Qt would take the option, find a screen and never end.
    desktop::Process program({"env", "-i", LINUX_PROGRAM, "-platform", "offscreen"});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(program.Output(), "Cannot open a display.\n");
}

}  // namespace
