#include "platform/lockkeys/lock_keys_display.h"

#include <QGuiApplication>

#ifdef SORVANE_HAVE_XKB
#include <X11/XKBlib.h>
#endif

namespace platform::lockkeys::x11 {

// The X server keeps the keyboard's indicators for every client to ask, whichever window has
// the keyboard.
LockKeyState ReadLockKeys() {
    LockKeyState state;
#ifdef SORVANE_HAVE_XKB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return state;
    auto indicator = [display](const char* name) {
        Bool on = False;
        Atom atom = XInternAtom(display, name, False);
        return XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    state.known = true;
    state.caps = indicator("Caps Lock");
    state.num = indicator("Num Lock");
    state.scroll = indicator("Scroll Lock");
#endif
    return state;
}

} // namespace platform::lockkeys::x11
