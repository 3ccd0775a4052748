#pragma once
// The keyboard's lock keys, where the display tells them (X11); unknown elsewhere.

namespace platform::ui {

struct LockKeyState {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockKeyState ReadLockKeys();

} // namespace platform::ui
