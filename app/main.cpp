#include "app/CommandLine.h"
#include "app/SorvaneApp.h"
#include "platform/ui/profile.h"
#include "res/version.h"

#include <QApplication>

#include <cstdio>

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

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kFileVersion));
    CSorvaneApp app;
    // Qt takes its own options (-platform, ...) out of the arguments it was given.
    if (!app.InitInstance(ParseCommandLine(qapp.arguments().mid(1))))
        return app.ExitCode();
    return qapp.exec();
}
