#include "app/CommandLine.h"

#include "platform/language/language.h"

namespace {

// The flag words, without their "/", "-" or "--". Print, DDE, embedding and automation are
// understood and ignored.
bool IsFlagWord(const QString& word) {
    static const QStringList words = {
        "p",        "pt",        "dde",     "automation", "embedding", "unregister", "unregserver",
        "register", "regserver", "version", "help",       "h",         "?"};
    return words.contains(word.toLower());
}

// The word after "/", "-" or "--", when the argument is a flag; empty otherwise.
QString FlagWord(const QString& argument) {
    for (const char* prefix : {"--", "-", "/"}) {
        if (argument.startsWith(QLatin1String(prefix))) {
            const QString word = argument.mid(qsizetype(qstrlen(prefix)));
            return IsFlagWord(word) ? word.toLower() : QString();
        }
    }
    return {};
}

} // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    for (const QString& argument : arguments) {
        const QString flag = FlagWord(argument);
        if (flag.isEmpty()) {
            // Anything that is not a flag word names the file: "/home/me/log.dat" too.
            if (info.action == CommandLineInfo::FileNew) {
                info.action = CommandLineInfo::FileOpen;
                info.fileName = argument;
            }
            continue;
        }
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
    // The options' words stay as they are in every language: they are what is typed.
    return platform::language::Tr(QT_TRANSLATE_NOOP(
        "Sorvane", "Usage: sorvane [FILE] [--unregister] [--version] [--help]\n"
                   "\n"
                   "Sorvane, a test terminal for one serial port.\n"
                   "\n"
                   "  FILE          open FILE as the document (it must exist and be readable)\n"
                   "  --unregister  remove Sorvane's stored settings and end (also /Unregister)\n"
                   "  --version     print the version and end\n"
                   "  --help        print this text and end\n"
                   "\n"
                   "Device names: a path (/dev/ttyUSB0), a name under /dev (ttyUSB0), COMn for\n"
                   "/dev/ttyS(n-1), or loop:// for a built-in loopback port.\n"));
}
