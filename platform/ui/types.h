#pragma once
// Basic types the framework layer shares with the view.

#include "platform/sync/handles.h"

#include <QByteArray>
#include <cstdint>

// Text is a byte string, one byte a character, shown on screen as Latin-1.
using CString = QByteArray;

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_USER = 0x0400;
inline constexpr int CB_ERR = -1;
