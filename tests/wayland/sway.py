"""sway, headless, and a keyboard on its seat through the virtual-keyboard protocol.

sway starts on its headless backend with outputs drawn in memory (pixman), no input devices but
the test's own keyboard and no X server (not even XWayland). It refuses to run as root.

The keyboard speaks zwp_virtual_keyboard_v1 over the wire (wire.py). sway applies no keymap to a
virtual keyboard's keys: the keyboard tells it its modifiers itself (wtype, which tells none,
never locks Caps Lock under sway). So this one keeps an xkbcommon state over the full keymap of
the system's default layout, which it also uploads, and sends the modifiers after every key:
Caps Lock and Num Lock lock and light their indicators as on a real keyboard.
"""
import ctypes
import os

import compositor
import wire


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
            raise compositor.Failed(
                "xkbcommon made no keymap from the default names (is xkb-data in?)")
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


class VirtualKeyboard(compositor.Keyboard):
    """One virtual keyboard on the compositor's first seat, until close()."""

    def __init__(self):
        self.wire = wire.Connection()
        self.wire.require("wl_seat", "zwp_virtual_keyboard_manager_v1")
        seat = self.wire.bind("wl_seat", 1)
        manager = self.wire.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.keyboard = self.wire.new_id()
        # create_virtual_keyboard(seat, id)
        self.wire.send(manager, 0, wire.uint(seat) + wire.uint(self.keyboard))
        self.xkb = Xkb()
        keymap = self.xkb.text()
        fd = os.memfd_create("keymap", os.MFD_CLOEXEC)
        try:
            os.write(fd, keymap)
            # keymap(format xkb_v1, fd, size)
            self.wire.send(self.keyboard, 0, wire.uint(1) + wire.uint(len(keymap)), fds=[fd])
        finally:
            os.close(fd)
        self._sync()
        self.time = 0

    def close(self):
        self.wire.send(self.keyboard, 3)  # destroy
        self._sync()
        self.wire.close()

    def _key(self, code, down):
        # Each key is followed by the modifiers as the keymap makes them.
        self.time += 10
        self.wire.send(self.keyboard, 1,
                       wire.uint(self.time) + wire.uint(code) + wire.uint(int(down)))
        self.wire.send(self.keyboard, 2,
                       b"".join(wire.uint(m) for m in self.xkb.key(code, down)))

    def _sync(self):
        list(self.wire.roundtrip())


class Sway(compositor.Compositor):
    name = "sway"
    clipboard = True  # sway offers wlr data control, which wl-paste reads

    def start(self):
        config = os.path.join(self.work, "sway.config")
        with open(config, "w", encoding="utf-8") as out:
            out.write("output HEADLESS-1 resolution 1280x1024\nxwayland disable\n")
        env = dict(os.environ, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                   WLR_LIBINPUT_NO_DEVICES="1")
        return {"WAYLAND_DISPLAY": self.launch(["sway", "--config", config, "--verbose"], env)}

    def keyboard(self):
        return VirtualKeyboard()
