#!/usr/bin/env python3
"""The rig's judges (tests/hw/rig.py) on small traces made here: a good run passes, and each
fault they exist to catch fails. No emulated PC is needed; ctest runs this as test_rig."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rig  # noqa: E402

CASES = ["9600 8N1 rts=1 dtr=1", "115200 7E2 rts=0 dtr=1", "2400 8O1 rts=1 dtr=0"]


def uart_trace(cases, divisor_off=0, stick=False, keep_dtr_on_close=False, swap_lines=False,
               drop_both=False):
    """The register writes of a 16550 for each case: another program's settings (stick parity,
    6 bits), the case's divisor, line and modem control, its marker line, then Close Com."""
    out = []
    write = lambda addr, val: out.append(f"serial_write write addr 0x{addr:x} val 0x{val:x}")
    for tag in cases:
        baud, bits, parity, stop, rts, dtr = rig.parse_case(tag)
        write(3, 0x2D)  # another program: stick parity, 2 stop bits, 6 bits
        divisor = 115200 // baud + divisor_off
        write(3, 0x80)
        write(0, divisor & 0xFF)
        write(1, divisor >> 8)
        lcr = (bits - 5) | (0x04 if stop == 2 else 0) | {"N": 0, "O": 0x08, "E": 0x18}[parity]
        write(3, lcr | (0x20 if stick and parity != "N" else 0))
        if swap_lines:
            rts, dtr = dtr, rts
        if drop_both and rts and dtr:
            write(4, 0x08)  # and Linux writes nothing on Close Com: no line changes
            rts = dtr = 0
        write(4, 0x08 | dtr | rts << 1)
        for byte in f"CASE {tag}\r\n".encode():
            write(0, byte)
        if dtr and not swap_lines or swap_lines and rts:
            write(4, 0x08 | (1 if keep_dtr_on_close else 0) | (rts if not swap_lines else dtr) << 1)
    return "\n".join(out) + "\n"


def adapter_trace(cases, skip=None, drop_both=False):
    """The FTDI's requests for each case: another program's 1200 baud, the kernel raising DTR and
    RTS on open, the case's format and speed, its modem lines, the read-back, then Close Com."""
    out = []
    control = lambda request, value: out.append(
        f"usb_serial_handle_control dev 0:1 got control 0x{request:x}, value 0x{value:x}")
    for i, tag in enumerate(cases):
        baud, bits, parity, stop, rts, dtr = rig.parse_case(tag)
        out.append("usb_serial_set_baud dev 0:1 baud rate 1200")
        control(0xC005, 0)  # the other program closing
        control(0x4001, 0x300)
        control(0x4001, 0x303)  # every open raises both lines
        if i == skip:
            continue
        out.append(f"usb_serial_set_data dev 0:1 parity {parity}, data bits {bits}, "
                   f"stop bits {stop}")
        out.append(f"usb_serial_set_baud dev 0:1 baud rate {baud}")
        if drop_both and rts and dtr:
            control(0x4001, 0x300)
        else:
            control(0x4001, 0x100 | dtr)
            control(0x4001, 0x200 | rts << 1)
        control(0xC005, 0)  # the test reads the lines back
        control(0x4001, 0x100)  # Close Com drops DTR
    return "\n".join(out) + "\n"


def usbmon_trace(cases, keep_space=False, drop_both=False, keep_dtr_on_close=False,
                 no_foreign=False):
    """What usbmon's text shows of cdc-acm's requests for each case: another program's coding,
    the open raising both lines, the case's coding and lines, its marker, then Close Com."""
    out = []

    def words(data):
        text = data.hex()
        return " ".join(text[i:i + 8] for i in range(0, len(text), 8))

    def coding(rate, stop, parity, bits):
        data = rate.to_bytes(4, "little") + bytes([stop, parity, bits])
        out.append(f"ffff0001 100 S Co:3:002:0 s 21 20 0000 0000 0007 7 = {words(data)}")

    def lines(value):
        out.append(f"ffff0001 100 S Co:3:002:0 s 21 22 {value:04x} 0000 0000 0")

    for tag in cases:
        baud, bits, parity, stop, rts, dtr = rig.parse_case(tag)
        if not no_foreign:
            coding(1200, 2, 4, 6)
        lines(3)  # every open raises both
        coding(baud, 0 if stop == 1 else 2, 4 if keep_space else "NOE".index(parity), bits)
        if drop_both and rts and dtr:
            rts = dtr = 0
        lines(dtr | rts << 1)
        marker = f"CASE {tag}\r\n".encode()
        out.append(f"ffff0002 100 S Bo:3:002:2 -115 {len(marker)} = {words(marker)}")
        if dtr:
            lines((1 if keep_dtr_on_close else 0) | rts << 1)
        lines(0)  # the last close drops both
    return "\n".join(out) + "\n"


def assert_each_fails(test, rows):
    """Each (name, trace, expected) row: the judge names the fault, and fewer cases held."""
    for name, trace, expected in rows:
        with test.subTest(name):
            failures, held = test.judge(trace)
            test.assertTrue(any(expected in f for f in failures), failures)
            test.assertLess(held, len(CASES))


