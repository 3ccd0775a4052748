"""Each port's verdict from three sides, each reported on its own so that one side's failures
never hide another's: the guest's own report, what the far end received, and what the line held
as the host saw it."""
import pathlib

from .cases import markers_in, parse_case
from .judges import check_markers, check_results
from .log import log
from .ports import PORTS

EVERY_BYTE = bytes(range(256)) * 20  # everyByteValueBothWays sends them so


def report_failures(port, what, failures, shown=10):
    for failure in failures[:shown]:
        log(f"FAIL ({port}, {what}): {failure}")
    if len(failures) > shown:
        log(f"FAIL ({port}, {what}): ... {len(failures) - shown} more")


def read(path, binary=False):
    """A file of the run, or nothing when it was never written."""
    path = pathlib.Path(path)
    if not path.exists():
        return b"" if binary else ""
    return path.read_bytes() if binary else path.read_text(encoding="utf-8", errors="replace")


def check(run, tags):
    """True when every port passed on every side."""
    ok = True
    cases = [parse_case(tag) for tag in tags]
    for port in PORTS:
        guest = []
        status = read(f"{run}/{port.name}.status").strip() or "missing"
        if status != "0":
            guest.append(f"the guest's tests ended with {status}")
        guest += check_results(read(f"{run}/{port.name}.txt"), port.tests, tags)
        far_end = read(f"{run}/{port.name}.far-end", binary=True)
        received = check_markers(markers_in(far_end), tags)
        if EVERY_BYTE not in far_end:
            received.append("the far end never got the 256 byte values 20 times in a row")
        line, held = port.judge(read(f"{run}/{port.trace}"), cases)
        report_failures(port.name, "guest", guest)
        report_failures(port.name, "far end", received)
        report_failures(port.name, "line", line)
        ok = ok and not (guest or received or line)
        log(f"{port.name}: {held} cases held on the line, as the host saw it")
    return ok
