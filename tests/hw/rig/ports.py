"""The emulated PC's ports, named once. Each row: its name (the files of its run are named after
it), what the guest calls it, its device, the test functions run on it (each must pass there),
the rows of typed rates it runs (those whose port opens, then those Open Com must refuse), the
judge of its trace and the file that trace is in, whether the test may unplug it, and where its
far end lives: played on this side behind QEMU's options for the port, or on a board inside the
guest (rig.board)."""
import collections

from . import judges
from .cases import CASE_FUNCTION, TYPED_FUNCTION

Port = collections.namedtuple("Port",
                              "name title device tests typed refused judge trace unplug qemu")

SETTINGS_AND_BYTES = (CASE_FUNCTION, "everyByteValueBothWays")
UNPLUGS = ("unplugWhileReceiving", "unplugWhileSending")
# The board leaving the bus again and again, STORM_ROUNDS times at each of its moments.
STORM_FUNCTION = "unplugStorm"
STORM_ROUNDS = 15
# Sending and receiving at once through the board, capture on, for SOAK_SECONDS (CI's short
# soak; ./sorvane.sh soak MINUTES runs it alone for as long as asked, see soak_only).
SOAK_FUNCTION = "soakBothWays"
SOAK_SECONDS = 120

# Rates typed into the Baudrate field, by their rows of typedRateReachesTheLine: beyond the
# form's cases (which stop at 115200, the most a 16550 makes), the rates each driver makes, in the
# list and beyond it (250000), and on the 16550 one beyond its clock, which Open Com must refuse
# (no marker goes out for it).
PORTS = (
    Port("uart", "16550", "/dev/ttyS1", SETTINGS_AND_BYTES,
         ("57600 8E1 rts=1 dtr=1",), ("230400 8N1 rts=1 dtr=1",),
         judges.check_uart_registers, "trace.log", False,
         lambda sock: ["-chardev", f"socket,id=uart,path={sock},server=on,wait=off",
                       "-serial", "chardev:uart"]),
    Port("usb", "FTDI", "/dev/ttyUSB0", SETTINGS_AND_BYTES + UNPLUGS,
         ("921600 8N1 rts=1 dtr=1", "3000000 7E2 rts=0 dtr=1", "250000 8N2 rts=1 dtr=1"), (),
         judges.check_adapter_requests, "trace.log", True,
         lambda sock: ["-chardev", f"socket,id=usb,path={sock},server=on,wait=off",
                       "-device", "usb-serial,id=usb,bus=xhci.0,chardev=usb"]),
    Port("acm", "CDC-ACM", "/dev/ttyACM0",
         SETTINGS_AND_BYTES + UNPLUGS + ("heldByAnotherProgram", STORM_FUNCTION, SOAK_FUNCTION),
         ("921600 8N1 rts=1 dtr=1", "1500000 8O1 rts=0 dtr=1", "250000 8N2 rts=1 dtr=1"), (),
         judges.check_acm_requests, "acm.usbmon", True, None),
)


def arguments(port):
    """What the test program is given for a port, in the order it runs them: the form's cases,
    then the typed rates row by row (function:tag), those Open Com refuses last, then the rest.
    Nothing may come between the form's cases and the typed rates that open: the FTDI judge
    counts the cases by another program's settings reaching the adapter, and another test's
    Close Com puts them back there too."""
    rows = [f"{TYPED_FUNCTION}:{tag}" for tag in port.typed + port.refused]
    first = [test for test in port.tests if test == CASE_FUNCTION]
    return first + rows + [test for test in port.tests if test != CASE_FUNCTION]


def cases_on_the_line(port, tags):
    """The cases whose marker lines go out on a port, in order: the form's (`tags`), then the
    typed rates that open."""
    return list(tags) + list(port.typed) if CASE_FUNCTION in port.tests else list(port.typed)


def soak_only(ports):
    """The ports that soak, running the soak alone: no line settings, so no trace to judge."""
    return tuple(port._replace(tests=(SOAK_FUNCTION,), typed=(), refused=(), judge=None)
                 for port in ports if SOAK_FUNCTION in port.tests)
