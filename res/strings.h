#pragma once
// The string table and the texts the terminal shows.

#include "platform/ui/types.h"

#include <QString>
#include <QtGlobal>

// The text of string `id`, or an empty string: English, as the program stores and compares it.
CString LoadResString(int id);
// The same as the user reads it, in the installed language.
QString ShownResString(int id);
// A marked text below as the user reads it (UTF-8).
CString Translated(const char* text);

inline constexpr const char* kMsgOpenPortFirst =
    QT_TRANSLATE_NOOP("Sorvane", "Please Open COM Port");
inline constexpr const char* kMsgCannotOpen =
    QT_TRANSLATE_NOOP("Sorvane", "Can not Open Com Port!");
inline constexpr const char* kMsgDisconnected =
    QT_TRANSLATE_NOOP("Sorvane", "Com Port Disconnected!");
// The second line of kMsgCannotOpen where a line box holds text that names none of its items
// (%1: that text), and where the driver put another speed on the line (%1 asked, %2 set).
inline constexpr const char* kMsgNotABaudRate = QT_TRANSLATE_NOOP(
    "Sorvane", "\"%1\" is not a baud rate: type a whole number from 1 to 2147483647.");
inline constexpr const char* kMsgNotDataBits =
    QT_TRANSLATE_NOOP("Sorvane", "\"%1\" is not a number of data bits: choose 7 or 8.");
inline constexpr const char* kMsgNotStopBits =
    QT_TRANSLATE_NOOP("Sorvane", "\"%1\" is not a number of stop bits: choose 1 or 2.");
inline constexpr const char* kMsgNotAParity =
    QT_TRANSLATE_NOOP("Sorvane", "\"%1\" is not a parity: choose one from the Parity list.");
inline constexpr const char* kMsgRateNotApplied = QT_TRANSLATE_NOOP(
    "Sorvane", "The device cannot run at %1 baud: its driver set %2 baud instead.");
inline constexpr const char* kMsgSendTooLong =
    QT_TRANSLATE_NOOP("Sorvane", "Send data is too long (at most 4096 bytes).");

// Said by a screen reader when it happens, never shown.
inline constexpr const char* kSpokenPortOpen = QT_TRANSLATE_NOOP("Sorvane", "%1 is open.");
inline constexpr const char* kSpokenPortClosed = QT_TRANSLATE_NOOP("Sorvane", "%1 is closed.");
// "%n" takes the count, in the language's plural form ("1 time", "2 times").
inline constexpr const char* kSpokenRunEnded =
    QT_TRANSLATE_N_NOOP("Sorvane", "Send run ended: sent %n times.");
// Before the last lines of more text than a listener could follow.
inline constexpr const char* kSpokenMoreArrived =
    QT_TRANSLATE_NOOP("Sorvane", "More arrived than can be read. The last of it: %1");
