"""The hardware test set on real serial drivers, inside an emulated PC.

The PC (QEMU under TCG) boots Debian's kernel package, unpacked here and never installed, with
the host's / as its root (read-only, over 9p), so the built test program runs there as it is.
Its ports are listed once, in `ports`: a 16550 UART and an FTDI USB adapter whose far ends are
played here, and a CDC-ACM board inside the guest itself (dummy_hcd is both the PC's USB host
and the board's USB device). The guest runs tests/hw/test_hardware.cpp against each port; this
side then judges what only it can see (the UART's registers and the adapter's requests in
QEMU's trace, the board's requests in usbmon's record) and the bytes that reached each far end.

One job per module:
    kernel     the kernel package: fetched once, unpacked, its modules in load order
    initramfs  the guest's init, its modules and its configuration, as a newc archive
    guest.sh   what the guest runs: the test program on each port
    machine    the emulated PC and the far ends this side plays
    far_end    the far end of a line: echo, record, flood on request, unplug and plug back
    board      the CDC-ACM board, run inside the guest (python3 -m rig.board <run folder>)
    cases      the test program's cases and the marker lines that name them
    judges     what each trace, far end and report must show, case by case
    verdict    each port's judgement, reported side by side
    ports      the one table of ports

    python3 -m rig <build folder> <test_hardware binary>   exit 0 when every check passed
(with tests/hw on PYTHONPATH; ./sorvane.sh hwtest runs it so).
"""
