#pragma once
// The per-user profile store: sections of named integers and strings that survive the program.
//
// Principles of operation: the store is one INI-style text file,
// $XDG_CONFIG_HOME/<registry key>/<application>.conf, the native format of QSettings on Linux,
// with one group per section. Every call opens the file anew and writes through (QSettings
// writes through a temporary file, so the file is never left half-written), except while a
// ProfileBatch lives: then the calls share one open store, and their writes reach the file in
// one replace when the batch ends (a write inside it reports success). Until a location is
// set, reads give their defaults and writes fail. Strings are UTF-8 (one written by an older
// version as Latin-1 reads back as the same characters, in UTF-8); an integer that is
// missing or not a number within 32 bits reads as its default.
//
//   SetProfileLocation  registry key and application name (done at start-up)
//   GetProfileInt       read an integer, or the default
//   GetProfileString    read a string, or the default
//   WriteProfileInt     store an integer; false when the store cannot be written
//   WriteProfileString  store a string; false when the store cannot be written
//   DeleteProfileSection, DeleteProfileTree  remove one section, or the whole store

#include "platform/ui/types.h"

#include <QString>

namespace platform::ui {
void SetProfileLocation(const QString& registryKey, const QString& application);
// The file behind the store, or empty while no location is set.
QString ProfileFilePath();

// Many profile calls as one: one reading of the file for all the reads, and one write of it,
// one disk sync, when the outermost ends. User interface thread only.
class ProfileBatch {
public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;
};
} // namespace platform::ui

int GetProfileInt(const char* section, const char* entry, int defaultValue);
CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "");
BOOL WriteProfileInt(const char* section, const char* entry, int value);
BOOL WriteProfileString(const char* section, const char* entry, const CString& value);
BOOL DeleteProfileSection(const char* section);
BOOL DeleteProfileTree();
