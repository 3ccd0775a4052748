"""mutter (GNOME's compositor), headless, and keys through its remote-desktop D-Bus API.

mutter runs headless on one virtual monitor, Wayland only (no X11, no XWayland), on the
session's D-Bus, where it offers org.gnome.Mutter.RemoteDesktop. A remote-desktop session, held
open for the whole run, sends evdev key codes through mutter's own virtual keyboard, whose keys
go through the seat's keymap: Caps Lock and Num Lock lock as on a real keyboard. The first key
after the session starts only brings the keyboard focus to the window, so a harmless one (Shift)
goes first.
"""
import shutil
import time

import gi

import compositor

gi.require_version("Gio", "2.0")
# pylint: disable-next=wrong-import-position
from gi.repository import Gio, GLib  # noqa: E402

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
TIMEOUT_MS = 10000  # each D-Bus call's own deadline


class RemoteDesktopKeyboard(compositor.Keyboard):
    """One remote-desktop session's keyboard, until close()."""

    def __init__(self, seconds=30):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        end = time.monotonic() + seconds
        while not self._call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner",
                             GLib.Variant("(s)", (BUS_NAME,)))[0]:
            if time.monotonic() > end:
                raise compositor.Failed(f"mutter did not offer {BUS_NAME} within {seconds} s")
            time.sleep(0.1)
        self.session = self._call(BUS_NAME, "/org/gnome/Mutter/RemoteDesktop", BUS_NAME,
                                  "CreateSession", None)[0]
        self._session("Start")
        self.press("LEFTSHIFT")

    def close(self):
        self._session("Stop")

    def _key(self, code, down):
        self._session("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, down)))

    def _session(self, method, arguments=None):
        return self._call(BUS_NAME, self.session, BUS_NAME + ".Session", method, arguments)

    def _call(self, name, path, interface, method, arguments):
        try:
            return self.bus.call_sync(name, path, interface, method, arguments, None,
                                      Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
        except GLib.Error as error:
            raise compositor.Failed(f"mutter: {interface}.{method}: {error.message}") from error


class Mutter(compositor.Compositor):
    name = "mutter"

    def start(self):
        if shutil.which("mutter") is None:
            raise compositor.Missing("mutter is not installed (package mutter)")
        return {"WAYLAND_DISPLAY": self.launch(
            ["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", "1280x1024",
             "--wayland-display", "wayland-mutter"])}

    def keyboard(self):
        return RemoteDesktopKeyboard()
