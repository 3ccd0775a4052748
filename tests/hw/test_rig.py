#!/usr/bin/env python3
"""The rig's judges (tests/hw/rig) on small traces made here: a good run passes, and each fault
they exist to catch fails. The traces are built from rows written out by hand (what each device
must hold for each case), never from a judge's own formula, so a judge and its fixture cannot be
wrong together. No emulated PC is needed; ctest runs this as test_rig."""
import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import judges, kernel, ports  # noqa: E402 pylint: disable=wrong-import-position

Row = collections.namedtuple("Row", "tag case divisor lcr coding ftdi_data ftdi_speed",
                             defaults=(None,))
# tag; (baud, bits, parity, stop, rts, dtr); the 16550's divisor (115200 / baud) and line
# control register; CDC's SET_LINE_CODING (rate, stop bits 0=1 2=2, parity 0=N 1=O 2=E, bits);
# the FTDI's data format as QEMU traces it, and the speed QEMU derives from the divisor the
# driver sent (where none is given, the speed asked).
ROWS = [
    Row("9600 8N1 rts=1 dtr=1", (9600, 8, "N", 1, 1, 1), 12, 0x03, (9600, 0, 0, 8),
        "parity N, data bits 8, stop bits 1"),
    Row("115200 7E2 rts=0 dtr=1", (115200, 7, "E", 2, 0, 1), 1, 0x1E, (115200, 2, 2, 7),
        "parity E, data bits 7, stop bits 2"),
    Row("2400 8O1 rts=1 dtr=0", (2400, 8, "O", 1, 1, 0), 48, 0x0B, (2400, 0, 1, 8),
        "parity O, data bits 8, stop bits 1"),
]
CASES = [row.case for row in ROWS]
# A case whose lines are the first's: between the two, Linux tells the board of no line change.
SAME_LINES = Row("19200 8E1 rts=1 dtr=1", (19200, 8, "E", 1, 1, 1), 6, 0x1B, (19200, 0, 2, 8),
                 "parity E, data bits 8, stop bits 1")

# The rates typed into the Baudrate field, as the emulated PC showed them. The FTDI's speed is
# QEMU's from the divisor ftdi_sio sent: 921600 is 3 MHz / 3.25, which QEMU runs at 923076.
T921600 = Row("921600 8N1 rts=1 dtr=1", (921600, 8, "N", 1, 1, 1), None, None,
              (921600, 0, 0, 8), "parity N, data bits 8, stop bits 1", 923076)
T3000000 = Row("3000000 7E2 rts=0 dtr=1", (3000000, 7, "E", 2, 0, 1), None, None, None,
               "parity E, data bits 7, stop bits 2", 3000000)
T1500000 = Row("1500000 8O1 rts=0 dtr=1", (1500000, 8, "O", 1, 0, 1), None, None,
               (1500000, 0, 1, 8), None)
T250000 = Row("250000 8N2 rts=1 dtr=1", (250000, 8, "N", 2, 1, 1), None, None,
              (250000, 2, 0, 8), "parity N, data bits 8, stop bits 2", 250000)
T57600 = Row("57600 8E1 rts=1 dtr=1", (57600, 8, "E", 1, 1, 1), 2, 0x1B, None, None)
FTDI_TYPED, ACM_TYPED = [T921600, T3000000, T250000], [T921600, T1500000, T250000]
# The 16550 asked for 230400, beyond its clock, had the port opened anyway: its driver kept the
# 1200 (divisor 96) another program left.
T230400_AT_1200 = Row("230400 8N1 rts=1 dtr=1", (230400, 8, "N", 1, 1, 1), 96, 0x03, None, None)
# The 16550's register writes for Open Com refused at 230400, as the emulated PC showed them.
UART_REFUSED_OPEN = "".join(f"serial_write write addr 0x{addr:x} val 0x{val:x}\n" for addr, val in [
    (3, 0x3D),  # another program: stick parity, 2 stop bits, 6 bits
    (3, 0x93), (0, 0x60), (1, 0x00), (3, 0x13),  # 230400 8N1 asked: the driver keeps 1200
    (4, 0x0B),  # the open raised both lines
    (3, 0xBD), (0, 0x60), (1, 0x00), (3, 0x3D),  # the other program's settings put back
    (4, 0x08),  # closed: both lines dropped
])


