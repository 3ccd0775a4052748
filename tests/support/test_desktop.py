#!/usr/bin/env python3
"""How desktop.py's running() ends the program a screen-reader test drives, on stand-ins: one that
exits on SIGTERM, one that exits with a failure, one that ignores SIGTERM. Each is over within
its deadline and its verdict is counted; nothing waits for ever. ctest runs this as
test_desktop_support."""
import os
import signal
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

# Each stand-in says "up" once its handling of SIGTERM is in place, then sleeps.
STAND_INS = {
    "exits on SIGTERM": "signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))",
    "fails on SIGTERM": "signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))",
    "ignores SIGTERM": "signal.signal(signal.SIGTERM, signal.SIG_IGN)",
}
# The stand-in, and the failures running() counts for it (deadline: 2 s).
CASES = [
    ("exits on SIGTERM", []),
    ("fails on SIGTERM", ["the stand-in exits cleanly on SIGTERM within 2 s: status 3"]),
    ("ignores SIGTERM", ["the stand-in exits cleanly on SIGTERM within 2 s: killed after 2 s"]),
]
# Runs a stand-in under running() in a process of its own, so that a wait without end shows as
# this test's time-out instead of hanging it; prints the failures counted.
DRIVER = """
import subprocess, sys
sys.path.insert(0, sys.argv[1])
from desktop import Checks, running
checks = Checks("stand-in")
stand_in = [sys.executable, "-c", "import signal, sys, time; " + sys.argv[2]
            + "; print('up', flush=True); time.sleep(600)"]
with running(stand_in, checks, "the stand-in", seconds=2, stdout=subprocess.PIPE) as program:
    program.stdout.readline()
print(repr(checks.failures))
"""


class Running(unittest.TestCase):
    def test_a_program_is_ended_within_its_deadline_and_judged(self):
        for stand_in, failures in CASES:
            with self.subTest(stand_in):
                # Its own process group, so that a driver that hangs is ended with its stand-in.
                with subprocess.Popen([sys.executable, "-c", DRIVER, HERE, STAND_INS[stand_in]],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                      start_new_session=True) as driver:
                    try:
                        out, err = driver.communicate(timeout=30)
                    except subprocess.TimeoutExpired:
                        os.killpg(driver.pid, signal.SIGKILL)
                        driver.communicate(timeout=10)
                        self.fail("running() still waits for a stand-in that %s after 30 s"
                                  % stand_in)
                self.assertEqual(out.splitlines()[-1:], [repr(failures)], err)


if __name__ == "__main__":
    unittest.main()
