#include "app/SorvaneMain.h"

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "app/TerminationSignals.h"
#include "platform/language/language.h"
#include "platform/ui/profile.h"
#include "res/version.h"

#include <QApplication>

#include <cstdio>

int SorvaneMain(int argc, char** argv, const std::function<void(CSorvaneApp&)>& started) {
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
        QCoreApplication core(argc, argv);
        platform::language::InstallTranslations();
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
    // The desktop entry's id, so the desktop matches the window to the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvane.Sorvane"));
    QuitOnTerminationSignals(&qapp);
    platform::language::InstallTranslations();
    CSorvaneApp app;
    // Qt takes its own options (-platform, ...) out of the arguments it was given.
    if (!app.InitInstance(ParseCommandLine(qapp.arguments().mid(1))))
        return app.ExitCode();
    if (started)
        started(app);
    const int code = TerminationRequested() ? 0 : qapp.exec();
    // Ended by Exit, the window is closed already; ended by a signal, it closes here, outside
    // every event loop, as Exit would have closed it.
    app.MainFrame()->close();
    return code;
}