def uart_trace(rows, divisor_off=0, stick=False, keep_dtr_on_close=False, drop_rts_on_close=False,
               swap_lines=False, drop_both=False):
    """The register writes of a 16550 for each case: another program's settings (stick parity,
    6 bits), the case's divisor, line and modem control, its marker line, then Close Com."""
    out = []

    def write(addr, val):
        out.append(f"serial_write write addr 0x{addr:x} val 0x{val:x}")

    for row in rows:
        rts, dtr = row.case[4], row.case[5]
        write(3, 0x2D)  # another program: stick parity, 2 stop bits, 6 bits
        divisor = row.divisor + divisor_off
        write(3, 0x80)
        write(0, divisor & 0xFF)
        write(1, divisor >> 8)
        write(3, row.lcr | (0x20 if stick and row.case[2] != "N" else 0))
        if swap_lines:
            rts, dtr = dtr, rts
        if drop_both and rts and dtr:
            write(4, 0x08)  # and Linux writes nothing on Close Com: no line changes
            rts = dtr = 0
        write(4, 0x08 | dtr | rts << 1)
        for byte in f"CASE {row.tag}\r\n".encode():
            write(0, byte)
        if dtr:  # Close Com: DTR dropped, RTS as it was
            write(4, 0x08 | (1 if keep_dtr_on_close else 0) |
                  (0 if drop_rts_on_close else rts << 1))
    return "\n".join(out) + "\n"


def adapter_trace(rows, skip=None, drop_both=False, close=0x100, data_format=None):
    """The FTDI's requests for each case: another program's 1200 baud, the kernel raising DTR and
    RTS on open, the case's format and speed, its modem lines, the read-back, then Close Com's
    modem request `close` (None: no Close Com)."""
    out = []

    def control(request, value):
        out.append(f"usb_serial_handle_control dev 0:1 got control 0x{request:x}, "
                   f"value 0x{value:x}")

    for i, row in enumerate(rows):
        baud, rts, dtr = row.case[0], row.case[4], row.case[5]
        out.append("usb_serial_set_baud dev 0:1 baud rate 1200")
        control(0xC005, 0)  # the other program closing
        control(0x4001, 0x300)
        control(0x4001, 0x303)  # every open raises both lines
        if i == skip:
            continue
        out.append(f"usb_serial_set_data dev 0:1 {data_format or row.ftdi_data}")
        out.append(f"usb_serial_set_baud dev 0:1 baud rate {row.ftdi_speed or baud}")
        if drop_both and rts and dtr:
            control(0x4001, 0x300)
        else:
            control(0x4001, 0x100 | dtr)
            control(0x4001, 0x200 | rts << 1)
        control(0xC005, 0)  # the test reads the lines back
        if close is not None:
            control(0x4001, close)
    return "\n".join(out) + "\n"


def usbmon_trace(rows, keep_space=False, drop_both=False, keep_dtr_on_close=False,
                 no_foreign=False, no_close_for=None):
    """What usbmon's text shows of cdc-acm's requests for each case: another program's coding,
    the open raising both lines, the case's coding and lines, its marker, then Close Com. Like
    Linux, it tells the board of the line state only when it changes."""
    out = []
    state = [None]

    def words(data):
        text = data.hex()
        return " ".join(text[i:i + 8] for i in range(0, len(text), 8))

    def coding(rate, stop, parity, bits):
        data = rate.to_bytes(4, "little") + bytes([stop, parity, bits])
        out.append(f"ffff0001 100 S Co:3:002:0 s 21 20 0000 0000 0007 7 = {words(data)}")

    def lines(value):
        if value != state[0]:
            out.append(f"ffff0001 100 S Co:3:002:0 s 21 22 {value:04x} 0000 0000 0")
            state[0] = value

    for i, row in enumerate(rows):
        rts, dtr = row.case[4], row.case[5]
        if not no_foreign:
            coding(1200, 2, 4, 6)
        lines(3)  # every open raises both
        rate, stop, parity, bits = row.coding
        coding(rate, stop, 4 if keep_space else parity, bits)
        if drop_both and rts and dtr:
            rts = dtr = 0
        lines(dtr | rts << 1)
        marker = f"CASE {row.tag}\r\n".encode()
        out.append(f"ffff0002 100 S Bo:3:002:2 -115 {len(marker)} = {words(marker)}")
        if i == no_close_for:
            continue  # the port stays as it was: nothing reaches the board
        if dtr:
            lines((1 if keep_dtr_on_close else 0) | rts << 1)
        lines(0)  # the last close drops both
    return "\n".join(out) + "\n"


