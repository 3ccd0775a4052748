"""What the screen-reader tests (tests/atspi, tests/orca) share of a desktop session: the
form's controls as a screen reader meets them, checks that are counted, waits that always end,
and a pty playing the device. The session itself (D-Bus, the accessibility bus, the X server)
is started by desktop_session.sh beside this file."""
import contextlib
import os
import select
import subprocess
import sys
import time
import tty

# The program's words here are English: the tests start it with LANGUAGE=en, whatever the
# locale (CI's is German). A clear check box's value is the screen reader's word, not ours:
# NOT_CHECKED stands for it (check_speech.py says it in Orca's language).
NOT_CHECKED = "not checked"

# The form's controls in tab order: AT-SPI's role nick, the control's name, the label tied to it
# (None: no visible label), what a screen reader reads as its value with the port closed and the
# settings new (None: nothing), and whether the keyboard reaches it.
FORM = [
    ("text", "Received data", None, None, True),
    ("combo box", "Baudrate", "Baudrate", "9600", True),
    ("combo box", "Data Bits", "Data Bits", "8", True),
    ("combo box", "Parity", "Parity", "None", True),
    ("combo box", "Stop Bits", "Stop Bits", "1", True),
    ("text", "Device", "Device", "COM1", True),
    ("push button", "Open Com", None, None, True),
    ("combo box", "Rx Format", "Rx Format", "ASCII", True),
    ("push button", "Close Com", None, None, False),  # disabled while the port is closed
    ("check box", "RTS", None, NOT_CHECKED, True),
    ("check box", "DTR", None, NOT_CHECKED, True),
]
for _k in range(1, 8):
    FORM += [
        ("text", f"Line {_k} to send", None, None, True),
        ("push button", f"Format of line {_k}: ASCII", None, None, True),
        ("push button", f"Send line {_k}", None, None, True),
    ]
FORM += [
    ("animation", "Send progress", None, None, False),
    ("text", "Repeat count", None, "1", True),
    ("text", "Interval (ms)", "Interval", "0", True),
    ("check box", "Add CR/LF", None, NOT_CHECKED, True),
    ("animation", "Receive activity", None, None, False),
    ("push button", "Clear", None, None, True),
]
# The controls the keyboard reaches from the first, in order, as a screen reader names them (by
# the label tied to the control where there is one): (name, value or None).
TAB_ORDER = [(label or name, value) for _, name, label, value, tab_stop in FORM if tab_stop]


class Checks:
    """Checks that print each failure as it happens and are counted for the verdict."""

    def __init__(self, name):
        self.name, self.failures = name, []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL:", message, flush=True)
        return condition

    def verdict(self):
        """Prints the summary line; the exit status for it."""
        count = len(self.failures)
        print(f"{self.name}: {f'{count} checks failed' if count else 'every check holds'}")
        return 1 if count else 0


def application(atspi):
    """Sorvane's node on the accessibility bus (`atspi`: gi's Atspi module), or None."""
    desktop = atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Sorvane":
            return app
    return None


def stop_process(process, seconds=10):
    """Ends `process` (a Popen): SIGTERM, then SIGKILL once `seconds` pass without its exit.
    Its exit status, or None when it had to be killed. Never waits longer than twice `seconds`."""
    process.terminate()
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            pass  # beyond a kill's reach (stuck in the kernel): the session's end takes it
        return None


@contextlib.contextmanager
def running(argv, checks, what, seconds=10, **popen):
    """Runs `argv` (Popen's other arguments in `popen`) for the body of a with statement, then
    ends it (see stop_process()) and checks that it exited cleanly on SIGTERM within `seconds`.
    A program that ignores SIGTERM is killed and counted as a failure; nothing waits for it for
    ever (as Popen's own with statement would)."""
    # pylint: disable-next=consider-using-with # ended by stop_process(): its waits have limits
    process = subprocess.Popen(argv, **popen)
    try:
        yield process
    finally:
        status = stop_process(process, seconds)
        checks.check(status == 0, f"{what} exits cleanly on SIGTERM within {seconds} s: "
                     + (f"killed after {seconds} s" if status is None else f"status {status}"))


def wait_for(get, what, seconds=30, interval=0.1):
    """get()'s first true value; exits with a failure naming `what` once `seconds` pass."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = get()
        if value:
            return value
        time.sleep(interval)
    print(f"FAIL: {what} (waited {seconds} s)", flush=True)
    sys.exit(1)


def windows_named(name, seconds=5):
    """The X windows whose title holds `name` (xdotool's ids), none when xdotool does not answer
    within `seconds`: a wait that asks again must end even when the X server hangs."""
    try:
        return subprocess.run(["xdotool", "search", "--name", name], capture_output=True,
                              text=True, timeout=seconds, check=False).stdout.split()
    except subprocess.TimeoutExpired:
        return []


def read_until(fd, wanted, seconds):
    """What arrives at `fd` until `wanted` is among it, or until `seconds` pass."""
    got, end = b"", time.monotonic() + seconds
    while wanted not in got:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            break
        got += os.read(fd, 4096)
    return got


def open_device():
    """A pty playing the device, both ends raw: (the far end's descriptor, the device's name)."""
    master, slave = os.openpty()
    tty.setraw(slave)
    tty.setraw(master)
    return master, os.ttyname(slave)
