#include "TempConfigHome.h"

#include <QFile>

// Through Qt's environment calls, which take Qt's environment lock: the view's threads may be
// running in the same process.
TempConfigHome::TempConfigHome() {
    m_hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

TempConfigHome::~TempConfigHome() {
    if (m_hadPrevious)
        qputenv("XDG_CONFIG_HOME", m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TempConfigHome::SettingsFile() const {
    return m_dir.path() + "/Local AppWizard-Generated Applications/Sorvane.conf";
}