# The cases by name, as the judges' failures name them.
C9600, C115200, C2400 = ("CASE 9600 8N1 rts=1 dtr=1", "CASE 115200 7E2 rts=0 dtr=1",
                         "CASE 2400 8O1 rts=1 dtr=0")
C921600, C3000000, C1500000, C250000, C57600, C230400 = (
    "CASE 921600 8N1 rts=1 dtr=1", "CASE 3000000 7E2 rts=0 dtr=1", "CASE 1500000 8O1 rts=0 dtr=1",
    "CASE 250000 8N2 rts=1 dtr=1", "CASE 57600 8E1 rts=1 dtr=1", "CASE 230400 8N1 rts=1 dtr=1")
REORDERED = [ROWS[1], ROWS[0], ROWS[2]]


class JudgeCase(unittest.TestCase):
    """A judge's table: a good run holds every case; each fault gives exactly the failures
    written out for it (a check that went quiet, or a failure that only mentions the words,
    cannot pass) and holds exactly the cases it should."""

    def judge(self, trace, rows=None):
        raise NotImplementedError

    def assert_each_fails(self, table):
        """Each (name, trace, the failures in order, cases held[, the rows the trace is of])."""
        for name, trace, expected, held, *rows in table:
            with self.subTest(name):
                self.assertEqual(self.judge(trace, rows[0] if rows else ROWS), (expected, held))


class UartRegisters(JudgeCase):
    def judge(self, trace, rows=None):
        return judges.check_uart_registers(trace, [row.case for row in rows or ROWS])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(uart_trace(ROWS)), ([], len(ROWS)))

    def test_faults_fail(self):
        self.assert_each_fails([
            ("wrong divisor", uart_trace(ROWS, divisor_off=1),
             [f"{C9600}: divisor 13, wanted 12", f"{C115200}: divisor 2, wanted 1",
              f"{C2400}: divisor 49, wanted 48"], 0),
            # The first case has no parity, so stick parity cannot show there.
            ("stick parity", uart_trace(ROWS, stick=True),
             [f"{C115200}: LCR 0x3e, wanted 0x1e", f"{C2400}: LCR 0x2b, wanted 0x0b"], 1),
            # The last case has DTR off: Linux writes nothing on its Close Com.
            ("no DTR drop on Close Com", uart_trace(ROWS, keep_dtr_on_close=True),
             [f"{C9600}: after Close Com MCR=0x0b, wanted DTR off and RTS on",
              f"{C115200}: after Close Com MCR=0x09, wanted DTR off and RTS off"], 1),
            ("RTS dropped with DTR on Close Com", uart_trace(ROWS, drop_rts_on_close=True),
             [f"{C9600}: after Close Com MCR=0x08, wanted DTR off and RTS on"], 2),
            # The second case then has no Close Com of its own (DTR off): the third case's
            # open, which raises DTR, is the first write after it.
            ("RTS and DTR swapped", uart_trace(ROWS, swap_lines=True),
             [f"{C115200}: MCR 0x0a: DTR 0, RTS 1",
              f"{C115200}: after Close Com MCR=0x09, wanted DTR off and RTS off",
              f"{C2400}: MCR 0x09: DTR 1, RTS 0"], 1),
            # Both lines left off: Close Com writes nothing, so the next case's open is the first
            # write after it. Only that one case did not hold.
            ("both lines left off", uart_trace(ROWS, drop_both=True),
             [f"{C9600}: MCR 0x08: DTR 0, RTS 0",
              f"{C9600}: after Close Com MCR=0x09, wanted DTR off and RTS on"], 2),
            ("a marker missing", uart_trace(ROWS[:2]),
             ["2 cases went out to the UART, 3 were expected"], 2),
            ("the cases in another order", uart_trace(REORDERED),
             [f"the cases went out to the UART in another order: {C115200} where {C9600} "
              "was due"], 3),
        ])

    def test_typed_rates(self):
        # The form's cases, 57600 typed, then Open Com refused at 230400: no marker goes out.
        typed = ROWS + [T57600]
        self.assertEqual(self.judge(uart_trace(typed) + UART_REFUSED_OPEN, typed),
                         ([], len(typed)))
        self.assert_each_fails([
            ("57600 at the next divisor", uart_trace([T57600], divisor_off=1),
             [f"{C57600}: divisor 3, wanted 2"], 0, [T57600]),
            ("the refused rate's port opened at the driver's 1200",
             uart_trace([T57600, T230400_AT_1200]),
             [f"{C230400}: divisor 96, where no divisor makes 230400",
              "2 cases went out to the UART, 1 were expected"], 1, [T57600]),
            ("the typed rate missing", uart_trace(ROWS) + UART_REFUSED_OPEN,
             ["3 cases went out to the UART, 4 were expected"], 3, typed),
        ])


