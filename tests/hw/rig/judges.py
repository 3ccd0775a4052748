"""The judges: what each trace, far end and report must show, case by case. Each returns its
failures (a list of sentences); the trace judges also the number of cases that held.

The trace judges replay what a device saw up to each case's marker line (or, for the FTDI
adapter, whose trace carries no bytes, up to the case's last read of the modem lines) and share
one ledger: the cases seen in order, those that held, and the Close Com due after each."""
import collections
import re

from .cases import CASE, CASE_FUNCTION, case_name, parse_case


class CaseLedger:
    """What the trace judges share. `device` names what the trace shows ("the UART") and
    `never_closed` says what a missing Close Com never did, in the failures."""

    def __init__(self, device, never_closed):
        self.device, self.never_closed = device, never_closed
        self.failures, self.seen, self.held = [], [], set()
        self.foreign_seen = False
        self.close_pending = None  # (case name, rts) while Close Com is due

    def marker(self, case, problems, close_due=None):
        """A case went out; `problems` are what the device's state got wrong. Close Com is due
        after it when `close_due`, by default when the case has DTR on (Linux tells a device only
        of a line that changes, so a case with DTR off may have no Close Com to judge)."""
        self._close_missing()  # the case before never closed: a new case cannot hide it
        name = case_name(case)
        self.seen.append(case)
        if not self.foreign_seen:
            problems.append(f"another program's settings never reached {self.device} before it")
        if problems:
            self.failures.append(f"{name}: " + "; ".join(problems))
        else:
            self.held.add(name)
        self.foreign_seen = False
        rts, dtr = case[4], case[5]
        if dtr if close_due is None else close_due:
            self.close_pending = (name, rts)

    def close_com(self, dtr_dropped, rts, describe):
        """The device's modem lines changed; the first change after a case is its Close Com,
        which must drop DTR and leave RTS as the case had it (`rts`: RTS after the change, None
        when the change set RTS itself). describe(wanted_rts) says what the device got."""
        if not self.close_pending:
            return
        name, wanted_rts = self.close_pending
        self.close_pending = None
        if not dtr_dropped or rts != bool(wanted_rts):
            self.failures.append(f"{name}: after Close Com {describe(wanted_rts)}")
            self.held.discard(name)

    def _close_missing(self):
        if self.close_pending:
            name = self.close_pending[0]
            self.failures.append(f"{name}: Close Com never {self.never_closed}")
            self.held.discard(name)
            self.close_pending = None

    def result(self, expected_cases):
        self._close_missing()
        if len(self.seen) != len(expected_cases):
            self.failures.append(f"{len(self.seen)} cases went out to {self.device}, "
                                 f"{len(expected_cases)} were expected")
        elif self.seen != expected_cases:
            went, due = next((s, e) for s, e in zip(self.seen, expected_cases) if s != e)
            self.failures.append(f"the cases went out to {self.device} in another order: "
                                 f"{case_name(went)} where {case_name(due)} was due")
        return self.failures, len(self.held)


# ---- the 16550 UART: QEMU's trace of its register writes -----------------------------------

def uart_line_control(bits, parity, stop):
    return (bits - 5) | (0x04 if stop == 2 else 0) | {"N": 0, "O": 0x08, "E": 0x18}[parity]


def check_uart_registers(trace, expected_cases):
    """When a marker line has gone out through the transmit register, the divisor, line control
    and modem control must be what it names; another program's settings (stick parity, 6 bits)
    must have reached the UART before it; and the first modem-control write after it (Close Com)
    must drop DTR and leave RTS."""
    ledger = CaseLedger("the UART", "wrote the modem control register")
    lcr = dll = dlm = mcr = 0
    line = bytearray()
    for m in re.finditer(r"^serial_write write addr 0x([0-9a-f]+) val 0x([0-9a-f]+)$", trace,
                         re.M):
        addr, val = int(m[1], 16), int(m[2], 16)
        dlab = lcr & 0x80
        if addr == 0 and dlab:
            dll = val
        elif addr == 1 and dlab:
            dlm = val
        elif addr == 3:
            lcr = val
            if val & 0x20 and (val & 3) == 1:
                ledger.foreign_seen = True
        elif addr == 4:
            ledger.close_com(not val & 1, bool(val & 2),
                             lambda rts, mcr=val: f"MCR=0x{mcr:02x}, wanted DTR off and RTS "
                                                  f"{'on' if rts else 'off'}")
            mcr = val
        elif addr == 0:
            line.append(val)
            if val != 0x0A:
                continue
            found = CASE.search(bytes(line))
            line.clear()
            if not found:
                continue
            case = parse_case(found[1].decode())
            baud, bits, parity, stop, rts, dtr = case
            want_lcr = uart_line_control(bits, parity, stop)
            problems = []
            divisor = dlm << 8 | dll
            if divisor != 115200 // baud:
                # Above 115200 no divisor makes the rate: such a case must never go out.
                problems.append(f"divisor {divisor}, wanted {115200 // baud}" if baud <= 115200
                                else f"divisor {divisor}, where no divisor makes {baud}")
            # Without parity enabled the even-parity select bit means nothing (Linux sets it
            # whenever odd is not asked for); stick parity is set for CMSPAR with or without.
            if (lcr & ~0x10 if parity == "N" else lcr) != want_lcr:
                problems.append(f"LCR 0x{lcr:02x}, wanted 0x{want_lcr:02x}")
            if (mcr & 3) != (dtr | rts << 1):
                problems.append(f"MCR 0x{mcr:02x}: DTR {mcr & 1}, RTS {mcr >> 1 & 1}")
            ledger.marker(case, problems)
    return ledger.result(expected_cases)


