"""A Wayland client in a few lines: the wire format over the compositor's socket, spoken directly
so that the test keyboards need nothing beyond Python. Enough for binding globals and sending
requests; events come back only as (object, opcode, body) for the caller to read."""
import os
import socket
import struct


def uint(value):
    return struct.pack("=I", value)


def string(text):
    data = text.encode() + b"\0"
    return uint(len(data)) + data + b"\0" * (-len(data) % 4)


class Connection:
    """One connection to the compositor named by WAYLAND_DISPLAY, with the registry's globals."""

    def __init__(self, timeout=10):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"],
                            os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        # Every read from the compositor ends within `timeout`: a silent compositor fails the run.
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        self.pending, self.last_id = b"", 1
        self.registry = self.new_id()
        self.send(1, 1, uint(self.registry))  # wl_display.get_registry
        self.globals = {}
        for obj, opcode, body in self.roundtrip():
            if obj == self.registry and opcode == 0:  # wl_registry.global
                name = struct.unpack_from("=I", body)[0]
                length = struct.unpack_from("=I", body, 4)[0]
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                self.globals.setdefault(interface, (name, version))

    def require(self, *interfaces):
        missing = set(interfaces) - self.globals.keys()
        if missing:
            raise RuntimeError(f"the compositor offers no {', '.join(sorted(missing))}")

    def bind(self, interface, version):
        """A new object for the global `interface`, at `version` or the compositor's, if lower."""
        name, offered = self.globals[interface]
        new = self.new_id()
        self.send(self.registry, 0,
                  uint(name) + string(interface) + uint(min(version, offered)) + uint(new))
        return new

    def version(self, interface):
        return self.globals[interface][1]

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, obj, opcode, body=b"", fds=()):
        message = uint(obj) + uint((8 + len(body)) << 16 | opcode) + body
        if fds:
            socket.send_fds(self.sock, [message], list(fds))
        else:
            self.sock.sendall(message)

    def roundtrip(self):
        """Yields every event until the compositor has handled all sent so far."""
        callback = self.new_id()
        self.send(1, 0, uint(callback))  # wl_display.sync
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

    def close(self):
        self.sock.close()

    def _receive(self):
        # Descriptors the compositor sends (the seat's keymap) are closed at once.
        data, fds, _, _ = socket.recv_fds(self.sock, 65536, 16)
        for fd in fds:
            os.close(fd)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        self.pending += data
