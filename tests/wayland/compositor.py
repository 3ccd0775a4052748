"""What every compositor under test shares: starting it with its output in a log, finding its
Wayland socket, ending it, and a keyboard that presses keys by their evdev codes. Each
compositor's own knowledge (how it starts headless, how a test sends it keys) is in its own file:
sway.py, mutter.py, kwin.py."""
import glob
import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
# pylint: disable-next=wrong-import-position
from gi.repository import Atspi  # noqa: E402

# evdev key codes (linux/input-event-codes.h), which every way of sending keys here speaks.
KEYS = {
    "ESC": 1, "BACKSPACE": 14, "TAB": 15, "ENTER": 28, "LEFTCTRL": 29, "LEFTSHIFT": 42,
    "LEFTALT": 56, "SPACE": 57, "CAPSLOCK": 58, "NUMLOCK": 69, "SCROLLLOCK": 70,
    "SLASH": 53, "DOT": 52, "MINUS": 12,
}
KEYS.update({str((i + 1) % 10): 2 + i for i in range(10)})
KEYS.update({c: code for row, first in (("QWERTYUIOP", 16), ("ASDFGHJKL", 30), ("ZXCVBNM", 44))
             for code, c in enumerate(row, first)})
# Characters typed without Shift on the default (us) layout.
CHARACTERS = {"/": "SLASH", ".": "DOT", "-": "MINUS"}


class Failed(Exception):
    """The compositor could not be started or driven; the message says what happened."""


class Missing(Failed):
    """The compositor is not installed: a skip on a developer's machine, a failure in CI."""


class Keyboard:
    """Keys pressed on the compositor's seat; a compositor's file supplies _key and _sync."""

    def press(self, *keys):
        """Presses the keys in order, then lets them go in reverse (a chord, or one key)."""
        for key in keys:
            self._key(KEYS[key], True)
        for key in reversed(keys):
            self._key(KEYS[key], False)
        self._sync()

    def type(self, text):
        """Types lower-case letters, digits and the few characters in CHARACTERS."""
        for character in text:
            self.press(CHARACTERS.get(character, character.upper()))

    def close(self):
        """Lets the compositor go; the keyboard is gone."""
    def _key(self, code, down):
        raise NotImplementedError

    def _sync(self):
        """Returns once the compositor has taken every key sent."""


class Compositor:
    """One compositor process of this session, its output in <work>/<name>.log."""

    name = "compositor"
    # Whether wl-paste can read the clipboard here (it needs wlr data control).
    clipboard = False
    # Where the keyboard is once Alt+F opened the File menu and Escape, twice, closed it, as
    # AT-SPI reports it (role, name): back where it was.
    focus_after_menu = (Atspi.Role.COMBO_BOX, "Baudrate")

    def __init__(self, work):
        self.work = work
        self.log_path = os.path.join(work, f"{self.name}.log")
        self.process = None

    def start(self):
        """Starts the compositor; returns the environment a client needs (WAYLAND_DISPLAY)."""
        raise NotImplementedError

    def keyboard(self):
        raise NotImplementedError

    def launch(self, argv, env=None, seconds=30):
        """Starts `argv` and waits (at most `seconds`) for its Wayland socket; its name."""
        before = set(self._sockets())
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                argv, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                env=env if env is not None else os.environ.copy())
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            new = sorted(set(self._sockets()) - before)
            if new:
                return os.path.basename(new[0])
            if self.process.poll() is not None:
                raise Failed(f"{self.name} ended at start-up (status {self.process.returncode})")
            time.sleep(0.1)
        raise Failed(f"{self.name} made no Wayland socket within {seconds} s")

    def stop(self, seconds=10):
        """Ends the compositor: SIGTERM, then SIGKILL once `seconds` pass."""
        if self.process is None or self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(seconds)

    def tail(self, lines=30):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    @staticmethod
    def _sockets():
        runtime = os.environ["XDG_RUNTIME_DIR"]
        return [path for path in glob.glob(os.path.join(runtime, "wayland-*"))
                if not path.endswith(".lock") and os.path.exists(path)
                and os.stat(path).st_mode & 0o170000 == 0o140000]
