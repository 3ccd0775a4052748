#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "platform/ui/profile.h"
#include "res/version.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT close the main window as Exit does, so the settings are saved and the port
// is closed before the program ends (a desktop session ends programs this way). The handler is
// in place from the start; a signal that comes before the window exists waits in the pipe.
void CatchTerminationSignals() {
    if (::pipe2(g_signalPipe, O_CLOEXEC) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void CloseOnTerminationSignals(QMainWindow* window) {
    if (g_signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte;
        [[maybe_unused]] ssize_t ignored = ::read(g_signalPipe[0], &byte, 1);
        window->close();
    });
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineInfo commandLine = ParseCommandLine(arguments);

    // Answered without a display.
    if (commandLine.action == CommandLineInfo::Version) {
        std::printf("Sorvane %s\n", kFileVersion);
        return 0;
    }
    if (commandLine.action == CommandLineInfo::Help) {
        std::printf("%s", CommandLineHelp().toLocal8Bit().constData());
        return 0;
    }
    if (commandLine.action == CommandLineInfo::Unregister) {
        QCoreApplication core(argc, argv);
        CSorvaneApp app;
        app.InitProfileStore();
        return DeleteProfileTree() ? 0 : 1;
    }

    CatchTerminationSignals();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kFileVersion));
    CSorvaneApp app;
    // Qt takes its own options (-platform, ...) out of the arguments it was given.
    if (!app.InitInstance(ParseCommandLine(qapp.arguments().mid(1))))
        return app.ExitCode();
    CloseOnTerminationSignals(app.MainFrame());
    return qapp.exec();
}
