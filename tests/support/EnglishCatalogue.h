#pragma once
// The program's English words as main() gives them: its English catalogue installed as soon as
// the application object exists, before any test makes a window. That catalogue holds the forms
// of English counts ("Sent 1 time", where the marked source says "Sent %n times"); without it a
// test would read the untranslated source, not what a user sees. Include this once per test
// program (a header with a start-up hook, so at most one source file of each includes it).

#include "platform/language/language.h"

#include <QCoreApplication>

inline void InstallEnglishCatalogueForTests() {
    platform::language::InstallTranslations({});
}
Q_COREAPP_STARTUP_FUNCTION(InstallEnglishCatalogueForTests)