class AdapterRequests(JudgeCase):
    def judge(self, trace, rows=None):
        return judges.check_adapter_requests(trace, [row.case for row in rows or ROWS])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(adapter_trace(ROWS)), ([], len(ROWS)))

    def test_faults_fail(self):
        held = "before Close Com the adapter held"
        left = "wanted DTR dropped and RTS left"
        self.assert_each_fails([
            # Its speed stays at the other program's, so its case and the next read as one.
            ("a case never held", adapter_trace(ROWS, skip=1),
             ["the adapter saw 2 foreign settings, wanted one before each of 3 cases"], 0),
            # The kernel raised both on open; only the state before Close Com may count. Close
            # Com then leaves RTS off, as it found it, where the case had it on.
            ("both lines dropped when both were asked on", adapter_trace(ROWS, drop_both=True),
             [f"{C9600}: {held} DTR 0, RTS 0",
              f"{C9600}: after Close Com the modem request 0x100, {left}"], 2),
            ("speed off", adapter_trace(ROWS).replace("baud rate 9600", "baud rate 9000"),
             [f"{C9600}: {held} speed 9000"], 2),
            ("size, parity and stop bits left as another program had them",
             adapter_trace(ROWS, data_format="parity S, data bits 6, stop bits 2"),
             [f"{C9600}: {held} data ('S', 6, 2)", f"{C115200}: {held} data ('S', 6, 2)",
              f"{C2400}: {held} data ('S', 6, 2)"], 0),
            ("no Close Com", adapter_trace(ROWS, close=None),
             [f"{C9600}: Close Com never sent a modem request",
              f"{C115200}: Close Com never sent a modem request",
              f"{C2400}: Close Com never sent a modem request"], 0),
            ("Close Com drops RTS too", adapter_trace(ROWS, close=0x300),
             [f"{C9600}: after Close Com the modem request 0x300, {left}",
              f"{C115200}: after Close Com the modem request 0x300, {left}",
              f"{C2400}: after Close Com the modem request 0x300, {left}"], 0),
            ("Close Com leaves DTR alone", adapter_trace(ROWS, close=0x0),
             [f"{C9600}: after Close Com the modem request 0x0, {left}",
              f"{C115200}: after Close Com the modem request 0x0, {left}",
              f"{C2400}: after Close Com the modem request 0x0, {left}"], 0),
            # The trace names no case: the first two are judged by each other's settings.
            ("the cases in another order", adapter_trace(REORDERED),
             [f"{C9600}: {held} speed 115200; data ('E', 7, 2); DTR 1, RTS 0",
              f"{C9600}: after Close Com the modem request 0x100, {left}",
              f"{C115200}: {held} speed 9600; data ('N', 8, 1); DTR 1, RTS 1",
              f"{C115200}: after Close Com the modem request 0x100, {left}"], 1),
        ])

    def test_typed_rates(self):
        typed = ROWS + FTDI_TYPED
        self.assertEqual(self.judge(adapter_trace(typed), typed), ([], len(typed)))
        held = "before Close Com the adapter held"
        self.assert_each_fails([
            # 3 MHz / 3.375, the divisor after the nearest: 3.5 % slow.
            ("921600 at the next divisor",
             adapter_trace(typed).replace("baud rate 923076", "baud rate 888888"),
             [f"{C921600}: {held} speed 888888"], 5, typed),
            ("3000000 left at the driver's 9600",
             adapter_trace(typed).replace("baud rate 3000000", "baud rate 9600"),
             [f"{C3000000}: {held} speed 9600"], 5, typed),
            ("250000 at 3 MHz / 13",
             adapter_trace(typed).replace("baud rate 250000", "baud rate 230769"),
             [f"{C250000}: {held} speed 230769"], 5, typed),
            ("a typed rate never reached the adapter", adapter_trace(ROWS + FTDI_TYPED[:2]),
             ["the adapter saw 5 foreign settings, wanted one before each of 6 cases"], 0,
             typed),
        ])


