"""The emulated PC's ports, named once. Each row: its name (the files of its run are named after
it), what the guest calls it, its device, the test functions run on it (each must pass there),
the judge of its trace and the file that trace is in, whether the test may unplug it, and where
its far end lives: played on this side behind QEMU's options for the port, or on a board inside
the guest (rig.board)."""
import collections

from . import judges

Port = collections.namedtuple("Port", "name title device tests judge trace unplug qemu")

SETTINGS_AND_BYTES = ("formSettingsReachTheLine", "everyByteValueBothWays")
UNPLUGS = ("unplugWhileReceiving", "unplugWhileSending")
# The board leaving the bus again and again, STORM_ROUNDS times at each of its moments.
STORM_FUNCTION = "unplugStorm"
STORM_ROUNDS = 15
# Sending and receiving at once through the board, capture on, for SOAK_SECONDS (CI's short
# soak; ./sorvane.sh soak MINUTES runs it alone for as long as asked, see soak_only).
SOAK_FUNCTION = "soakBothWays"
SOAK_SECONDS = 120

PORTS = (
    Port("uart", "16550", "/dev/ttyS1", SETTINGS_AND_BYTES, judges.check_uart_registers,
         "trace.log", False,
         lambda sock: ["-chardev", f"socket,id=uart,path={sock},server=on,wait=off",
                       "-serial", "chardev:uart"]),
    Port("usb", "FTDI", "/dev/ttyUSB0", SETTINGS_AND_BYTES + UNPLUGS,
         judges.check_adapter_requests, "trace.log", True,
         lambda sock: ["-chardev", f"socket,id=usb,path={sock},server=on,wait=off",
                       "-device", "usb-serial,id=usb,bus=xhci.0,chardev=usb"]),
    Port("acm", "CDC-ACM", "/dev/ttyACM0",
         SETTINGS_AND_BYTES + UNPLUGS + ("heldByAnotherProgram", STORM_FUNCTION, SOAK_FUNCTION),
         judges.check_acm_requests, "acm.usbmon", True, None),
)


def soak_only(ports):
    """The ports that soak, running the soak alone: no line settings, so no trace to judge."""
    return tuple(port._replace(tests=(SOAK_FUNCTION,), judge=None)
                 for port in ports if SOAK_FUNCTION in port.tests)
