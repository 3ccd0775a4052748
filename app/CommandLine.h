#pragma once
// What the command line asks for.

#include <QString>
#include <QStringList>

struct CommandLineInfo {
    enum Action { FileNew, FileOpen, Unregister, Version, Help };
    Action action = FileNew;
    QString fileName;
};

// `arguments` without the program's own name. A flag is one of the standard flag words, in any
// case, after "/", "-" or "--"; the print, DDE, embedding and automation flags are ignored.
// Anything else names the file to open, absolute paths included.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString CommandLineHelp();
