#!/usr/bin/python3
"""What a screen reader gets from Sorvane, read over a real AT-SPI bus.

Run by run.sh inside its own D-Bus session, with the accessibility bus, Xvfb and the program
started there. Exits 0 when every check holds; prints one line for each failure.
"""
import os
import signal
import subprocess
import sys
import time
import warnings

import gi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
gi.require_version("Atspi", "2.0")
# pylint: disable-next=wrong-import-position
from gi.repository import Atspi, GLib  # noqa: E402
# pylint: disable-next=wrong-import-position
from desktop import (FORM, Checks, application, open_device, wait_for,  # noqa: E402
                     windows_named)

# Roles by value: their names change between releases ("push button" became "button").
R = Atspi.Role

# The interface getters this uses are the ones Debian 12's libatspi has; newer ones deprecate them.
warnings.filterwarnings("ignore", category=DeprecationWarning)

checks = Checks("atspi")
check = checks.check


def find(node, predicate, depth=0):
    """The first node under `node` (itself included) that satisfies `predicate`."""
    if predicate(node):
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    return None


def labels_of(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


ROLES = {"text": R.TEXT, "combo box": R.COMBO_BOX, "push button": R.PUSH_BUTTON,
         "check box": R.CHECK_BOX, "animation": R.ANIMATION}
INTERACTIVE = set(ROLES.values()) | {R.PROGRESS_BAR}

# The form's controls in tab order: role, name, the label tied to it.
EXPECTED = [(ROLES[role], name, label) for role, name, label, _, _ in FORM]


def check_form(frame):
    form = find(frame, lambda n: n.get_role() == R.FILLER and n.get_child_count() > 40)
    check(form is not None, "the form is in the tree")
    if form is None:
        return None
    seen = [(c.get_role(), c.get_name(), (labels_of(c) or [None])[0])
            for c in children(form) if c.get_role() in INTERACTIVE]
    for row in sorted(set(seen) | set(EXPECTED), key=lambda r: (r[1] or "")):
        check(row in seen and row in EXPECTED,
              "control %r: %s" % ((row[0].value_nick,) + row[1:],
                                  "missing" if row not in seen else "unexpected"))
    names = [name for _, name, _ in seen]
    check(all(names), "every control has a name: %r" % names)
    check(len(names) == len(set(names)), "no two controls share a name")
    return form


# Keys typed from the received box (where the focus starts) while the program is busy, and what
# each field then holds: (keys, {field: text}).
TYPED_AHEAD = [
    (["Tab", "1", "9", "2", "0", "0"], {"Baudrate": "19200", "Data Bits": "8"}),
    (["Tab", "1", "1", "5", "2", "0", "0", "Tab", "7"], {"Baudrate": "115200", "Data Bits": "7"}),
]


def check_typing_ahead(form, program):
    """Keys typed right behind a Tab while the program is busy (stopped here, so that they all
    wait for it) land where they were typed: the field the Tab reached takes the focus, selects
    what it held, and the keys replace it; a Tab among them moves on, and the keys after it go
    to the next field. Run first, while the focus is where it starts."""
    window = wait_for(lambda: windows_named("Serial Port"), "the main window for the keyboard")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=30)
    box = by_name(form, R.TEXT, "Received data")

    def value(name):
        combo = by_name(form, R.COMBO_BOX, name)
        field = find(combo, lambda n: n.get_role() == R.TEXT) or combo
        # Through the interface's own functions: newer libatspi's Accessible has a get_text of
        # its own, which takes no range.
        return Atspi.Text.get_text(field, 0, Atspi.Text.get_character_count(field))

    for keys, wanted in TYPED_AHEAD:
        wait_for(lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED) or None,
                 "the focus in the received box", seconds=10)
        time.sleep(0.5)
        os.kill(program, signal.SIGSTOP)
        try:
            subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True, timeout=30)
        finally:
            os.kill(program, signal.SIGCONT)
        end = time.monotonic() + 10
        while time.monotonic() < end and any(value(n) != v for n, v in wanted.items()):
            time.sleep(0.1)
        got = {name: value(name) for name in wanted}
        check(got == wanted, "%s typed ahead: the fields hold %r, not %r"
              % (" ".join(keys), got, wanted))
        # Back to the box for the next row.
        subprocess.run(["xdotool", "key", "--delay", "100", *(["shift+Tab"] * keys.count("Tab"))],
                       check=True, timeout=30)


def check_menus(frame):
    items = []

    def collect(node):
        if node.get_role() == R.MENU_ITEM:
            items.append(node)
        for child in children(node):
            collect(child)

    collect(find(frame, lambda n: n.get_role() == R.MENU_BAR))
    for item in items:
        check("\t" not in item.get_name(), "menu item %r carries no key text" % item.get_name())
    undo = [i for i in items if i.get_name() == "Undo"]
    check(len(undo) == 1, "one Undo item")
    if undo:
        action = undo[0].get_action_iface()
        bindings = [action.get_key_binding(i) for i in range(action.get_n_actions())]
        check(any("Z" in b for b in bindings), "Undo's key binding names Ctrl+Z: %r" % bindings)


