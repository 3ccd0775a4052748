#pragma once
// Each display system's reader of the lock keys; lock_keys.cpp picks one by Qt's platform.

#include "platform/ui/lock_keys.h"

namespace platform::ui::x11 {
LockKeyState ReadLockKeys();
} // namespace platform::ui::x11

namespace platform::ui::wayland {
LockKeyState ReadLockKeys();
void WatchLockKeys(std::function<void()> changed);
} // namespace platform::ui::wayland
