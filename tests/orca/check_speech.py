#!/usr/bin/python3
"""What Orca says while a user works Sorvane with the keyboard.

Run by run.sh, with Xvfb, the accessibility bus and Orca started there. Starts the program on a
fresh settings home, plays the device on a pty, presses keys with xdotool and reads each
utterance from Orca's debug log ("SPEECH OUTPUT: '...'"). Prints one line per failure and what
was said at each step; exits 0 when every check holds.

Usage: check_speech.py --language en|de <sorvane binary> <run folder>. The language's table
(LANGUAGES) holds the program's words in it, and how the program and Orca are started.
"""
import argparse
import gettext
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
# pylint: disable-next=wrong-import-position
from desktop import (NOT_CHECKED, TAB_ORDER, Checks, open_device,  # noqa: E402
                     read_until, running, stop_process, wait_for, windows_named)

checks = Checks("orca")
check = checks.check

# The program's words in each language, as it says them: literal rows, copied by hand from its
# catalogue (res/translations/sorvane_<language>.ts), never computed from it. "tab order": the
# controls the keyboard reaches, as in desktop.py's TAB_ORDER (NOT_CHECKED is Orca's word, said
# in Orca's language); "window": a part of the main window's title. "environment": what the
# program and Orca are started with (None: the variable removed); "orca": the language Orca
# speaks (None: its own English); "voice": the speech-dispatcher module and the language its
# voice is set to (run.sh chooses them; None: the dummy module, not checked).
ENGLISH = {
    "program": {"LANGUAGE": "en", "LC_ALL": None, "LC_MESSAGES": None},
    "orca environment": {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "LANGUAGE": None},
    "orca": None,
    "voice": None,
    "tab order": TAB_ORDER,
    "window": "Serial Port",
    "received data": "Received data",
    "device": "Device",
    "open com": "Open Com",
    "close com": "Close Com",
    "rx format": "Rx Format",
    "line 1": "Line 1 to send",
    "send line 1": "Send line 1",
    "is open": "{} is open.",
    "is closed": "{} is closed.",
    "sent once": "Send run ended: sent 1 time.",
    "flood": "More arrived than can be read. The last of it: ",
    "heading": "[ Received Data ]",
}
GERMAN_LOCALE = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": None, "LC_MESSAGES": None}
GERMAN = {
    "program": GERMAN_LOCALE,
    "orca environment": GERMAN_LOCALE,
    "orca": "de",
    "voice": ("espeak-ng", "de"),
    "tab order": [
        ("Empfangene Daten", None),
        ("Baudrate", "9600"),
        ("Datenbits", "8"),
        ("Parität", "Keine"),
        ("Stoppbits", "1"),
        ("Gerät", "COM1"),
        ("COM öffnen", None),
        ("Rx-Format", "ASCII"),
        ("RTS", NOT_CHECKED),
        ("DTR", NOT_CHECKED),
    ] + [row for k in range(1, 8) for row in [
        (f"Sendezeile {k}", None),
        (f"Format von Zeile {k}: ASCII", None),
        (f"Senden, Zeile {k}", None),
    ]] + [
        ("Anzahl der Wiederholungen", "1"),
        ("Abstand", "0"),
        ("Mit CR/LF", NOT_CHECKED),
        ("Löschen", None),
    ],
    "window": "serielle Schnittstelle",
    "received data": "Empfangene Daten",
    "device": "Gerät",
    "open com": "COM öffnen",
    "close com": "COM schließen",
    "rx format": "Rx-Format",
    "line 1": "Sendezeile 1",
    "send line 1": "Senden, Zeile 1",
    "is open": "{} ist geöffnet.",
    "is closed": "{} ist geschlossen.",
    "sent once": "Sendelauf beendet: 1-mal gesendet.",
    "flood": "Es ist mehr angekommen, als gelesen werden kann. Zuletzt empfangen: ",
    "heading": "[ Empfangene Daten ]",
}
LANGUAGES = {"en": ENGLISH, "de": GERMAN}


