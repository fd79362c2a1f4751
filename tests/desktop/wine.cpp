#include "tests/desktop/wine.h"

#include <cstdlib>
#include <fstream>

#include "tests/desktop/process.h"

namespace desktop {
namespace {

// Ends every Windows process. Either step fails, harmlessly, if no server is running.
void StopServer() {
    Process({"wineserver", "--kill"}).Wait();
    Process({"wineserver", "--wait"}).Wait();
}

// A new prefix takes seconds, so one serves the whole run.
std::filesystem::path Prefix() {
    static const TemporaryFolder folder;
    std::filesystem::path prefix = folder.Path() / "prefix";
    if (!std::filesystem::exists(prefix)) {
        setenv("WINEPREFIX", prefix.c_str(), 1);
        setenv("TMPDIR", folder.Path().c_str(), 1);  // where the server leaves its socket's folder
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml,winemenubuilder.exe=", 1);
        Run({"wine", "wineboot", "--init"});
        StopServer();
    }
    return prefix;
}

}  // namespace

Wine::Wine(int dots_per_inch) {
    // The server reads this file when it starts, and a later entry wins.
    std::ofstream(Prefix() / "user.reg", std::ios::app)
        << "\n[Control Panel\\\\Desktop]\n\"LogPixels\"=dword:" << std::hex << dots_per_inch
        << "\n";
}

Wine::~Wine() { StopServer(); }

}  // namespace desktop
