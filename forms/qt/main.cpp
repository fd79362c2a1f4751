// The entry point on Linux.
#include <QApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/errors.h"
#include "forms/qt/window.h"

namespace {

// With no display, Qt prints several warnings and aborts. Its last message is the only way in.
void EndPlainlyIfFatal(QtMsgType type, const QMessageLogContext& /*context*/,
                       const QString& /*text*/) {
    if (type != QtFatalMsg) return;
    std::fputs("Cannot open a display.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main() {
    // Wayland lets no program place its own window, so X11 or Xwayland comes first.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // Qt scales by whole factors and Scale does the rest, which keeps edges on whole pixels.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);

    // Qt would act on options of its own, so it gets none of the real command line.
    std::string name = program_invocation_short_name;
    std::array<char*, 2> arguments{name.data(), nullptr};
    int argument_count = 1;
    qInstallMessageHandler(EndPlainlyIfFatal);
    const QApplication application(argument_count, arguments.data());
    qInstallMessageHandler(nullptr);

    try {
        forms::qt::Window(forms::DescribeProgram()).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        forms::qt::ShowMessageBox(nullptr, QString::fromStdString(forms::Report(error)),
                                  forms::kErrorIcon, {});
        return EXIT_FAILURE;
    }
}