class OrcaWords:
    """Orca's own words (its text, not ours) in the language it speaks, from its catalogue."""

    def __init__(self, language):
        if language is None:
            catalogue = gettext.NullTranslations()
        else:
            prefix = os.path.dirname(os.path.dirname(shutil.which("orca")))
            # No fallback: without its catalogue Orca speaks English, and the run must fail.
            catalogue = gettext.translation("orca", os.path.join(prefix, "share", "locale"),
                                            languages=[language])
        self.started = catalogue.gettext("Screen reader on.")
        self.not_checked = catalogue.pgettext("checkbox", "not checked")
        self.selected = catalogue.pgettext("text", "selected")
        percent = catalogue.ngettext("%d percent.", "%d percent.", 2).rstrip(".")
        self.percent = re.compile(re.escape(percent).replace("%d", r"\d+") + r"\.?")


words = ENGLISH
orca_words = OrcaWords(None)


def environment(changes, **more):
    """os.environ with `changes` made (a None removes the variable) and `more` added.

    Every LC_ variable the row does not name is removed: the caller's categories are not the
    row's. One comes even where the caller set none: started with no locale at all (a `su -`
    login has no LANG), Python sets LC_CTYPE=C.UTF-8 for itself and every child, and Orca,
    reading its voice's language from that category, would speak German words in a 'C' voice.
    """
    env = {name: value for name, value in dict(os.environ, **more).items()
           if not name.startswith("LC_")}
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


# Orca's debug log is a run of entries, each opening with its time ("16:10:17.343657 - "); an
# utterance's entry is "SPEECH OUTPUT: '<text>'", the text over one line or more, then the voice
# it is said in, written as Python writes a dict or a list ("{'established': False}" on Orca 43,
# the whole voice, dicts within, on Orca 48). Within such a voice a quote is followed by a colon,
# a comma or a closing bracket, never by an opening one: the text ends at the quote that is.
ENTRY_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?[\[{].*)?\s*", re.S)


def utterances(log):
    """Each whole utterance in `log`, in order; an entry still being written waits for the next
    one to begin."""
    starts = [m.start() for m in ENTRY_START.finditer(log)]
    found = []
    for begin, end in zip(starts, starts[1:]):
        m = UTTERANCE.fullmatch(log, ENTRY_START.match(log, begin).end(), end)
        if m:
            found.append(m[1].replace("\n", " "))
    return found


class Speech:
    """Orca's utterances, read from its debug log as it grows."""

    def __init__(self):
        self.path, self.offset = None, 0

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                return log.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""

    def mark(self):
        """Forgets what was said so far."""
        text = self._read()
        # Keep a partly written entry for the next read.
        last = text.rfind("\n")
        self.offset += len(text[:last + 1].encode("utf-8")) if last >= 0 else 0

    def said(self):
        return utterances(self._read())

    def all(self):
        offset, self.offset = self.offset, 0
        try:
            return self.said()
        finally:
            self.offset = offset

    def wait_quiet(self, until=None, seconds=8.0, quiet=1.2):
        """What was said since the mark, once Orca has been quiet for `quiet` seconds (or once
        `until` holds for it), giving up after `seconds`."""
        end = time.monotonic() + seconds
        last, changed = None, time.monotonic()
        while time.monotonic() < end:
            now = self.said()
            if until is not None and until(now):
                time.sleep(0.3)
                return self.said()
            if now != last:
                last, changed = now, time.monotonic()
            elif now and until is None and time.monotonic() - changed >= quiet:
                return now
            time.sleep(0.1)
        return self.said()


speech = Speech()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=60)


def step(title, keys=(), until=None, seconds=8.0, typed=None):
    """Presses `keys` (or types `typed`) and returns what Orca said about it: once `until` holds
    for what was said, or once Orca has been quiet."""
    speech.mark()
    if typed is not None:
        xdotool("type", "--delay", "60", typed)
    for key in keys:
        xdotool("key", "--delay", "100", key)
    said = speech.wait_quiet(until=until, seconds=seconds)
    print("%-28s %s" % (title + ":", " | ".join(said)))
    return said


