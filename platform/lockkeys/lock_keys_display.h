#pragma once
// Each display system's reader of the lock keys; lock_keys.cpp picks one by Qt's platform.

#include "platform/lockkeys/lock_keys.h"

namespace platform::lockkeys::x11 {
LockKeyState ReadLockKeys();
} // namespace platform::lockkeys::x11

namespace platform::lockkeys::wayland {
LockKeyState ReadLockKeys();
void WatchLockKeys(std::function<void()> changed);
} // namespace platform::lockkeys::wayland
