#include "TempConfigHome.h"

#include <cstdlib>

TempConfigHome::TempConfigHome() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        m_hadPrevious = true;
        m_previous = old;
    }
    ::setenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit().constData(), 1);
}

TempConfigHome::~TempConfigHome() {
    if (m_hadPrevious)
        ::setenv("XDG_CONFIG_HOME", m_previous.constData(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

QString TempConfigHome::SettingsFile() const {
    return m_dir.path() + "/Local AppWizard-Generated Applications/Sorvane.conf";
}
