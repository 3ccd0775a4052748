"""python3 -m rig <build folder> <test_hardware binary>: boots the emulated PC, runs the test
program on every port, and judges the run; exit 0 when every check passed."""
import os
import sys

from .cases import cases_of
from .log import log
from .machine import run_guest
from .ports import PORTS
from .verdict import check, read


def show_guest_output(run):
    for text in read(f"{run}/guest.log").splitlines(keepends=True):
        if not text.startswith(("PASS", "Config:", "*********")):
            print("  guest: " + text, end="")
    for port in PORTS:
        for text in read(f"{run}/{port.name}.board.log").splitlines(keepends=True):
            print(f"  {port.name} board: " + text, end="")


def main():
    build, binary = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    tags = cases_of(binary)
    run = run_guest(build, binary)
    show_guest_output(run)
    ok = check(run, tags)
    log("PASS" if ok else f"FAIL (the run's files: {run})")
    sys.exit(0 if ok else 1)


main()
