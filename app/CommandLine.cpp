#include "app/CommandLine.h"

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    for (const QString& argument : arguments) {
        const bool isFlag =
            argument.startsWith('/') || (argument.startsWith('-') && argument.size() > 1);
        if (!isFlag) {
            if (info.action == CommandLineInfo::FileNew) {
                info.action = CommandLineInfo::FileOpen;
                info.fileName = argument;
            }
            continue;
        }
        QString flag = argument.mid(argument.startsWith("--") ? 2 : 1).toLower();
        if (flag == "unregister" || flag == "unregserver")
            info.action = CommandLineInfo::Unregister;
        else if (flag == "version")
            return {CommandLineInfo::Version, {}};
        else if (flag == "help" || flag == "h" || flag == "?")
            return {CommandLineInfo::Help, {}};
    }
    return info;
}

QString CommandLineHelp() {
    return QStringLiteral(
        "Usage: sorvane [FILE] [--unregister] [--version] [--help]\n"
        "\n"
        "Sorvane, a test terminal for one serial port.\n"
        "\n"
        "  FILE          open FILE as the document (it must exist and be readable)\n"
        "  --unregister  remove Sorvane's stored settings and end (also /Unregister)\n"
        "  --version     print the version and end\n"
        "  --help        print this text and end\n"
        "\n"
        "Device names: a path (/dev/ttyUSB0), a name under /dev (ttyUSB0), COMn for\n"
        "/dev/ttyS(n-1), or loop:// for a built-in loopback port.\n");
}
