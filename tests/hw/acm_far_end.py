#!/usr/bin/env python3
"""The board at the far end of the emulated PC's CDC-ACM port, run inside the guest by the rig's
guest script: a USB gadget with one ACM function on dummy_hcd's device side, whose own end is
/dev/ttyGS0, while cdc-acm on the host side of the same software controller gives /dev/ttyACM0.

Like the rig's other far ends it echoes what arrives and records it (<rig>/acm.far-end), and
after a line "FLOOD" sends numbered lines instead. It also records, through usbmon, the USB
requests cdc-acm sends the board (<rig>/acm.usbmon): the gadget side tells user space nothing of
the line settings. The test asks it to unplug and plug back the board through
<rig>/acm/request, as the host rig does for the FTDI adapter. Usage: acm_far_end.py <rig folder>
"""
import os
import select
import signal
import subprocess
import sys
import time
import tty

GADGET = "/sys/kernel/config/usb_gadget/sorvane"
FLOOD_LINE = b"0123456789abcdefghijklmnopqrstuvwxyz-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def mount(kind, where):
    if not os.path.ismount(where):
        subprocess.run(["mount", "-t", kind, kind, where], check=True)


def wait_for(path, seconds):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            sys.exit(f"{path} did not appear within {seconds} s")
        time.sleep(0.05)


def make_gadget():
    """One configuration with one ACM function; returns the controller's name."""
    mount("configfs", "/sys/kernel/config")
    os.makedirs(GADGET)
    write(f"{GADGET}/idVendor", "0x1d6b")  # Linux Foundation
    write(f"{GADGET}/idProduct", "0x0104")  # multifunction composite gadget
    os.makedirs(f"{GADGET}/strings/0x409")
    write(f"{GADGET}/strings/0x409/manufacturer", "Sorvane rig")
    write(f"{GADGET}/strings/0x409/product", "ACM board")
    write(f"{GADGET}/strings/0x409/serialnumber", "rig0")
    os.makedirs(f"{GADGET}/configs/c.1/strings/0x409")
    write(f"{GADGET}/configs/c.1/strings/0x409/configuration", "ACM")
    os.makedirs(f"{GADGET}/functions/acm.usb0")
    os.symlink(f"{GADGET}/functions/acm.usb0", f"{GADGET}/configs/c.1/acm.usb0")
    controllers = os.listdir("/sys/class/udc")
    if len(controllers) != 1:
        sys.exit(f"wanted one USB device controller (dummy_hcd), found {controllers}")
    return controllers[0]


def open_board_end():
    """The gadget's own tty, raw: it would otherwise echo and translate what passes."""
    fd = os.open("/dev/ttyGS0", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    tty.setraw(fd)
    return fd


class Board:
    def __init__(self, rig, controller):
        self.rig, self.controller = rig, controller
        self.request = os.path.join(rig, "acm", "request")
        self.record = open(os.path.join(rig, "acm.far-end"), "wb", buffering=0)
        self.fd = open_board_end()
        self.flooding, self.number = False, 0
        self.out, self.pending = b"", b""

    def serve_request(self):
        what = open(self.request).read().strip()
        if what == "unplug":
            self.flooding, self.out = False, b""
            write(f"{GADGET}/UDC", "\n")  # disconnects: cdc-acm's device goes away
            self.close_board_end()
        elif what == "plug":
            write(f"{GADGET}/UDC", self.controller)
            if self.fd is None:
                self.fd = open_board_end()
        print(what, flush=True)
        os.remove(self.request)

    def close_board_end(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    def serve(self):
        while True:
            if os.path.exists(self.request):
                self.serve_request()
            if self.fd is None:
                time.sleep(0.05)
                continue
            if self.flooding and not self.out:
                self.out = b"".join(b"%08d %s\r\n" % (self.number + i, FLOOD_LINE)
                                    for i in range(8))
                self.number += 8
            readable, writable, _ = select.select([self.fd], [self.fd] if self.out else [], [],
                                                  0.05)
            if readable:
                try:
                    data = os.read(self.fd, 65536)
                except BlockingIOError:
                    data = None
                except OSError:
                    data = b""
                if data == b"":  # hung up: the board was disconnected
                    self.close_board_end()
                    continue
                if data:
                    self.arrived(data)
            if writable and self.out:
                try:
                    self.out = self.out[os.write(self.fd, self.out):]
                except BlockingIOError:
                    pass
                except OSError:
                    self.close_board_end()

    def arrived(self, data):
        self.record.write(data)
        if self.flooding:
            return
        self.pending = (self.pending + data)[-16:]
        if b"FLOOD\r\n" in self.pending:
            self.flooding, self.number, self.out, self.pending = True, 0, b"", b""
            return
        self.out += data


def main():
    rig = sys.argv[1]
    os.makedirs(os.path.join(rig, "acm"), exist_ok=True)
    controller = make_gadget()
    write(f"{GADGET}/UDC", controller)
    wait_for("/dev/ttyACM0", 60)
    # The bus cdc-acm's device is on (dummy_hcd's own); its requests, as usbmon's text shows
    # them, go to acm.usbmon for the rig to judge.
    mount("debugfs", "/sys/kernel/debug")
    interface = os.path.realpath("/sys/class/tty/ttyACM0/device")
    bus = open(os.path.join(os.path.dirname(interface), "busnum")).read().strip()
    monitor = subprocess.Popen(["cat", f"/sys/kernel/debug/usb/usbmon/{bus}u"],
                               stdout=open(os.path.join(rig, "acm.usbmon"), "wb"))
    board = Board(rig, controller)

    def stop(*_):
        time.sleep(0.5)  # the last requests reach usbmon's reader
        monitor.terminate()
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    write(os.path.join(rig, "acm", "ready"), bus + "\n")
    print(f"board on {controller}, cdc-acm's side on bus {bus}", flush=True)
    board.serve()


if __name__ == "__main__":
    main()
