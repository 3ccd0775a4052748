"""Each port's verdict from three sides, each reported on its own so that one side's failures
never hide another's: the guest's own report, what the far end received, and what the line held
as the host saw it."""
import pathlib

from .cases import TYPED_FUNCTION, markers_in, parse_case
from .far_end import FLOOD_LINE
from .judges import check_markers, check_results
from .log import log
from .ports import SETTINGS_AND_BYTES, cases_on_the_line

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


def check_soak_record(far_end):
    """What the far end got in a soak: the soak's frames and nothing else, each whole."""
    frame = FLOOD_LINE + b"\r\n"
    whole, rest = divmod(len(far_end), len(frame))
    log(f"the far end got {len(far_end)} bytes: {whole} frames")
    if not whole or rest or far_end != frame * whole:
        first = next((i for i, byte in enumerate(far_end) if byte != frame[i % len(frame)]),
                     len(far_end))
        return [f"the far end's record is not whole frames of the soak's line (from byte {first})"]
    return []


def check(run, ports, tags, other_tags):
    """True when every port passed on every side (`other_tags`: data-driven functions' tags;
    each port's typed rates are its own)."""
    ok = True
    for port in ports:
        # The form's cases and the typed rates that open: each sends its marker line.
        on_the_line = cases_on_the_line(port, tags)
        cases = [parse_case(tag) for tag in on_the_line]
        functions, by_function = list(port.tests), dict(other_tags)
        if port.typed or port.refused:
            functions.append(TYPED_FUNCTION)
            by_function[TYPED_FUNCTION] = list(port.typed + port.refused)
        guest = []
        status = read(f"{run}/{port.name}.status").strip() or "missing"
        if status != "0":
            guest.append(f"the guest's tests ended with {status}")
        guest += check_results(read(f"{run}/{port.name}.txt"), functions, tags, by_function)
        far_end = read(f"{run}/{port.name}.far-end", binary=True)
        received, line = [], []
        if set(SETTINGS_AND_BYTES) <= set(port.tests):
            received = check_markers(markers_in(far_end), on_the_line, port.refused)
            if EVERY_BYTE not in far_end:
                received.append("the far end never got the 256 byte values 20 times in a row")
        else:
            received = check_soak_record(far_end)
        if port.judge:
            line, held = port.judge(read(f"{run}/{port.trace}"), cases)
        report_failures(port.name, "guest", guest)
        report_failures(port.name, "far end", received)
        report_failures(port.name, "line", line)
        ok = ok and not (guest or received or line)
        if port.judge:
            log(f"{port.name}: {held} cases held on the line, as the host saw it")
    return ok