# ---- the FTDI adapter: QEMU's trace of its control requests --------------------------------

FTDI_MODEM_CTRL, FTDI_GET_MODEM_STATUS = 0x4001, 0xC005
FTDI_SET_DTR, FTDI_SET_RTS = 0x100, 0x200  # the request changes the line; bits 0 and 1 its level


def adapter_segments(trace):
    """Per case (another program's 1200 baud starts one): the adapter's (speed, data format,
    modem lines) at the case's last read of the modem lines, and the first modem request after
    that read."""
    baud, data, modem = None, None, 0
    segments = []
    for m in re.finditer(r"^usb_serial_(set_baud|set_data|handle_control) dev \S+ (.*)$", trace,
                         re.M):
        kind, rest = m[1], m[2]
        if kind == "set_baud":
            new = int(rest.split()[-1])
            if new == 1200 and baud != 1200:
                segments.append([None, None])
            baud = new
        elif kind == "set_data":
            d = re.match(r"parity (\w), data bits (\d), stop bits (\d)", rest)
            data = (d[1], int(d[2]), int(d[3]))
        else:
            c = re.match(r"got control 0x([0-9a-f]+), value 0x([0-9a-f]+)", rest)
            if not c or not segments:
                continue
            request, value = int(c[1], 16), int(c[2], 16)
            if request == FTDI_GET_MODEM_STATUS:
                segments[-1] = [(baud, data, modem), None]
            elif request == FTDI_MODEM_CTRL:
                if segments[-1][0] is not None and segments[-1][1] is None:
                    segments[-1][1] = value
                if value & FTDI_SET_DTR:
                    modem = (modem & ~1) | (value & 1)
                if value & FTDI_SET_RTS:
                    modem = (modem & ~2) | (value & 2)
    return segments


def check_adapter_requests(trace, expected_cases):
    """The state the adapter holds when the test reads the modem lines back (TIOCMGET asks the
    adapter for its status), just before Close Com, must be the case's speed (within the FTDI's
    divisor rounding), size, parity, stop bits and modem lines; the next modem request (Close
    Com) must drop DTR and leave RTS alone. The trace carries no bytes: its cases are the test
    program's, in order, one per time another program's settings reached the adapter."""
    segments = adapter_segments(trace)
    if len(segments) < len(expected_cases):
        return [f"the adapter saw {len(segments)} foreign settings, "
                f"wanted one before each of {len(expected_cases)} cases"], 0
    ledger = CaseLedger("the adapter", "sent a modem request")
    for case, (state, close) in zip(expected_cases, segments):
        baud, bits, parity, stop, rts, dtr = case
        ledger.foreign_seen = True  # the segment starts there
        if state is None:
            ledger.marker(case, ["the modem lines were never read back"], close_due=False)
            continue
        sb, sd, sm = state
        problems = []
        if sb is None or abs(sb - baud) > baud * 0.03:
            problems.append(f"speed {sb}")
        if sd != (parity, bits, stop):
            problems.append(f"data {sd}")
        if sm != dtr | rts << 1:
            problems.append(f"DTR {sm & 1}, RTS {sm >> 1 & 1}")
        if problems:
            problems[0] = "before Close Com the adapter held " + problems[0]
        # Sorvane drops DTR itself on Close Com, whatever the case had, so every case closes.
        ledger.marker(case, problems, close_due=True)
        if close is not None:
            ledger.close_com(bool(close & FTDI_SET_DTR) and not close & 1,
                             None if close & FTDI_SET_RTS else bool(sm & 2),
                             lambda _, request=close: f"the modem request 0x{request:x}, wanted "
                                                      "DTR dropped and RTS left")
    return ledger.result(expected_cases[:len(segments)])


# ---- the CDC-ACM board: usbmon's record of cdc-acm's requests ------------------------------

