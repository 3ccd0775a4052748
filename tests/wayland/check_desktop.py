#!/usr/bin/python3
"""Sorvane on a Wayland desktop, driven by a keyboard on the compositor's seat.

Run by session.sh inside the session's D-Bus, with the accessibility bus up:
    check_desktop.py <sway|mutter|kwin> <sorvane binary> <work folder>
It starts the compositor headless (sway.py, mutter.py, kwin.py: each compositor's own way to
start and to take keys), the program on Qt's wayland platform there, reads the window over AT-SPI
and the clipboard with wl-paste, and ends both. Exits 0 when every check holds. Every wait here
ends: a compositor or a program that hangs fails the run, with its log.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

_here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [_here, os.path.join(_here, "..", "support")]
gi.require_version("Atspi", "2.0")
# pylint: disable-next=wrong-import-position
from gi.repository import Atspi  # noqa: E402
# pylint: disable-next=wrong-import-position
from desktop import TAB_ORDER, Checks, application, open_device, wait_for  # noqa: E402
# pylint: disable-next=wrong-import-position
import compositor  # noqa: E402
# pylint: disable-next=wrong-import-position
import kwin  # noqa: E402
# pylint: disable-next=wrong-import-position
import mutter  # noqa: E402
# pylint: disable-next=wrong-import-position
import sway  # noqa: E402

COMPOSITORS = {"sway": sway.Sway, "mutter": mutter.Mutter, "kwin": kwin.KWin}
R, S = Atspi.Role, Atspi.StateType
warnings.filterwarnings("ignore", category=DeprecationWarning)
checks = Checks(f"wayland ({sys.argv[1] if len(sys.argv) > 1 else '?'})")
check = checks.check

# Each key pressed in turn and the status bar's lock-key panes after it (Caps, Num, Scroll).
# Scroll Lock locks no modifier in the default keymap, so its pane stays blank under Wayland.
LOCK_ROWS = [
    ("CAPSLOCK", ("CAP", "", "")),
    ("CAPSLOCK", ("", "", "")),
    ("NUMLOCK", ("", "NUM", "")),
    ("CAPSLOCK", ("CAP", "NUM", "")),
    ("NUMLOCK", ("CAP", "", "")),
    ("SCROLLLOCK", ("CAP", "", "")),
    ("CAPSLOCK", ("", "", "")),
]
COPIED = "read on wayland 42"


def nodes(node):
    """`node` and everything under it, depth first."""
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def fresh(node):
    node.clear_cache()
    return node


def panes(frame):
    """The texts of the status bar's three lock-key panes, in order."""
    bar = next(n for n in nodes(frame) if n.get_role() == R.STATUS_BAR)
    return tuple(fresh(n).get_name() for n in nodes(fresh(bar)) if n.get_role() == R.LABEL)


def text_of(node):
    """A text control's whole text (None for others), the same way on every libatspi."""
    text = fresh(node).get_text_iface()
    return None if text is None else Atspi.Text.get_text(text, 0, -1)


def window_apart_from_panes(frame):
    """What a screen reader reads of every control but the lock-key panes."""
    seen = []
    for node in nodes(frame):
        if node.get_role() in (R.STATUS_BAR, R.LABEL, R.MENU_BAR, R.MENU, R.MENU_ITEM):
            continue
        seen.append((node.get_role_name(), node.get_name(), text_of(node)))
    return seen


def focused(app):
    """(role, name) of the control with the keyboard, or None. Hidden parts are passed over: Qt
    6.8 calls the current item of a combo box's closed list focused too."""
    def visit(node):
        states = fresh(node).get_state_set()
        if node.get_role() not in (R.APPLICATION, R.FILLER) and not states.contains(S.SHOWING):
            return None
        if node.get_role() != R.FILLER and states.contains(S.FOCUSED):
            return node.get_role(), node.get_name()
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            found = visit(child) if child is not None else None
            if found:
                return found
        return None
    return visit(app)


def settle(get, wanted, seconds=10):
    """get()'s value once it equals `wanted`, or its last value once `seconds` pass."""
    end = time.monotonic() + seconds
    value = get()
    while value != wanted and time.monotonic() < end:
        time.sleep(0.05)
        value = get()
    return value


def check_lock_keys(keyboard, frame):
    before = window_apart_from_panes(frame)
    check(settle(lambda: panes(frame), ("", "", "")) == ("", "", ""),
          f"no lock-key pane lit before a lock key is pressed: {panes(frame)}")
    for key, wanted in LOCK_ROWS:
        keyboard.press(key)
        got = settle(lambda: panes(frame), wanted)
        check(got == wanted, f"after {key} the panes read {got}, where {wanted} was due")
    check(window_apart_from_panes(frame) == before,
          "nothing in the window but the panes changed with the lock keys")


def tab_to(keyboard, app, wanted):
    """Presses Tab until the control named `wanted` has the keyboard; whether it did."""
    def name():
        return (focused(app) or (None, None))[1]

    trail = []
    for _ in range(len(TAB_ORDER) + 1):
        now = name()
        if now == wanted:
            return True
        trail.append(now)
        keyboard.press("TAB")
        # On once the focus has moved (or a second has passed).
        settle(lambda before=now: name() != before, True, 1)
    return check(False, f"Tab reaches {wanted} (the focus went {' > '.join(map(str, trail))})")