class AcmRequests(JudgeCase):
    def judge(self, trace, rows=None):
        return judges.check_acm_requests(trace, [row.case for row in rows or ROWS])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(usbmon_trace(ROWS)), ([], len(ROWS)))

    def test_faults_fail(self):
        foreign = "another program's settings never reached the board before it"
        self.assert_each_fails([
            ("space parity left by another program kept", usbmon_trace(ROWS, keep_space=True),
             [f"{C9600}: line coding (9600, 0, 4, 8), wanted (9600, 0, 0, 8)",
              f"{C115200}: line coding (115200, 2, 4, 7), wanted (115200, 2, 2, 7)",
              f"{C2400}: line coding (2400, 0, 4, 8), wanted (2400, 0, 1, 8)"], 0),
            # Close Com then changes nothing; the next open, raising both, is the first change.
            ("both lines dropped when both were asked on", usbmon_trace(ROWS, drop_both=True),
             [f"{C9600}: line state 0, wanted DTR 1 and RTS 1",
              f"{C9600}: after Close Com DTR 1, RTS 1, wanted DTR 0 and RTS 1"], 2),
            # Linux tells the board nothing of a Close Com that changes no line: the last close,
            # dropping both, is the first change after the case. Where the case had RTS on, that
            # shows; where RTS was off it cannot.
            ("no DTR drop on Close Com", usbmon_trace(ROWS, keep_dtr_on_close=True),
             [f"{C9600}: after Close Com DTR 0, RTS 0, wanted DTR 0 and RTS 1"], 2),
            ("another program's settings never reached the board",
             usbmon_trace(ROWS, no_foreign=True),
             [f"{C9600}: {foreign}", f"{C115200}: {foreign}", f"{C2400}: {foreign}"], 0),
            ("a marker missing", usbmon_trace(ROWS[:2]),
             ["2 cases went out to the board, 3 were expected"], 2),
            ("a case twice", usbmon_trace(ROWS + ROWS[:1]),
             ["4 cases went out to the board, 3 were expected"], 3),
            ("the cases in another order", usbmon_trace(REORDERED),
             [f"the cases went out to the board in another order: {C115200} where {C9600} "
              "was due"], 3),
            # The next case's open changes nothing the board is told of: only the next case's
            # marker shows that Close Com never came.
            ("Close Com missing, nothing between it and the next case",
             usbmon_trace([ROWS[0], SAME_LINES], no_close_for=0),
             [f"{C9600}: Close Com never sent the line state"], 1, [ROWS[0], SAME_LINES]),
        ])

    def test_typed_rates(self):
        typed = ROWS + ACM_TYPED
        self.assertEqual(self.judge(usbmon_trace(typed), typed), ([], len(typed)))
        self.assert_each_fails([
            # SET_LINE_CODING's rate is little-endian: 1500000 is 60e31600, 1000000 40420f00.
            ("1500000 told as 1000000",
             usbmon_trace(typed).replace("= 60e31600 000108", "= 40420f00 000108"),
             [f"{C1500000}: line coding (1000000, 0, 1, 8), wanted (1500000, 0, 1, 8)"], 5,
             typed),
            ("921600 told as the list's 115200",
             usbmon_trace(typed).replace("= 00100e00 000008", "= 00c20100 000008"),
             [f"{C921600}: line coding (115200, 0, 0, 8), wanted (921600, 0, 0, 8)"], 5, typed),
            ("250000 with one stop bit",
             usbmon_trace(typed).replace("= 90d00300 020008", "= 90d00300 000008"),
             [f"{C250000}: line coding (250000, 0, 0, 8), wanted (250000, 2, 0, 8)"], 5, typed),
            ("a typed rate missing", usbmon_trace(ROWS + ACM_TYPED[:2]),
             ["5 cases went out to the board, 6 were expected"], 5, typed),
        ])


