"""KWin (KDE Plasma's compositor), headless, and keys through its fake-input protocol.

kwin_wayland runs on its virtual backend (outputs drawn in memory, no input devices) without the
lock screen or XWayland. Keys go through org_kde_kwin_fake_input, which KWin offers only to
clients its permission checks allow; KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 lets this session's own
clients in. KWin puts a fake device's keys through its own keymap, so Caps Lock and Num Lock lock
as on a real keyboard. The binary carries a file capability (to raise its own limits); where a
sandbox refuses to start a binary with one, a plain copy of it runs instead.
"""
import os
import re
import shutil
import subprocess

import compositor
import wire


def _major_version():
    """KWin's major version, from its package: kwin_wayland --version wants a display to run."""
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "kwin-wayland"],
                            capture_output=True, text=True, timeout=30, check=False)
    match = re.match(r"(?:\d+:)?(\d+)\.", result.stdout)
    return int(match.group(1)) if match else 0


# org_kde_kwin_fake_input's requests, by opcode.
AUTHENTICATE, KEYBOARD_KEY, DESTROY = 0, 10, 11


class FakeInputKeyboard(compositor.Keyboard):
    """Keys through KWin's fake input device, until close()."""

    def __init__(self):
        self.wire = wire.Connection()
        self.wire.require("org_kde_kwin_fake_input")
        if self.wire.version("org_kde_kwin_fake_input") < 4:
            raise compositor.Failed("this KWin's fake input has no keyboard_key (version 4)")
        self.fake = self.wire.bind("org_kde_kwin_fake_input", 5)
        self.wire.send(self.fake, AUTHENTICATE,
                       wire.string("Sorvane's tests") + wire.string("the Wayland test's keys"))
        self._sync()

    def close(self):
        if self.wire.version("org_kde_kwin_fake_input") >= 5:
            self.wire.send(self.fake, DESTROY)
        self._sync()
        self.wire.close()

    def _key(self, code, down):
        self.wire.send(self.fake, KEYBOARD_KEY, wire.uint(code) + wire.uint(int(down)))

    def _sync(self):
        list(self.wire.roundtrip())


class KWin(compositor.Compositor):
    name = "kwin"

    def __init__(self, work):
        super().__init__(work)
        # KWin 5 gives no surface the keyboard once the menu's popup closes (wl_keyboard.leave,
        # no enter) until the next key; Qt then takes the window as deactivated and activated
        # again, which ends the menu bar's keyboard mode but leaves the focus on it, so the second
        # Escape finds the menu bar holding the keyboard with nothing to close (a user's Tab goes
        # on to the form's first control). KWin 6 hands the keyboard back to the window at once.
        if _major_version() < 6:
            self.focus_after_menu = (compositor.Atspi.Role.MENU_BAR, "")

    def start(self):
        binary = shutil.which("kwin_wayland")
        if binary is None:
            raise compositor.Missing("kwin_wayland is not installed (package kwin-wayland)")
        env = dict(os.environ, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        # KWin picks its own Qt platform; the caller's (offscreen, for the other tests) is not it.
        env.pop("QT_QPA_PLATFORM", None)
        arguments = ["--virtual", "--width", "1280", "--height", "1024", "--no-lockscreen",
                     "--no-global-shortcuts", "--socket", "wayland-kwin"]
        try:
            socket = self.launch([binary, *arguments], env)
        except PermissionError:
            copy = os.path.join(self.work, "kwin_wayland")
            shutil.copyfile(binary, copy)
            os.chmod(copy, 0o755)
            with open(self.log_path, "a", encoding="utf-8") as log:
                log.write(f"(starting {binary} was refused: running a plain copy of it)\n")
            socket = self.launch([copy, *arguments], env)
        return {"WAYLAND_DISPLAY": socket}

    def keyboard(self):
        return FakeInputKeyboard()
