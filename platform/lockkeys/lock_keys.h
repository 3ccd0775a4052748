#pragma once
// The keyboard's lock keys (Caps, Num, Scroll Lock), for the status bar's panes.
//
// Principles of operation: the lock keys belong to the display system, and each tells them its
// own way, so each has its own file behind this one interface, picked by Qt's platform name.
// X11 keeps the keyboard's indicators for every client to ask at any time (lock_keys_x11.cpp);
// a Wayland compositor tells only the client whose window has the keyboard, as events over its
// own keymap (lock_keys_wayland.cpp). Elsewhere (offscreen) the state is unknown and every pane
// is blank. Nothing is guessed: a pane lights only where the display system says its key locks.
// Everything here runs on the GUI thread; this library stands on Qt Gui alone, and keeps X11,
// libwayland-client and xkbcommon to itself.

#include <functional>

namespace platform::lockkeys {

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

} // namespace platform::lockkeys