class MarkersAndResults(unittest.TestCase):
    TAGS = [row.tag for row in ROWS]

    def test_markers(self):
        self.assertEqual(judges.check_markers(self.TAGS, self.TAGS), [])
        for name, markers, expected in [
            ("missing", self.TAGS[:2], [f"{C2400} never reached the far end"]),
            ("repeated", self.TAGS + self.TAGS[:1], [f"{C9600} reached the far end 2 times"]),
            ("unexpected", self.TAGS + ["4800 8N1 rts=0 dtr=0"],
             ["CASE 4800 8N1 rts=0 dtr=0 reached the far end, and the test has no such case"]),
            ("one case every time", [self.TAGS[0]] * 3,
             [f"{C115200} never reached the far end", f"{C2400} never reached the far end",
              f"{C9600} reached the far end 3 times"]),
        ]:
            with self.subTest(name):
                self.assertEqual(judges.check_markers(markers, self.TAGS), expected)

    def test_markers_of_typed_rates(self):
        # A port's form cases and the typed rates that open send markers; a refused one never.
        tags = self.TAGS + [T57600.tag]
        refused = [T230400_AT_1200.tag]
        self.assertEqual(judges.check_markers(tags, tags, refused), [])
        for name, markers, expected in [
            ("the refused rate's marker", tags + refused,
             [f"{C230400} reached the far end, where Open Com must refuse it"]),
            ("a typed rate's marker missing", self.TAGS, [f"{C57600} never reached the far end"]),
        ]:
            with self.subTest(name):
                self.assertEqual(judges.check_markers(markers, tags, refused), expected)

    def test_results_of_typed_rates(self):
        functions = ["formSettingsReachTheLine", "typedRateReachesTheLine"]
        typed = {"typedRateReachesTheLine": [T57600.tag, T230400_AT_1200.tag]}
        good = "".join(f"PASS   : TestHardware::formSettingsReachTheLine({t})\n"
                       for t in self.TAGS) + (
            f"PASS   : TestHardware::typedRateReachesTheLine({T57600.tag})\n"
            f"PASS   : TestHardware::typedRateReachesTheLine({T230400_AT_1200.tag})\n")
        self.assertEqual(judges.check_results(good, functions, self.TAGS, typed), [])
        row = f"typedRateReachesTheLine({T230400_AT_1200.tag})"
        missing = f"typedRateReachesTheLine: 1 of 2 did not pass ({T230400_AT_1200.tag}...)"
        for name, report, expected in [
            ("a typed row failed", good.replace(f"PASS   : TestHardware::{row}",
                                                f"FAIL!  : TestHardware::{row}"),
             [f"{row}: FAIL!", missing]),
            ("a typed row skipped", good.replace(f"PASS   : TestHardware::{row}",
                                                 f"SKIP   : TestHardware::{row}"),
             [f"{row}: SKIP", missing]),
            ("a typed row never ran", good.replace(f"PASS   : TestHardware::{row}\n", ""),
             [missing]),
        ]:
            with self.subTest(name):
                self.assertEqual(judges.check_results(report, functions, self.TAGS, typed),
                                 expected)

    def test_results(self):
        functions = ["formSettingsReachTheLine", "unplugWhileReceiving"]
        passed = "".join(f"PASS   : TestHardware::formSettingsReachTheLine({t})\n"
                         for t in self.TAGS)
        good = passed + "PASS   : TestHardware::unplugWhileReceiving()\n"
        self.assertEqual(judges.check_results(good, functions, self.TAGS), [])
        for name, report in [
            ("a skip", passed + "SKIP   : TestHardware::unplugWhileReceiving() no host\n"),
            ("a function missing", passed),
            ("a case missing", good.replace(f"({self.TAGS[1]})", "(other)")),
            ("a failure", good + "FAIL!  : TestHardware::unplugWhileReceiving() gone\n"),
        ]:
            with self.subTest(name):
                self.assertNotEqual(judges.check_results(report, functions, self.TAGS), [])
        # Another data-driven function (the unplug storm): each of its rows must pass.
        storm = {"unplugStorm": ["idle and open", "during Close Com"]}
        rows = ("PASS   : TestHardware::unplugStorm(idle and open)\n"
                "PASS   : TestHardware::unplugStorm(during Close Com)\n")
        with_storm = functions + ["unplugStorm"]
        self.assertEqual(judges.check_results(good + rows, with_storm, self.TAGS, storm), [])
        for name, report in [
            ("a storm row missing", good + rows.splitlines(keepends=True)[0]),
            ("a storm row failed", good + rows.replace("PASS   : TestHardware::unplugStorm(d",
                                                       "FAIL!  : TestHardware::unplugStorm(d")),
        ]:
            with self.subTest(name):
                self.assertNotEqual(
                    judges.check_results(report, with_storm, self.TAGS, storm), [])
        # A skip's reason may hold parentheses; the failure still names the test as it is.
        report = passed + "SKIP   : TestHardware::unplugWhileReceiving() no host (rig)\n"
        self.assertIn("unplugWhileReceiving(): SKIP",
                      judges.check_results(report, functions, self.TAGS))


