"""The far end of a port, the same for every port whatever carries its bytes: it records what
arrives and echoes it; after a line "FLOOD" it sends numbered lines instead (each request from
line 0) until the line is unplugged. It unplugs and plugs back its line when the test asks, by
a request file ("unplug" or "plug") that goes once done.

A line is what carries the bytes: plug() connects it and gives a non-blocking descriptor (None
when it cannot), unplug(fd) takes it away as a user pulling the cable would. serve() is the one
loop around both; it never blocks on a write, so an unplug is never held up behind one."""
import os
import pathlib
import select
import socket
import time

FLOOD_LINE = pathlib.Path(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                          "flood_line.txt").read_bytes().strip()
FLOOD_BATCH = 8  # lines made at a time


def flood_lines(first, count):
    return b"".join(b"%08d %s\r\n" % (first + i, FLOOD_LINE) for i in range(count))


class FarEnd:
    """What the far end does with the bytes of its line."""

    def __init__(self, record):
        self.record = record  # a binary file, unbuffered
        self.flooding, self.number = False, 0
        self.out, self.recent = b"", b""

    def arrived(self, data):
        self.record.write(data)
        if self.flooding:
            return
        self.recent = (self.recent + data)[-16:]
        if b"FLOOD\r\n" in self.recent:
            self.flooding, self.number, self.recent = True, 0, b""
            return
        self.out += data

    def to_send(self):
        if self.flooding and not self.out:
            self.out = flood_lines(self.number, FLOOD_BATCH)
            self.number += FLOOD_BATCH
        return self.out

    def sent(self, count):
        self.out = self.out[count:]

    def unplugged(self):
        self.flooding, self.out = False, b""


def take_request(path):
    """The request waiting in `path`, or None; taken, the file goes."""
    try:
        what = pathlib.Path(path).read_text(encoding="utf-8").strip()
    except FileNotFoundError:
        return None
    os.remove(path)
    return what


def serve(far_end, line, request=None, running=lambda: True, say=print):
    """Plays `far_end` on `line` while running(); answers the requests in `request`."""
    fd = line.plug()
    while running():
        what = take_request(request) if request else None
        if what == "unplug":
            far_end.unplugged()
            if fd is not None:
                line.unplug(fd)
                fd = None
        elif what == "plug" and fd is None:
            fd = line.plug()
        if what:
            say(what if what in ("unplug", "plug") else f"unknown request {what!r}")
        if fd is None:
            time.sleep(0.05)
            continue
        out = far_end.to_send()
        readable, writable, _ = select.select([fd], [fd] if out else [], [], 0.05)
        try:
            if readable:
                data = os.read(fd, 65536)
                if not data:
                    raise EOFError
                far_end.arrived(data)
            if writable:
                far_end.sent(os.write(fd, out))
        except BlockingIOError:
            pass
        except (OSError, EOFError):  # hung up: the device went, or the machine
            far_end.unplugged()
            os.close(fd)
            fd = None
    if fd is not None:
        os.close(fd)


class SocketLine:
    """A port of the emulated PC whose far end is a Unix socket QEMU listens on. For the USB
    adapter it is also the cable: QEMU's usb-serial is attached while its chardev has a client
    and detached when it goes, so closing the connection unplugs the adapter and connecting
    again plugs it back in. (QEMU 7.2 crashed now and then on device_del while bytes moved.)"""

    def __init__(self, path, seconds=60):
        self.path, self.seconds = path, seconds

    def plug(self):
        deadline = time.monotonic() + self.seconds
        while time.monotonic() < deadline:
            with socket.socket(socket.AF_UNIX) as sock:
                try:
                    sock.connect(self.path)
                except OSError:
                    time.sleep(0.1)
                    continue
                sock.setblocking(False)
                return sock.detach()
        return None

    def unplug(self, fd):
        with socket.socket(fileno=fd) as sock:
            sock.shutdown(socket.SHUT_RDWR)