ACM_SET_LINE_CODING, ACM_SET_CONTROL_LINE_STATE = "20", "22"
# What another program leaves (tests/hw/test_hardware.cpp): 1200 baud, 2 stop bits, space parity
# (CDC's 4), 6 bits, as SET_LINE_CODING carries it.
ACM_FOREIGN_CODING = (1200, 2, 4, 6)


def usbmon_submissions(text):
    """usbmon's text lines for what the host submitted: (kind, setup fields, data bytes), kind
    "Co" for a control request and "Bo" for bytes out. A line reads "tag time S Co:bus:dev:ep
    s bmRequestType bRequest wValue wIndex wLength length = data words..."."""
    for line in text.splitlines():
        fields = line.split()
        if len(fields) < 5 or fields[2] != "S":
            continue
        kind = fields[3].split(":")[0]
        data = b""
        if "=" in fields:
            try:
                data = bytes.fromhex("".join(fields[fields.index("=") + 1:]))
            except ValueError:
                continue
        setup = fields[5:10] if kind == "Co" and fields[4] == "s" else None
        yield kind, setup, data


def check_acm_requests(text, expected_cases):
    """When a marker line goes out, the last SET_LINE_CODING must be the case's (rate, stop bits,
    parity, data bits) and the last SET_CONTROL_LINE_STATE its DTR and RTS; another program's
    coding must have reached the board before it; the first line-state request after it (Close
    Com) must drop DTR and leave RTS."""
    ledger = CaseLedger("the board", "sent the line state")
    coding, lines = None, None
    for kind, setup, data in usbmon_submissions(text):
        if kind == "Co" and setup and setup[0] == "21":
            if setup[1] == ACM_SET_LINE_CODING and len(data) >= 7:
                coding = (int.from_bytes(data[:4], "little"), data[4], data[5], data[6])
                ledger.foreign_seen = ledger.foreign_seen or coding == ACM_FOREIGN_CODING
            elif setup[1] == ACM_SET_CONTROL_LINE_STATE:
                lines = int(setup[2], 16) & 3
                ledger.close_com(not lines & 1, bool(lines & 2),
                                 lambda rts, got=lines: f"DTR {got & 1}, RTS {got >> 1 & 1}, "
                                                        f"wanted DTR 0 and RTS {rts}")
        elif kind == "Bo":
            found = CASE.search(data)
            if not found:
                continue
            case = parse_case(found[1].decode())
            baud, bits, parity, stop, rts, dtr = case
            want = (baud, 0 if stop == 1 else 2, {"N": 0, "O": 1, "E": 2}[parity], bits)
            problems = []
            if coding != want:
                problems.append(f"line coding {coding}, wanted {want}")
            if lines != dtr | rts << 1:
                problems.append(f"line state {lines}, wanted DTR {dtr} and RTS {rts}")
            ledger.marker(case, problems)
    return ledger.result(expected_cases)


# ---- what reached the far end, and the guest's own report ----------------------------------

def check_markers(markers, tags, refused=()):
    """Each of the test program's cases reached the far end exactly once, and nothing else; a
    case whose open must be refused (`refused`) sends nothing."""
    failures = []
    seen = collections.Counter(markers)
    for tag in tags:
        if tag not in seen:
            failures.append(f"CASE {tag} never reached the far end")
    for marker, count in seen.items():
        if marker in refused:
            failures.append(f"CASE {marker} reached the far end, where Open Com must refuse it")
        elif marker not in tags:
            failures.append(f"CASE {marker} reached the far end, and the test has no such case")
        elif count > 1:
            failures.append(f"CASE {marker} reached the far end {count} times")
    return failures


RESULT = re.compile(r"^(PASS   |FAIL!  |SKIP   |XFAIL  |XPASS  |BPASS  |BFAIL  |BXPASS |BXFAIL ): "
                    r"TestHardware::(\w+)\((.*?)\)(?=\s|$)", re.M)


def check_results(report, functions, tags, other_tags=None):
    """The test program's own report for a port (-o file,txt): every function the rig ran there,
    each case of the settings test (`tags`) and of any other data-driven function (`other_tags`,
    by function), passed; a skip is a failure here."""
    failures, passed = [], set()
    for m in RESULT.finditer(report):
        verdict, function, tag = m[1].strip(), m[2], m[3]
        if verdict == "PASS":
            passed.add((function, tag))
        elif function in functions or verdict != "SKIP":
            failures.append(f"{function}({tag}): {verdict}")
    for function in functions:
        wanted = tags if function == CASE_FUNCTION else (other_tags or {}).get(function, [""])
        missing = [tag for tag in wanted if (function, tag) not in passed]
        if missing:
            failures.append(f"{function}: {len(missing)} of {len(wanted)} did not pass "
                            f"({', '.join(missing[:3]) or 'no data tag'}...)")
    return failures
