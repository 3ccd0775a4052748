"""python3 -m rig <build folder> <test_hardware binary> [--soak SECONDS]: boots the emulated PC,
runs the test program on every port, and judges the run; exit 0 when every check passed. With
--soak, only the soak runs, for SECONDS (./sorvane.sh soak MINUTES)."""
import argparse
import os
import sys

from .cases import cases_of, check_typed_rows, data_tags
from .log import log
from .machine import run_guest
from .ports import PORTS, SOAK_SECONDS, STORM_FUNCTION, soak_only
from .verdict import check, read


def show_guest_output(run, ports):
    for text in read(f"{run}/guest.log").splitlines(keepends=True):
        if not text.startswith(("PASS", "Config:", "*********")):
            print("  guest: " + text, end="")
    for port in ports:
        for text in read(f"{run}/{port.name}.board.log").splitlines(keepends=True):
            print(f"  {port.name} board: " + text, end="")


def main():
    parser = argparse.ArgumentParser(prog="python3 -m rig")
    parser.add_argument("build")
    parser.add_argument("binary")
    parser.add_argument("--soak", type=int, metavar="SECONDS")
    args = parser.parse_args()
    build, binary = os.path.abspath(args.build), os.path.abspath(args.binary)
    ports = soak_only(PORTS) if args.soak else PORTS
    tags = cases_of(binary)
    check_typed_rows(binary, ports, tags)
    storm = data_tags(binary, STORM_FUNCTION)
    run = run_guest(build, binary, ports, args.soak or SOAK_SECONDS)
    show_guest_output(run, ports)
    ok = check(run, ports, tags, {STORM_FUNCTION: storm})
    log("PASS" if ok else f"FAIL (the run's files: {run})")
    sys.exit(0 if ok else 1)


main()