def control(name, value=None):
    """A condition on what was said: the control's name opens an utterance (its role word may
    follow; Orca changes those between releases), and its value, where it has one, is said
    whole: at the end of that utterance ("RTS check box not checked."), or as an utterance of
    its own after it ("9600.", "COM1 selected.")."""
    opens = re.compile(re.escape(name) + r"(?=[ .]|$)")
    ends = re.compile(r".*\b" + re.escape(value or "") + r"\.?")
    whole = re.compile(re.escape(value or "") + r"( " + re.escape(orca_words.selected)
                       + r")?\.?")

    def holds(said):
        for i, utterance in enumerate(said):
            if not opens.match(utterance):
                continue
            if value is None or ends.fullmatch(utterance) or any(
                    whole.fullmatch(later) for later in said[i + 1:]):
                return True
        return False
    return holds


def sentence(text):
    """A condition on what was said: one utterance is `text` itself (Orca may end it with a
    full stop, or leave a trailing space)."""
    pattern = re.compile(re.escape(text.rstrip(".")) + r"\.?\s*")
    return lambda said: any(pattern.fullmatch(u) for u in said)


def expect(title, keys=(), condition=None, what="", typed=None, seconds=8.0):
    """Presses `keys` and checks that what Orca said meets `condition` (`what` describes it)."""
    said = step(title, keys, until=condition, seconds=seconds, typed=typed)
    check(condition(said), "%s: Orca said %r, not %s" % (title, said, what))
    return said


def expect_control(title, keys, name, value=None):
    if value == NOT_CHECKED:
        value = orca_words.not_checked
    return expect(title, keys, control(name, value),
                  repr(name) + (" and its value %r" % value if value else ""))


def expect_sentence(title, keys, text):
    return expect(title, keys, sentence(text), repr(text))


def start_orca(work):
    """Orca, its debug log copied to orca.log as it is written. Orca writes the log through a
    buffer, so a file would show an utterance only once more lines follow; given a terminal
    for its log, Python writes each line as it ends."""
    master, slave = os.openpty()
    tty.setraw(slave)

    def copy():
        with open(speech.path, "ab", buffering=0) as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)

    threading.Thread(target=copy, daemon=True).start()
    # Orca speaks its locale's language, and picks its voice's language from it. Never
    # "--replace": that kills every Orca of the user Orca can see (run.sh gives it a process
    # table of this run's alone; where another Orca shows all the same, this one refuses).
    with open(os.path.join(work, "orca.out"), "wb") as out:
        # pylint: disable-next=consider-using-with # runs on after this returns; main() stops it
        orca = subprocess.Popen(["orca", "--debug-file=" + os.ttyname(slave)],
                                stdout=out, stderr=subprocess.STDOUT,
                                env=environment(words["orca environment"]))
    return orca, slave


def main():
    global words, orca_words  # pylint: disable=global-statement # set once, for the whole run
    parser = argparse.ArgumentParser()
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="en")
    parser.add_argument("binary")
    parser.add_argument("work")
    args = parser.parse_args()
    binary, work = args.binary, args.work
    words = LANGUAGES[args.language]
    orca_words = OrcaWords(words["orca"])
    print(f"language: {args.language}; Orca starts with {orca_words.started!r}")
    speech.path = os.path.join(work, "orca.log")
    master, device = open_device()

    orca, _log_terminal = start_orca(work)
    try:
        run(binary, work, master, device)
    finally:
        stop_process(orca, 5)
    check_voice()
    return checks.verdict()