class AcmRequests(unittest.TestCase):
    def judge(self, trace, cases=CASES):
        return rig.check_acm_requests(trace, [rig.parse_case(c) for c in cases])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(usbmon_trace(CASES)), ([], len(CASES)))

    def test_faults_fail(self):
        assert_each_fails(self, [
            ("space parity left by another program kept", usbmon_trace(CASES, keep_space=True),
             "line coding"),
            ("both lines dropped when both were asked on", usbmon_trace(CASES, drop_both=True),
             "line state"),
            ("no DTR drop on Close Com", usbmon_trace(CASES, keep_dtr_on_close=True),
             "after Close Com"),
            ("another program's settings never reached the board",
             usbmon_trace(CASES, no_foreign=True), "another program"),
            ("a marker missing", usbmon_trace(CASES[:2]), "marker lines"),
        ])
        failures, _ = self.judge(usbmon_trace(CASES + CASES[:1]))  # each case held, one twice
        self.assertTrue(any("marker lines" in f for f in failures), failures)


class UartRegisters(unittest.TestCase):
    def judge(self, trace, cases=CASES):
        return rig.check_uart_registers(trace, [rig.parse_case(c) for c in cases])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(uart_trace(CASES)), ([], len(CASES)))

    def test_a_case_that_fails_twice_counts_once(self):
        # Both lines left off: the case's MCR is wrong, and Close Com writes nothing, so the
        # next case's open is the first write after it. Only that one case did not hold.
        failures, held = self.judge(uart_trace(CASES, drop_both=True))
        self.assertTrue(any("9600 8N1" in f and "MCR" in f for f in failures), failures)
        self.assertEqual(held, len(CASES) - 1)

    def test_faults_fail(self):
        assert_each_fails(self, [
            ("wrong divisor", uart_trace(CASES, divisor_off=1), "divisor"),
            ("stick parity", uart_trace(CASES, stick=True), "LCR"),
            ("no DTR drop on Close Com", uart_trace(CASES, keep_dtr_on_close=True),
             "after Close Com"),
            ("RTS and DTR swapped", uart_trace(CASES, swap_lines=True), "MCR"),
            ("a marker missing", uart_trace(CASES[:2]), "marker lines"),
        ])


class AdapterRequests(unittest.TestCase):
    def judge(self, trace):
        return rig.check_adapter_requests(trace, [rig.parse_case(c) for c in CASES])

    def test_good_run_holds_every_case(self):
        self.assertEqual(self.judge(adapter_trace(CASES)), ([], len(CASES)))

    def test_faults_fail(self):
        assert_each_fails(self, [
            # Its speed stays at the other program's, so its case and the next read as one.
            ("a case never held", adapter_trace(CASES, skip=1), "foreign settings"),
            # The kernel raised both on open; only the state before Close Com may count.
            ("both lines dropped when both were asked on", adapter_trace(CASES, drop_both=True),
             "9600 8N1"),
            ("speed off", adapter_trace(CASES).replace("baud rate 9600", "baud rate 9000"),
             "speed 9000"),
            ("no Close Com", adapter_trace(CASES).rsplit("\n", 2)[0] + "\n", "Close Com"),
        ])


class MarkersAndResults(unittest.TestCase):
    def test_markers(self):
        self.assertEqual(rig.check_markers(CASES, CASES), [])
        for name, markers, expected in [
            ("missing", CASES[:2], "never reached"),
            ("repeated", CASES + CASES[:1], "2 times"),
            ("unexpected", CASES + ["4800 8N1 rts=0 dtr=0"], "no such case"),
            ("one case every time", [CASES[0]] * 3, "3 times"),
        ]:
            with self.subTest(name):
                failures = rig.check_markers(markers, CASES)
                self.assertTrue(any(expected in f for f in failures), failures)

    def test_results(self):
        functions = ["formSettingsReachTheLine", "unplugWhileReceiving"]
        passed = "".join(f"PASS   : TestHardware::formSettingsReachTheLine({c})\n" for c in CASES)
        good = passed + "PASS   : TestHardware::unplugWhileReceiving()\n"
        self.assertEqual(rig.check_results(good, functions, CASES), [])
        for name, report in [
            ("a skip", passed + "SKIP   : TestHardware::unplugWhileReceiving() no host\n"),
            ("a function missing", passed),
            ("a case missing", good.replace(f"({CASES[1]})", "(other)")),
            ("a failure", good + "FAIL!  : TestHardware::unplugWhileReceiving() gone\n"),
        ]:
            with self.subTest(name):
                self.assertNotEqual(rig.check_results(report, functions, CASES), [])
        # A skip's reason may hold parentheses; the failure still names the test as it is.
        report = passed + "SKIP   : TestHardware::unplugWhileReceiving() no host (rig.py)\n"
        self.assertIn("unplugWhileReceiving(): SKIP", rig.check_results(report, functions, CASES))


class ModuleOrder(unittest.TestCase):
    def test_dependencies_first_and_builtins_left_out(self):
        dep = ("kernel/drivers/usb/serial/ftdi_sio.ko.xz: kernel/drivers/usb/serial/usbserial.ko.xz"
               " kernel/drivers/usb/core/usbcore.ko.xz kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/serial/usbserial.ko.xz: kernel/drivers/usb/core/usbcore.ko.xz "
               "kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/core/usbcore.ko.xz: kernel/drivers/usb/common/usb-common.ko.xz\n"
               "kernel/drivers/usb/common/usb-common.ko.xz:\n")
        names = [n for n, _ in rig.module_load_order(dep, "", ["ftdi_sio"])]
        self.assertEqual(names, ["usb_common", "usbcore", "usbserial", "ftdi_sio"])
        names = [n for n, _ in rig.module_load_order(
            dep, "kernel/drivers/usb/common/usb-common.ko\n", ["ftdi_sio"])]
        self.assertEqual(names, ["usbcore", "usbserial", "ftdi_sio"])


if __name__ == "__main__":
    unittest.main()
