#pragma once
// The keyboard's lock keys for the status bar's panes. Each display system tells them its own
// way, so each has its own file behind this one interface: X11 answers a question at any time
// (lock_keys_x11.cpp); a Wayland compositor tells only the window that has the keyboard, as
// events (lock_keys_wayland.cpp). Elsewhere (offscreen) the state is unknown and every pane is
// blank. Everything here runs on the GUI thread.

#include <functional>

namespace platform::ui {

struct LockKeyState {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const LockKeyState&) const = default;
};

LockKeyState ReadLockKeys();

// Calls `changed` whenever the display system reports new lock keys by itself (Wayland); under
// X11 nothing is reported and the caller reads again on key presses and activation.
void WatchLockKeys(std::function<void()> changed);

} // namespace platform::ui
