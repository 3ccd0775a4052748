"""A keyboard for a Wayland compositor's seat, as the compositor sees a real one.

It speaks Wayland's wire format over the compositor's socket itself (a few messages of the
virtual-keyboard protocol, zwp_virtual_keyboard_v1, which sway offers), so nothing beyond Python
is needed. The compositor applies no keymap to a virtual keyboard's keys: the keyboard tells it its
modifiers itself (wtype, which tells none, never locks Caps Lock under sway). So this one keeps an
xkbcommon state over the full keymap of the system's default layout, which it also uploads, and
sends the modifiers after every key: Caps Lock and Num Lock lock and light their indicators as on
a real keyboard.
"""
import ctypes
import os
import socket
import struct

# evdev key codes (linux/input-event-codes.h), which the protocol speaks.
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


def _uint(value):
    return struct.pack("=I", value)


def _string(text):
    data = text.encode() + b"\0"
    return _uint(len(data)) + data + b"\0" * (-len(data) % 4)


class Xkb:
    """The default keymap (the environment's XKB_DEFAULT_*, else us) compiled by xkbcommon, and
    a state that follows the keys pressed on it, as a keyboard's driver keeps one."""

    def __init__(self):
        lib = self.lib = ctypes.CDLL("libxkbcommon.so.0")
        pointer, integer = ctypes.c_void_p, ctypes.c_int
        for name, result, arguments in (
                ("xkb_context_new", pointer, [integer]),
                ("xkb_keymap_new_from_names", pointer, [pointer, pointer, integer]),
                ("xkb_keymap_get_as_string", pointer, [pointer, integer]),
                ("xkb_state_new", pointer, [pointer]),
                ("xkb_state_update_key", integer, [pointer, ctypes.c_uint32, integer]),
                ("xkb_state_serialize_mods", ctypes.c_uint32, [pointer, integer]),
                ("xkb_state_serialize_layout", ctypes.c_uint32, [pointer, integer])):
            getattr(lib, name).restype = result
            getattr(lib, name).argtypes = arguments
        self.context = lib.xkb_context_new(0)
        self.keymap = lib.xkb_keymap_new_from_names(self.context, None, 0) if self.context else 0
        if not self.keymap:
            raise RuntimeError("xkbcommon made no keymap from the default names (is xkb-data in?)")
        self.state = lib.xkb_state_new(self.keymap)

    def text(self):
        """The keymap as the protocol sends it: its text, ended by a NUL."""
        libc = ctypes.CDLL(None)
        libc.free.argtypes = [ctypes.c_void_p]
        text = self.lib.xkb_keymap_get_as_string(self.keymap, 1)  # XKB_KEYMAP_FORMAT_TEXT_V1
        try:
            return ctypes.string_at(text) + b"\0"
        finally:
            libc.free(text)

    def key(self, code, down):
        """The modifiers (depressed, latched, locked, group) once the key went down or up."""
        self.lib.xkb_state_update_key(self.state, code + 8, 1 if down else 0)
        mods = [self.lib.xkb_state_serialize_mods(self.state, kind) for kind in (1, 2, 4)]
        return mods + [self.lib.xkb_state_serialize_layout(self.state, 0x80)]


class Keyboard:
    """One virtual keyboard on the compositor's first seat, for as long as the object lives."""

    def __init__(self, timeout=10):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"],
                            os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        self.pending, self.last_id, self.time = b"", 1, 0
        registry = self._new_id()
        self._send(1, 1, _uint(registry))  # wl_display.get_registry
        globals_ = {}
        for obj, opcode, body in self._roundtrip():
            if obj == registry and opcode == 0:  # wl_registry.global
                name = struct.unpack_from("=I", body)[0]
                length = struct.unpack_from("=I", body, 4)[0]
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                globals_.setdefault(interface, (name, version))
        missing = {"wl_seat", "zwp_virtual_keyboard_manager_v1"} - globals_.keys()
        if missing:
            raise RuntimeError(f"the compositor offers no {', '.join(sorted(missing))}")
        seat = self._bind(registry, "wl_seat", globals_["wl_seat"][0], 1)
        manager = self._bind(registry, "zwp_virtual_keyboard_manager_v1",
                             globals_["zwp_virtual_keyboard_manager_v1"][0], 1)
        self.keyboard = self._new_id()
        self._send(manager, 0, _uint(seat) + _uint(self.keyboard))  # create_virtual_keyboard
        self.xkb = Xkb()
        keymap = self.xkb.text()
        fd = os.memfd_create("keymap", os.MFD_CLOEXEC)
        try:
            os.write(fd, keymap)
            # keymap(format xkb_v1, fd, size)
            self._send(self.keyboard, 0, _uint(1) + _uint(len(keymap)), fds=[fd])
        finally:
            os.close(fd)
        list(self._roundtrip())

    def close(self):
        self._send(self.keyboard, 3)  # destroy
        list(self._roundtrip())
        self.sock.close()

    def press(self, *keys):
        """Presses the keys in order, then lets them go in reverse (a chord, or one key)."""
        for key in keys:
            self._key(KEYS[key], True)
        for key in reversed(keys):
            self._key(KEYS[key], False)
        list(self._roundtrip())

    def type(self, text):
        """Types lower-case letters, digits and the few characters in CHARACTERS."""
        for character in text:
            self.press(CHARACTERS.get(character, character.upper()))

    def _key(self, code, down):
        # The compositor leaves a virtual keyboard's modifiers to it: each key is followed by
        # the modifiers as the keymap makes them.
        self.time += 10
        self._send(self.keyboard, 1, _uint(self.time) + _uint(code) + _uint(int(down)))
        self._send(self.keyboard, 2, b"".join(_uint(m) for m in self.xkb.key(code, down)))

    def _new_id(self):
        self.last_id += 1
        return self.last_id

    def _bind(self, registry, interface, name, version):
        new = self._new_id()
        self._send(registry, 0, _uint(name) + _string(interface) + _uint(version) + _uint(new))
        return new

    def _send(self, obj, opcode, body=b"", fds=()):
        message = _uint(obj) + _uint((8 + len(body)) << 16 | opcode) + body
        if fds:
            socket.send_fds(self.sock, [message], list(fds))
        else:
            self.sock.sendall(message)

    def _roundtrip(self):
        """Yields every event until the compositor has handled all sent so far."""
        callback = self._new_id()
        self._send(1, 0, _uint(callback))  # wl_display.sync
        while True:
            while len(self.pending) < 8:
                self._receive()
            obj, size_opcode = struct.unpack_from("=II", self.pending)
            size = size_opcode >> 16
            while len(self.pending) < size:
                self._receive()
            body, self.pending = self.pending[8:size], self.pending[size:]
            opcode = size_opcode & 0xFFFF
            if obj == 1 and opcode == 0:  # wl_display.error
                length = struct.unpack_from("=I", body, 8)[0]
                raise RuntimeError("the compositor refused: " + body[12:12 + length - 1].decode())
            if obj == callback and opcode == 0:  # wl_callback.done
                return
            yield obj, opcode, body

    def _receive(self):
        # Descriptors the compositor sends (the seat's keymap) are closed at once.
        data, fds, _, _ = socket.recv_fds(self.sock, 65536, 16)
        for fd in fds:
            os.close(fd)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        self.pending += data
