#pragma once
// Points XDG_CONFIG_HOME at a fresh temporary folder for the life of the object, so the real
// settings file is written where the test can read it and nowhere else.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempConfigHome {
public:
    TempConfigHome();
    ~TempConfigHome();
    QString Path() const { return m_dir.path(); }
    // The settings file the program writes under this home.
    QString SettingsFile() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};
