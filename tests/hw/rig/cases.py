"""The test program's cases: read from the program itself (-datatags), and named on the line by
a marker line "CASE <baud> <bits><parity><stop> rts=<0|1> dtr=<0|1>" as each case goes out."""
import os
import re
import subprocess
import sys
import tempfile

CASE_FUNCTION = "formSettingsReachTheLine"
# Its cases' fellows with the rate typed into the Baudrate field, each port its own rows.
TYPED_FUNCTION = "typedRateReachesTheLine"
CASE_TAG = re.compile(r"(\d+) (\d)([NOE])(\d) rts=(\d) dtr=(\d)")
CASE = re.compile(rb"CASE (\d+ \d[NOE]\d rts=\d dtr=\d)\r")


def parse_case(tag):
    """(baud, bits, parity, stop bits, rts, dtr) of a case's tag."""
    m = CASE_TAG.fullmatch(tag)
    if not m:
        sys.exit(f"the test program names a case the rig cannot read: {tag!r}")
    return (int(m[1]), int(m[2]), m[3], int(m[4]), int(m[5]), int(m[6]))


def case_name(case):
    baud, bits, parity, stop, rts, dtr = case
    return f"CASE {baud} {bits}{parity}{stop} rts={rts} dtr={dtr}"


def cases_of(binary):
    """The test program's own cases, in its order: its data tags for the settings test."""
    tags = data_tags(binary, CASE_FUNCTION)
    if not tags:
        sys.exit(f"{binary} -datatags names no case of {CASE_FUNCTION}")
    return tags


def check_typed_rows(binary, ports, tags):
    """Each typed row a port names is one of the test program's, and none is named like one of
    the form's cases (`tags`): the cases are told apart by their marker lines."""
    known = data_tags(binary, TYPED_FUNCTION)
    for port in ports:
        for tag in port.typed + port.refused:
            parse_case(tag)
            if tag not in known:
                sys.exit(f"{binary} has no row {tag!r} of {TYPED_FUNCTION} ({port.name})")
            if tag in tags:
                sys.exit(f"{TYPED_FUNCTION}({tag}) is named like a case of {CASE_FUNCTION}")


def data_tags(binary, function):
    """The data tags the test program has for `function`, in its order."""
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config,
                   NO_AT_BRIDGE="1")
        env.pop("SORVANE_TEST_DEVICE", None)
        out = subprocess.run([binary, "-datatags"], check=True, capture_output=True, text=True,
                             env=env).stdout
    prefix = f"TestHardware {function} "
    return [line[len(prefix):] for line in out.splitlines() if line.startswith(prefix)]


def markers_in(far_end):
    """The cases each marker line named, in the order they reached the far end."""
    return [m[1].decode() for m in CASE.finditer(far_end)]
