#pragma once
// What the command line asks for.

#include <QString>
#include <QStringList>

struct CommandLineInfo {
    enum Action { FileNew, FileOpen, Unregister, Version, Help };
    Action action = FileNew;
    QString fileName;
};

// `arguments` without the program's own name. Flags start with "/" or "-" (any case, one or two
// dashes). The print, DDE, embedding and automation flags, and unknown ones, are ignored.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString CommandLineHelp();