def run(binary, work, master, device):
    wait_for(lambda: sentence(orca_words.started)(speech.said()), "Orca started")
    # The program in the table's language: the words checked here are in it.
    env = environment(words["program"], XDG_CONFIG_HOME=os.path.join(work, "sorvane-config"))
    with open(os.path.join(work, "sorvane.log"), "wb") as out, \
            running([binary], checks, "the program", env=env, stdout=out,
                    stderr=subprocess.STDOUT):
        window = wait_for(lambda: windows_named(words["window"]), "the main window")[0]
        speech.mark()
        xdotool("windowfocus", "--sync", window)
        said = speech.wait_quiet(until=control(words["received data"]))
        print("%-28s %s" % ("window:", " | ".join(said)))
        check(control(words["received data"])(said), "the first control is said: %r" % said)
        scenario(master, device)
        everything = speech.all()
        check(not any(orca_words.percent.fullmatch(u) for u in everything),
              "no bare percentages: %r" % [u for u in everything if orca_words.percent.search(u)])
        check(not any(words["heading"] in u for u in everything),
              "the received box is never called by its bracketed heading")
    check_reader_found(os.path.join(work, "sorvane.log"))


def ended(pid):
    """Whether the process `pid` (not a child of ours) has ended: gone, or a zombie."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError):
        return True


def check_voice():
    """Orca's voice spoke the table's language: every setting speech-dispatcher sent to its
    module (its log, which run.sh turns up) names that module and that language. Read once
    speech-dispatcher has ended (Orca's client started it, in this run's own runtime folder): it
    writes its log through a buffer."""
    if words["voice"] is None:
        return
    module, language = words["voice"]
    speechd = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher")
    try:
        with open(os.path.join(speechd, "pid", "speech-dispatcher.pid"), encoding="ascii") as pid:
            speechd_pid = int(pid.read())
        os.kill(speechd_pid, signal.SIGTERM)
        wait_for(lambda: ended(speechd_pid), "speech-dispatcher ended", seconds=10)
    except (FileNotFoundError, ProcessLookupError, ValueError):
        pass  # not running: its log is whole
    path = os.path.join(speechd, "log", "speech-dispatcher.log")
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        text = ""
    modules = sorted(set(re.findall(r"Desired output module is (\S+)", text)))
    languages = sorted(set(re.findall(r"^language=(\S+)$", text, re.M)))
    print("%-28s module %s, language %s" % ("voice:", ", ".join(modules), ", ".join(languages)))
    check(modules == [module], f"the speech went to {module} alone: {modules}")
    check(languages and all(re.fullmatch(re.escape(language) + r"(-\w+)?", found)
                            for found in languages),
          f"the voice's language is {language}: {languages}")


def check_reader_found(log):
    """The program found the Orca that listens, of the release it is: what it logs of the screen
    reader (run.sh turns that on) names Orca and the release `orca --version` says."""
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=60,
                             check=False).stdout.strip()
    with open(log, encoding="utf-8", errors="replace") as lines:
        found = re.findall(r"screen reader: (.*)", lines.read())
    print("%-28s %s (orca --version: %s)" % ("screen reader found:", " | ".join(found), version))
    # "43.1" from Orca 43, "Orca version 48.7" from Orca 48: the release is the first number.
    number = re.search(r"\d+", version)
    release = number.group(0) if number else version
    check(found and found[-1].startswith("Orca %s," % release),
          "the program found Orca %s: %r" % (release, found))


def received(master, data, text, title):
    """Writes `data` at the far end and checks that `text` is said once, alone."""
    speech.mark()
    os.write(master, data)
    said = speech.wait_quiet(until=sentence(text), seconds=8)
    time.sleep(1.5)  # a second reading would come now
    said = speech.said()
    print("%-28s %s" % (title + ":", " | ".join(said)))
    check(sum(sentence(text)([u]) for u in said) == 1,
          "%s: %r said once: %r" % (title, text, said))


def scenario(master, device):
    # Every control says its name on Tab and on Shift+Tab, starting where the focus starts.
    # (What Orca says for each: its name, and a field's value whole, with the port closed and
    # the settings new.)
    tab_order = words["tab order"]
    for name, value in tab_order[1:] + tab_order[:1]:
        expect_control("Tab to " + name, ["Tab"], name, value)
    for name, value in reversed(tab_order):
        expect_control("Shift+Tab to " + name, ["shift+Tab"], name, value)

    # The device's name typed, the port opened: the focus goes to Close Com, and the port's
    # state is said.
    expect_control("Tab to Device", ["Tab"] * 5, words["device"])
    step("type the device", ["ctrl+a"], typed=device)
    expect_control("Tab to Open Com", ["Tab"], words["open com"])
    said = expect_sentence("Open Com", ["space"], words["is open"].format(device))
    check(control(words["close com"])(said), "the focus goes to Close Com: %r" % said)

    # A line that arrives is said once, with the focus elsewhere and in the box.
    received(master, b"hello world\r\n", "hello world", "a line arrives")
    expect_control("Shift+Tab to the box", ["shift+Tab"] * 2, words["received data"])
    # Who says it here depends on the Orca: 43 reads it itself after Tab and leaves it to
    # Sorvane after Up, 48 the other way round. Once, either way.
    received(master, b"in the box\r\n", "in the box", "a line arrives in the box")
    step("Up in the box", ["Up"])
    received(master, b"after a key\r\n", "after a key", "a line after a key in the box")

    # What arrives while the focus is elsewhere is the program's to say (in the box, Orca 48
    # reads insertions itself after Up, a flood whole).
    expect_control("Tab to Rx Format", ["Tab"], words["rx format"])

    # A flood is cut to its tail: a few utterances, the last line among them.
    speech.mark()
    os.write(master, b"".join(b"flood line %04d\r\n" % i for i in range(400)))
    cut = re.compile(re.escape(words["flood"]) + r"(flood line \d{4}\s+)*flood line 0399\.?\s*")
    said = speech.wait_quiet(until=lambda said: any(cut.fullmatch(u) for u in said), seconds=20)
    time.sleep(2)
    said = speech.said()
    print("%-28s %s" % ("a flood arrives:", " | ".join(u[:60] for u in said)))
    flood = [u for u in said if "flood line" in u]
    check(len(flood) <= 4, "a flood is a few utterances: %d" % len(flood))
    check(any(cut.fullmatch(u) for u in flood),
          "that a flood was cut is said, then its last lines: %r" % flood)

    # A modem answers every command with the same line: with the box full of it, each one more
    # is said once. Thirteen of them: the box drops 50 bytes (twelve and a half lines) at a time,
    # so at least one of them arrives when the box drops its head.
    speech.mark()
    os.write(master, b"OK\r\n" * 300)
    # The fill is read as a flood, maybe in two parts: the second waits while the first is
    # taken to be said (60 ms a character, some 15 s).
    said = speech.wait_quiet(seconds=60, quiet=18)
    print("%-28s %s" % ("a box full of OK:", " | ".join(u[:60] for u in said)))
    for number in range(1, 14):
        received(master, b"OK\r\n", "OK", "OK %d in a full box" % number)

    # Rx Format: a letter typed and deleted leaves ASCII, and ASCII is what the box shows.
    step("type into Rx Format", ["End", "x", "BackSpace"])
    expect_control("Tab to Close Com", ["Tab"], words["close com"])
    expect_control("Shift+Tab to Rx Format", ["shift+Tab"], words["rx format"], "ASCII")
    received(master, b"AB\r\n", "AB", "ASCII arrives as ASCII")

    # A send run: its end is said.
    expect_control("Tab to line 1", ["Tab"] * 2, words["line 1"])
    step("type a line", [], typed="ping")
    expect_control("Tab to Send line 1", ["Tab"] * 2, words["send line 1"])
    expect_sentence("Send line 1", ["space"], words["sent once"])
    sent = read_until(master, b"ping", 5)
    check(b"ping" in sent, "the far end got the line: %r" % sent)

    # Close Com: the focus goes back to Open Com, and the port's state is said.
    expect_control("Shift+Tab to Close Com", ["shift+Tab"] * 3, words["close com"])
    said = expect_sentence("Close Com", ["space"], words["is closed"].format(device))
    check(control(words["open com"])(said), "the focus goes to Open Com: %r" % said)


if __name__ == "__main__":
    sys.exit(main())
