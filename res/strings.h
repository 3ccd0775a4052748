#pragma once
// The string table and the texts the terminal shows.

#include "platform/ui/types.h"

// The text of string `id`, or an empty string.
CString LoadResString(int id);

inline constexpr const char* kMsgOpenPortFirst = "Please Open COM Port";
inline constexpr const char* kMsgCannotOpen = "Can not Open Com Port!";
inline constexpr const char* kMsgDisconnected = "Com Port Disconnected!";
inline constexpr const char* kMsgSendTooLong = "Send data is too long (at most 4096 bytes).";

// Said by a screen reader when it happens, never shown.
inline constexpr const char* kSpokenPortOpen = "%1 is open.";
inline constexpr const char* kSpokenPortClosed = "%1 is closed.";
inline constexpr const char* kSpokenRunEnded = "Send run ended: sent %1 times.";
inline constexpr const char* kSpokenRunEndedOnce = "Send run ended: sent 1 time.";
// Before the last lines of more text than a listener could follow.
inline constexpr const char* kSpokenMoreArrived =
    "More arrived than can be read. The last of it: %1";