def check_keyboard_reaches(desktop, keyboard, app, frame):
    check(tab_to(keyboard, app, "Baudrate"), "Tab moves to the Baudrate box")
    keyboard.press("LEFTALT", "F")

    def exit_showing():
        # Looked up anew each time: a slow program (under AddressSanitizer, say) may still be
        # making the menu's items known when the first look is taken.
        items = [n for n in nodes(fresh(frame))
                 if n.get_role() == R.MENU_ITEM and fresh(n).get_name() == "Exit"]
        return any(n.get_state_set().contains(S.SHOWING) for n in items)

    check(settle(exit_showing, True), "Alt+F opens the File menu (Exit shows)")
    keyboard.press("ESC")
    check(settle(exit_showing, False) is False, "Escape closes the File menu")
    # The menu bar keeps the keyboard until a second Escape.
    keyboard.press("ESC")
    wanted = desktop.focus_after_menu
    check(settle(lambda: focused(app), wanted) == wanted,
          f"after the menu the focus is on {wanted}: {focused(app)}")


def check_copy(keyboard, app, frame):
    peer, device = open_device()
    tab_to(keyboard, app, "Device")
    keyboard.type(device)  # Tab selected the field's old name: typing replaces it
    field = next(n for n in nodes(frame) if n.get_role() == R.TEXT and n.get_name() == "Device")
    check(settle(lambda: text_of(field), device) == device,
          f"the Device field reads {device} as typed")
    tab_to(keyboard, app, "Open Com")
    keyboard.press("SPACE")
    # Open Com empties what waits at the port: the line goes out once the port is open (the
    # focus then moves to Close Com), or on a busy machine it would be thrown away.
    check(settle(lambda: (focused(app) or (None, None))[1], "Close Com") == "Close Com",
          f"Open Com opens the port (the focus on Close Com): {focused(app)}")
    box = next(n for n in nodes(frame)
               if n.get_role() == R.TEXT and n.get_name() == "Received data")
    os.write(peer, COPIED.encode())

    check(COPIED in settle(lambda: text_of(box), COPIED),
          f"the box shows what arrived: {text_of(box)!r}")
    tab_to(keyboard, app, "Received data")
    keyboard.press("LEFTCTRL", "A")
    keyboard.press("LEFTCTRL", "C")

    def clipboard():
        result = subprocess.run(["wl-paste", "--no-newline"], capture_output=True, text=True,
                                timeout=10, check=False)
        return result.stdout

    got = settle(clipboard, COPIED)
    check(got == COPIED, f"Ctrl+C put the box's text on the clipboard: {got!r}")
    os.close(peer)


def run_program(binary, work, env):
    # The names and menus read here are the English ones, whatever language runs the tests.
    with open(os.path.join(work, "sorvane.log"), "wb") as log:
        return subprocess.Popen(  # pylint: disable=consider-using-with
            [binary], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
            env=dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                     LANGUAGE="en", **env))


def check_window(desktop, program):
    app = wait_for(lambda: application(Atspi), "Sorvane on the accessibility bus")
    frame = wait_for(lambda: next((n for n in nodes(app) if n.get_role() == R.FRAME), None),
                     "main window")
    keyboard = desktop.keyboard()
    try:
        wait_for(lambda: focused(app) == (R.TEXT, "Received data"),
                 "the window has the keyboard, in the received-data box")
        check_lock_keys(keyboard, frame)
        check_keyboard_reaches(desktop, keyboard, app, frame)
        if desktop.clipboard:
            check_copy(keyboard, app, frame)
        else:
            print(f"Ctrl+C to the clipboard: read back under sway only ({desktop.name} offers "
                  "wl-paste no data control)")
    finally:
        keyboard.close()
    program.terminate()
    try:
        check(program.wait(10) == 0, f"the program exits cleanly on SIGTERM ({program.returncode})")
    except subprocess.TimeoutExpired:
        check(False, "the program exits within 10 s of SIGTERM")


def main():
    name, binary, work = sys.argv[1:4]
    desktop = COMPOSITORS[name](work)
    program = None
    started = time.monotonic()
    try:
        os.environ.update(desktop.start())
        program = run_program(binary, work, {})
        check_window(desktop, program)
    except compositor.Missing as error:
        if os.environ.get("CI") != "true":
            print(f"SKIP: {error}")
            return 77
        check(False, f"{error}, where CI has every test package")
    except (compositor.Failed, RuntimeError, OSError) as error:
        check(False, f"{type(error).__name__}: {error}")
    except SystemExit:  # a wait that ran out, already reported
        checks.failures.append("a wait ran out")
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait(10)
        desktop.stop()
    verdict = checks.verdict()
    if verdict and os.path.exists(os.path.join(work, "sorvane.log")):
        with open(os.path.join(work, "sorvane.log"), encoding="utf-8", errors="replace") as log:
            print("--- program output ---\n" + log.read())
        print(f"--- {name} (last lines) ---\n{desktop.tail()}")
    print(f"{name}: {time.monotonic() - started:.0f} s")
    return verdict


if __name__ == "__main__":
    sys.exit(main())