def by_name(form, role, name):
    return find(form, lambda n: n.get_role() == role and n.get_name() == name)


def press(node):
    action = node.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    action.do_action(names.index("Press") if "Press" in names else 0)


def check_new_line_announced(form, device):
    inserts, deletes = [], []

    def on_event(event):
        if event.source.get_name() != "Received data":
            return
        (inserts if event.type.endswith("insert") else deletes).append(event.any_data)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-changed:insert")
    listener.register("object:text-changed:delete")

    field = by_name(form, R.TEXT, "Device")
    field.get_editable_text_iface().set_text_contents(device["name"])
    # A field's line is all of it, read from any offset (Orca reads it from the last character).
    text = field.get_text_iface()
    lines = {text.get_text_at_offset(offset, Atspi.TextBoundaryType.LINE_START).content
             for offset in range(text.get_character_count() + 1)}
    check(lines == {device["name"]}, "the Device field's line is all of it: %r" % lines)
    press(by_name(form, R.PUSH_BUTTON, "Open Com"))
    wait_for(lambda: True if not by_name(form, R.PUSH_BUTTON, "Open Com").get_state_set()
             .contains(Atspi.StateType.ENABLED) else None, "Open Com disabled after opening")

    def pump_until(condition, seconds=10):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end and not condition():
            context.iteration(False)
            time.sleep(0.01)

    os.write(device["peer"], b"first line\r\n")
    pump_until(lambda: inserts)
    check(inserts, "the first line is announced")
    pump_until(lambda: False, 0.3)
    inserts.clear()
    deletes.clear()
    os.write(device["peer"], b"second line\r\n")
    pump_until(lambda: inserts)
    time.sleep(0.3)
    pump_until(lambda: False, 0.3)
    check(len(inserts) == 1, "one insert for the second line: %r" % inserts)
    if inserts:
        text = inserts[0].replace("\u2029", "\n")
        check(text == "second line\n", "the insert carries the new line alone: %r" % inserts[0])
    check(not deletes, "nothing deleted while the box holds little: %r" % deletes)
    listener.deregister("object:text-changed:insert")
    listener.deregister("object:text-changed:delete")


def check_message_box(app, form):
    press(by_name(form, R.PUSH_BUTTON, "Close Com"))
    wait_for(lambda: True if by_name(form, R.PUSH_BUTTON, "Open Com").get_state_set()
             .contains(Atspi.StateType.ENABLED) else None, "Open Com enabled after closing")
    by_name(form, R.TEXT, "Device").get_editable_text_iface().set_text_contents("/dev/sorvane-none")
    press(by_name(form, R.PUSH_BUTTON, "Open Com"))
    box = wait_for(lambda: find(app, lambda n: n.get_role() in (R.ALERT, R.DIALOG)
                                and n.get_state_set().contains(Atspi.StateType.SHOWING)),
                   "message box")
    texts = []

    def collect(node):
        if node.get_role() == R.LABEL:
            texts.append(node.get_name())
        for child in children(node):
            collect(child)

    collect(box)
    spoken = " ".join([box.get_name(), box.get_description()] + texts)
    check("Can not Open Com Port!" in spoken, "the message box reads its text: %r" % spoken)
    ok = find(box, lambda n: n.get_role() == R.PUSH_BUTTON)
    check(ok is not None and ok.get_name() == "OK", "the box's button is named OK")
    if ok is not None:
        press(ok)


def check_about_box(app, frame):
    about = find(frame, lambda n: n.get_role() == R.MENU_ITEM
                 and n.get_name() == "About Sorvane...")
    # A menu item acts within the call, so the reply waits for the modal box to close: give up
    # waiting for it, the box is up all the same.
    Atspi.set_timeout(1000, -1)
    try:
        press(about)
    except GLib.Error:
        pass
    Atspi.set_timeout(-1, -1)
    box = wait_for(lambda: find(app, lambda n: n.get_role() == R.DIALOG
                                and n.get_state_set().contains(Atspi.StateType.SHOWING)),
                   "about box")
    check(box.get_name() == "About Sorvane", "the about box is named: %r" % box.get_name())
    texts = [c.get_name() for c in children(box) if c.get_role() in (R.LABEL, R.IMAGE)]
    check("Sorvane Version 1.0" in texts, "the about box reads its version: %r" % texts)
    check(all(texts), "nothing in the about box is without a name: %r" % texts)
    ok = find(box, lambda n: n.get_role() == R.PUSH_BUTTON)
    press(ok)
    wait_for(lambda: True if not box.get_state_set().contains(Atspi.StateType.SHOWING)
             else None, "the about box closed")


def main():
    master, name = open_device()
    device = {"name": name, "peer": master}
    app = wait_for(lambda: application(Atspi), "Sorvane on the accessibility bus")
    frame = wait_for(lambda: find(app, lambda n: n.get_role() == R.FRAME), "main window")
    form = check_form(frame)
    if form is not None:
        check_typing_ahead(form, int(sys.argv[1]))
    check_menus(frame)
    if form is not None:
        check_new_line_announced(form, device)
        check_message_box(app, form)
    check_about_box(app, frame)
    return checks.verdict()


if __name__ == "__main__":
    sys.exit(main())
