"""The CDC-ACM board, run inside the guest by guest.sh: python3 -m rig.board <run folder> <port>.

A USB gadget with one ACM function on dummy_hcd's device side, whose own end is /dev/ttyGS0,
while cdc-acm on the host side of the same software controller gives /dev/ttyACM0. Its far end
is the rig's one far end (far_end) on the gadget's tty; unplugging unbinds the gadget from the
controller, as pulling the board's cable would. It also records, through usbmon, the requests
cdc-acm sends the board (<run>/<port>.usbmon): the gadget side tells user space nothing of the
line settings. It says it is ready in <run>/<port>/ready."""
import os
import pathlib
import signal
import subprocess
import sys
import time
import tty

from . import far_end

GADGET = pathlib.Path("/sys/kernel/config/usb_gadget/sorvane")
HOST_DEVICE = "/dev/ttyACM0"


def mount(kind, where):
    if not os.path.ismount(where):
        subprocess.run(["mount", "-t", kind, kind, where], check=True)


def wait_for(path, seconds):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            sys.exit(f"{path} did not appear within {seconds} s")
        time.sleep(0.05)


def write(path, text):
    pathlib.Path(path).write_text(text, encoding="utf-8")


def make_gadget():
    """One configuration with one ACM function; returns the controller's name."""
    mount("configfs", "/sys/kernel/config")
    GADGET.mkdir()
    write(GADGET / "idVendor", "0x1d6b")  # Linux Foundation
    write(GADGET / "idProduct", "0x0104")  # multifunction composite gadget
    strings = GADGET / "strings/0x409"
    strings.mkdir(parents=True)
    write(strings / "manufacturer", "Sorvane rig")
    write(strings / "product", "ACM board")
    write(strings / "serialnumber", "rig0")
    (GADGET / "configs/c.1/strings/0x409").mkdir(parents=True)
    write(GADGET / "configs/c.1/strings/0x409/configuration", "ACM")
    (GADGET / "functions/acm.usb0").mkdir(parents=True)
    os.symlink(GADGET / "functions/acm.usb0", GADGET / "configs/c.1/acm.usb0")
    controllers = os.listdir("/sys/class/udc")
    if len(controllers) != 1:
        sys.exit(f"wanted one USB device controller (dummy_hcd), found {controllers}")
    return controllers[0]


class GadgetLine:
    """The board's own tty. Plugged, the gadget is bound to the controller; unplugged, it is
    not, and cdc-acm's device goes away."""

    def __init__(self, controller):
        self.controller = controller

    def plug(self):
        if not (GADGET / "UDC").read_text(encoding="utf-8").strip():
            write(GADGET / "UDC", self.controller)
        fd = os.open("/dev/ttyGS0", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        tty.setraw(fd)  # it would otherwise echo and translate what passes
        return fd

    def unplug(self, fd):
        write(GADGET / "UDC", "\n")
        os.close(fd)


def main():
    run, port = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(run, port), exist_ok=True)
    controller = make_gadget()
    write(GADGET / "UDC", controller)
    wait_for(HOST_DEVICE, 60)
    # The bus cdc-acm's device is on (dummy_hcd's own); its requests, as usbmon's text shows
    # them, go to <port>.usbmon for the rig to judge.
    mount("debugfs", "/sys/kernel/debug")
    interface = os.path.realpath(f"/sys/class/tty/{os.path.basename(HOST_DEVICE)}/device")
    bus = pathlib.Path(os.path.dirname(interface), "busnum").read_text(encoding="utf-8").strip()
    with open(os.path.join(run, f"{port}.usbmon"), "wb") as usbmon, \
            open(os.path.join(run, f"{port}.far-end"), "wb", buffering=0) as record, \
            subprocess.Popen(["cat", f"/sys/kernel/debug/usb/usbmon/{bus}u"],
                             stdout=usbmon) as monitor:

        def stop(*_):
            time.sleep(0.5)  # the last requests reach usbmon's reader
            monitor.terminate()
            sys.exit(0)

        signal.signal(signal.SIGTERM, stop)
        write(os.path.join(run, port, "ready"), bus + "\n")
        print(f"board on {controller}, cdc-acm's side on bus {bus}", flush=True)
        far_end.serve(far_end.FarEnd(record), GadgetLine(controller),
                      request=os.path.join(run, port, "request"),
                      say=lambda text: print(text, flush=True))


if __name__ == "__main__":
    main()