class PortsTable(unittest.TestCase):
    PORT = ports.Port("p", "P", "/dev/ttyP0",
                      ("formSettingsReachTheLine", "everyByteValueBothWays", "soakBothWays"),
                      (T921600.tag, T250000.tag), (T230400_AT_1200.tag,), None, "trace.log",
                      False, None)

    def test_arguments(self):
        # The typed rates right after the form's cases, those Open Com refuses last.
        self.assertEqual(ports.arguments(self.PORT), [
            "formSettingsReachTheLine", "typedRateReachesTheLine:921600 8N1 rts=1 dtr=1",
            "typedRateReachesTheLine:250000 8N2 rts=1 dtr=1",
            "typedRateReachesTheLine:230400 8N1 rts=1 dtr=1", "everyByteValueBothWays",
            "soakBothWays"])

    def test_cases_on_the_line(self):
        self.assertEqual(ports.cases_on_the_line(self.PORT, ["9600 8N1 rts=1 dtr=1"]),
                         ["9600 8N1 rts=1 dtr=1", "921600 8N1 rts=1 dtr=1",
                          "250000 8N2 rts=1 dtr=1"])

    def test_soak_alone_runs_no_typed_rate(self):
        (alone,) = ports.soak_only([self.PORT])
        self.assertEqual(ports.arguments(alone), ["soakBothWays"])
        self.assertEqual(ports.cases_on_the_line(alone, ["9600 8N1 rts=1 dtr=1"]), [])


class ModuleOrder(unittest.TestCase):
    def test_dependencies_first_and_builtins_left_out(self):
        dep = ("kernel/drivers/usb/serial/ftdi_sio.ko.xz: kernel/drivers/usb/serial/usbserial.ko.xz"
               " kernel/drivers/usb/core/usbcore.ko.xz kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/serial/usbserial.ko.xz: kernel/drivers/usb/core/usbcore.ko.xz "
               "kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/core/usbcore.ko.xz: kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/common/usb-common.ko.xz:\n")
        names = [n for n, _ in kernel.module_load_order(dep, "", ["ftdi_sio"])]
        self.assertEqual(names, ["usb_common", "usbcore", "usbserial", "ftdi_sio"])
        names = [n for n, _ in kernel.module_load_order(
            dep, "kernel/drivers/usb/common/usb-common.ko\n", ["ftdi_sio"])]
        self.assertEqual(names, ["usbcore", "usbserial", "ftdi_sio"])


if __name__ == "__main__":
    unittest.main()
