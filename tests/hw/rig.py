#!/usr/bin/env python3
"""The hardware test set on real serial drivers, inside an emulated PC.

The PC (QEMU under TCG) boots Debian's kernel package, unpacked here and never installed, with
the host's / as its root (read-only, over 9p), so the built test program runs there as it is. It
has a 16550 UART (the 8250 driver, /dev/ttyS1) and an FTDI USB adapter (ftdi_sio, /dev/ttyUSB0);
the far end of each is a peer here that echoes, and floods numbered lines on request. The guest
runs tests/hw/test_hardware.cpp against each port. This side then checks what only it can see:
the UART's register writes and the adapter's control requests (QEMU's trace), and the bytes that
reached the far end. It unplugs and plugs back the adapter when the guest asks.

    rig.py <build folder> <test_hardware binary>      exit 0 when every check passed
"""
import glob
import lzma
import os
import re
import select
import shutil
import socket
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MODULES = ["usb-common", "usbcore", "xhci-hcd", "xhci-pci", "usbserial", "ftdi_sio",
           "virtio_ring", "virtio", "virtio_pci_legacy_dev", "virtio_pci_modern_dev", "virtio_pci",
           "netfs", "fscache", "9pnet", "9pnet_virtio", "9p"]
TRACE_EVENTS = ["serial_write", "usb_serial_set_baud", "usb_serial_set_data",
                "usb_serial_handle_control"]
GUEST_TIMEOUT_S = 1500
FLOOD_LINE = b"0123456789abcdefghijklmnopqrstuvwxyz-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
CASES_PER_PORT = 8 * 2 * 2 * 3  # the form's speeds × data bits × stop bits × parities


def log(text):
    print(f"[rig {time.strftime('%H:%M:%S')}] {text}", flush=True)


# ---- the guest: kernel, modules, init ---------------------------------------------------------

def kernel_package():
    out = subprocess.run(["apt-cache", "depends", "linux-image-amd64"], check=True,
                         capture_output=True, text=True).stdout
    names = re.findall(r"Depends: (linux-image-\d\S*)", out)
    if not names:
        sys.exit("apt-cache names no kernel package behind linux-image-amd64")
    return names[0]


def elf_from_bzimage(bzimage):
    """The uncompressed kernel inside a bzImage: booted as ELF (PVH), it skips decompression,
    seconds of it under TCG."""
    data = open(bzimage, "rb").read()
    start = data.find(b"\xfd7zXZ\x00")
    if start < 0:
        sys.exit(f"{bzimage}: no xz payload (the rig knows only xz-compressed kernels)")
    return lzma.LZMADecompressor().decompress(data[start:])


def prepare_kernel(cache):
    """Downloads and unpacks the kernel package once; the cache is keyed by its name."""
    package = kernel_package()
    folder = os.path.join(cache, package)
    if os.path.exists(os.path.join(folder, "ready")):
        return folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    log(f"downloading {package} (once; kept in {cache})")
    subprocess.run(["apt-get", "download", "-qq", package], cwd=folder, check=True)
    deb = glob.glob(os.path.join(folder, "*.deb"))[0]
    unpacked = os.path.join(folder, "unpacked")
    subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
    os.remove(deb)
    vmlinuz = glob.glob(os.path.join(unpacked, "boot", "vmlinuz-*"))[0]
    with open(os.path.join(folder, "vmlinux"), "wb") as out:
        out.write(elf_from_bzimage(vmlinuz))
    modules = os.path.join(folder, "modules")
    os.makedirs(modules)
    for name in MODULES:
        found = glob.glob(os.path.join(unpacked, "lib", "modules", "*", "kernel", "**",
                                       name + ".ko*"), recursive=True)
        if not found:
            sys.exit(f"{package} has no module {name}")
        blob = open(found[0], "rb").read()
        if found[0].endswith(".xz"):
            blob = lzma.decompress(blob)
        elif found[0].endswith(".zst"):
            blob = subprocess.run(["zstd", "-dc", found[0]], check=True,
                                  capture_output=True).stdout
        open(os.path.join(modules, name + ".ko"), "wb").write(blob)
    shutil.rmtree(unpacked)
    open(os.path.join(folder, "ready"), "w").close()
    return folder


def cpio_newc(entries):
    """An initramfs: (name, mode, bytes or None for a folder) in the kernel's newc format."""
    out = bytearray()
    for ino, (name, mode, body) in enumerate(entries + [("TRAILER!!!", 0, b"")], start=1):
        body = body or b""
        encoded = name.encode() + b"\0"
        header = b"070701" + b"".join(b"%08X" % v for v in (
            ino, mode, 0, 0, 1, 0, len(body), 0, 0, 0, 0, len(encoded), 0))
        out += header + encoded
        out += b"\0" * (-len(out) % 4) + body
        out += b"\0" * (-len(out) % 4)
    return bytes(out)


def build_initramfs(build, kernel):
    init = os.path.join(build, "init")
    subprocess.run(["g++", "-std=c++20", "-static", "-O2", "-Wall", "-Wextra", "-Werror", "-o",
                    init, os.path.join(HERE, "guest_init.cpp")], check=True)
    entries = [("init", 0o100755, open(init, "rb").read()), ("modules", 0o40755, None),
               ("modules/order", 0o100644, "\n".join(MODULES).encode() + b"\n")]
    for name in MODULES:
        entries.append((f"modules/{name}.ko", 0o100644,
                        open(os.path.join(kernel, "modules", name + ".ko"), "rb").read()))
    path = os.path.join(build, "initramfs.cpio")
    open(path, "wb").write(cpio_newc(entries))
    return path


GUEST_SCRIPT = """\
# Run by the guest's init, as root, in the host's tree (read-only) with this folder writable.
exec >"$SORVANE_RIG/guest.log" 2>&1
export QT_QPA_PLATFORM=offscreen NO_AT_BRIDGE=1 XDG_CONFIG_HOME=/tmp/config
export XDG_RUNTIME_DIR=/run/user && mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
cd "$SORVANE_RIG"
for i in $(seq 100); do [ -e /dev/ttyUSB0 ] && break; sleep 0.1; done
echo "=== 16550 (/dev/ttyS1) ==="
SORVANE_TEST_DEVICE=/dev/ttyS1 SORVANE_TEST_FAR_END=echo {binary} -o uart.txt,txt -o -,txt
echo $? > uart.status
echo "=== FTDI (/dev/ttyUSB0) ==="
SORVANE_TEST_DEVICE=/dev/ttyUSB0 SORVANE_TEST_FAR_END=echo SORVANE_TEST_UNPLUG="$SORVANE_RIG" \\
    {binary} -o usb.txt,txt -o -,txt
echo $? > usb.status
"""


# ---- the far ends and the hot-plug ------------------------------------------------------------

class Peer(threading.Thread):
    """The far end of one port: echoes what arrives and records it; after a line "FLOOD" it
    sends numbered lines instead, until told to stop. For the adapter it is also the cable:
    QEMU's usb-serial is attached while its chardev has a client and detached when it goes, so
    closing the connection unplugs the adapter and connecting again plugs it back in. (QEMU 7.2
    crashed now and then on device_del while bytes were moving.)"""

    def __init__(self, path, record):
        super().__init__(daemon=True)
        self.path, self.record = path, open(record, "wb")
        self.flooding = threading.Event()
        self.restart = False
        self.plugged = threading.Event()
        self.plugged.set()
        self.lock = threading.Lock()
        self.sock = None

    def run(self):
        threading.Thread(target=self.flood, daemon=True).start()
        while True:
            self.plugged.wait()
            sock = socket.socket(socket.AF_UNIX)
            for _ in range(600):
                try:
                    sock.connect(self.path)
                    break
                except OSError:
                    time.sleep(0.1)
            else:
                return
            with self.lock:
                self.sock = sock
            self.serve(sock)

    def serve(self, sock):
        pending = b""
        while True:
            try:
                data = sock.recv(65536)
            except OSError:
                return
            if not data:
                return
            self.record.write(data)
            self.record.flush()
            if self.flooding.is_set():
                continue
            pending = (pending + data)[-16:]
            if b"FLOOD\r\n" in pending:
                self.restart = True
                self.flooding.set()
                continue
            try:
                sock.sendall(data)
            except OSError:
                return

    def flood(self):
        number, waiting = 0, b""
        while True:
            self.flooding.wait()
            if self.restart:  # each request floods from line 0
                number, waiting, self.restart = 0, b"", False
            if not waiting:
                waiting = b"".join(b"%08d %s\r\n" % (number + i, FLOOD_LINE) for i in range(8))
                number += 8
            with self.lock:
                sock = self.sock
            # Never blocks, so an unplug is never held up behind a write.
            if sock is None or not select.select([], [sock], [], 0.1)[1]:
                time.sleep(0.01)
                continue
            try:
                waiting = waiting[sock.send(waiting, socket.MSG_DONTWAIT):]
            except OSError:
                time.sleep(0.01)

    def unplug(self):
        self.flooding.clear()
        self.plugged.clear()
        with self.lock:
            sock, self.sock = self.sock, None
        if sock is not None:
            sock.shutdown(socket.SHUT_RDWR)
            sock.close()

    def plug(self):
        self.plugged.set()


def serve_requests(run, ftdi, qemu):
    """The guest writes "unplug" or "plug" to <run>/request; done, the file goes."""
    request = os.path.join(run, "request")
    while qemu.poll() is None:
        if not os.path.exists(request):
            time.sleep(0.05)
            continue
        what = open(request).read().strip()
        if what == "unplug":
            ftdi.unplug()
        elif what == "plug":
            ftdi.plug()
        else:
            log(f"unknown request {what!r}")
        log(what)
        os.remove(request)


def run_guest(build, binary):
    kernel = prepare_kernel(os.path.join(build, "cache"))
    initramfs = build_initramfs(build, kernel)
    run = os.path.join(build, "run")
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    open(os.path.join(run, "guest.sh"), "w").write(GUEST_SCRIPT.format(binary=binary))
    open(os.path.join(run, "events"), "w").write("\n".join(TRACE_EVENTS) + "\n")
    at = lambda name: os.path.join(run, name)
    qemu_cmd = [
        "qemu-system-x86_64", "-machine", "pc,accel=tcg", "-m", "768", "-nodefaults",
        "-no-user-config", "-display", "none", "-no-reboot",
        "-kernel", os.path.join(kernel, "vmlinux"), "-initrd", initramfs,
        "-append", f"console=ttyS0 loglevel={os.environ.get('SORVANE_RIG_LOGLEVEL', '1')} panic=-1 rig={run}",
        "-chardev", f"file,id=console,path={at('console.log')}", "-serial", "chardev:console",
        "-chardev", f"socket,id=uart,path={at('uart.sock')},server=on,wait=off",
        "-serial", "chardev:uart",
        "-device", "qemu-xhci,id=xhci",
        "-chardev", f"socket,id=ftdi,path={at('ftdi.sock')},server=on,wait=off",
        "-device", "usb-serial,id=ftdi,bus=xhci.0,chardev=ftdi",
        "-fsdev", "local,id=root,path=/,security_model=none,readonly=on,multidevs=remap",
        "-device", "virtio-9p-pci,fsdev=root,mount_tag=root",
        "-fsdev", f"local,id=rig,path={run},security_model=none",
        "-device", "virtio-9p-pci,fsdev=rig,mount_tag=rig",
        "-trace", f"events={at('events')}", "-D", at("trace.log"),
    ]
    log("booting the emulated PC")
    started = time.monotonic()
    qemu = subprocess.Popen(qemu_cmd, stdout=open(at("qemu.log"), "wb"), stderr=subprocess.STDOUT)
    uart = Peer(at("uart.sock"), at("uart.far-end"))
    ftdi = Peer(at("ftdi.sock"), at("ftdi.far-end"))
    uart.start()
    ftdi.start()  # the adapter attaches once its far end is connected
    threading.Thread(target=serve_requests, args=(run, ftdi, qemu), daemon=True).start()
    try:
        qemu.wait(timeout=GUEST_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        qemu.kill()
        qemu.wait()
        log(f"the guest did not finish within {GUEST_TIMEOUT_S} s")
    log(f"the guest ran {time.monotonic() - started:.0f} s; QEMU exited with {qemu.returncode}")
    return run



# ---- what only the host sees ------------------------------------------------------------------

CASE = re.compile(rb"CASE (\d+) (\d)([NOE])(\d) rts=(\d) dtr=(\d)\r")


def cases_in(far_end):
    """The settings each marker line named, in the order they reached the far end."""
    return [(int(m[1]), int(m[2]), m[3].decode(), int(m[4]), int(m[5]), int(m[6]))
            for m in CASE.finditer(far_end)]


def check_uart_registers(trace, expected_cases):
    """Replays the UART's register writes. When a marker line has gone out through the transmit
    register, the divisor, line control and modem control must be what it names; another
    program's settings (stick parity, 6 bits) must have reached the UART before it; and the first
    modem-control write after it (Close Com) must drop DTR and leave RTS."""
    failures, seen = [], []
    lcr = dll = dlm = mcr = 0
    line = bytearray()
    foreign_seen = False
    close_pending = None  # (case, rts) while Close Com's DTR drop is due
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
                foreign_seen = True
        elif addr == 4:
            if close_pending:
                case, rts = close_pending
                if val & 1 or bool(val & 2) != rts:
                    failures.append(f"{case}: after Close Com MCR=0x{val:02x}, wanted DTR off "
                                    f"and RTS {'on' if rts else 'off'}")
                close_pending = None
            mcr = val
        elif addr == 0:
            line.append(val)
            if val != 0x0A:
                continue
            found = CASE.search(bytes(line))
            line.clear()
            if not found:
                continue
            baud, bits, parity, stop, rts, dtr = (int(found[1]), int(found[2]),
                                                  found[3].decode(), int(found[4]),
                                                  int(found[5]), int(found[6]))
            name = found[0].decode().strip()
            seen.append((baud, bits, parity, stop, rts, dtr))
            want_lcr = (bits - 5) | (0x04 if stop == 2 else 0) | {"N": 0, "O": 0x08,
                                                                   "E": 0x18}[parity]
            problems = []
            if (dlm << 8 | dll) != 115200 // baud:
                problems.append(f"divisor {dlm << 8 | dll}, wanted {115200 // baud}")
            # Without parity enabled the even-parity select bit means nothing (Linux sets it
            # whenever odd is not asked for); stick parity is set for CMSPAR with or without.
            if (lcr & ~0x10 if parity == "N" else lcr) != want_lcr:
                problems.append(f"LCR 0x{lcr:02x}, wanted 0x{want_lcr:02x}")
            if (mcr & 3) != (dtr | rts << 1):
                problems.append(f"MCR 0x{mcr:02x}: DTR {mcr & 1}, RTS {mcr >> 1 & 1}")
            if not foreign_seen:
                problems.append("another program's settings never reached the UART before it")
            if problems:
                failures.append(f"{name}: " + "; ".join(problems))
            foreign_seen = False
            if dtr:
                close_pending = (name, rts)
    if seen != expected_cases:
        failures.append(f"{len(seen)} marker lines went out through the UART, "
                        f"{len(expected_cases)} reached the far end")
    return failures


def check_adapter_requests(trace, expected_cases):
    """Replays the adapter's control requests. Another program's settings (1200 baud) start a
    case; before the next one starts, the adapter must have held the case's speed (within the
    FTDI's divisor rounding), size, parity, stop bits and modem lines all at once."""
    failures = []
    baud, data, modem = None, None, 0
    segments, current = [], None
    for m in re.finditer(r"^usb_serial_(set_baud|set_data|handle_control) dev \S+ (.*)$", trace,
                         re.M):
        kind, rest = m[1], m[2]
        if kind == "set_baud":
            new = int(rest.split()[-1])
            if new == 1200 and baud != 1200:
                current = set()
                segments.append(current)
            baud = new
        elif kind == "set_data":
            d = re.match(r"parity (\w), data bits (\d), stop bits (\d)", rest)
            data = (d[1], int(d[2]), int(d[3]))
        else:
            c = re.match(r"got control 0x([0-9a-f]+), value 0x([0-9a-f]+)", rest)
            if c and int(c[1], 16) == 0x4001:
                value = int(c[2], 16)
                if value & 0x100:
                    modem = (modem & ~1) | (value & 1)
                if value & 0x200:
                    modem = (modem & ~2) | (value & 2)
        if current is not None and baud and data:
            current.add((baud, data, modem))
    if len(segments) < len(expected_cases):
        return [f"the adapter saw {len(segments)} foreign settings, "
                f"wanted one before each of {len(expected_cases)} cases"]
    for (b, bits, parity, stop, rts, dtr), states in zip(expected_cases, segments):
        if not any(abs(sb - b) <= b * 0.03 and sd == (parity, bits, stop) and sm == dtr | rts << 1
                   for sb, sd, sm in states):
            failures.append(f"CASE {b} {bits}{parity}{stop} rts={rts} dtr={dtr}: the adapter "
                            f"never held it (it held {sorted(states)[:6]}...)")
    return failures


def check(run):
    ok = True
    for port in ("uart", "usb"):
        status_file = os.path.join(run, f"{port}.status")
        status = open(status_file).read().strip() if os.path.exists(status_file) else "missing"
        if status != "0":
            ok = False
            log(f"FAIL: the guest's tests on the {port} ended with {status}")
    trace = open(os.path.join(run, "trace.log"), errors="replace").read()
    every_byte = bytes(range(256)) * 20
    for port, far in (("uart", "uart.far-end"), ("usb", "ftdi.far-end")):
        far_end = open(os.path.join(run, far), "rb").read()
        cases = cases_in(far_end)
        if len(cases) != CASES_PER_PORT:
            ok = False
            log(f"FAIL: {len(cases)} marker lines reached the {port}'s far end, "
                f"wanted {CASES_PER_PORT}")
        if every_byte not in far_end:
            ok = False
            log(f"FAIL: the {port}'s far end never got the 256 byte values 20 times in a row")
        failures = (check_uart_registers(trace, cases) if port == "uart"
                    else check_adapter_requests(trace, cases))
        for failure in failures[:20]:
            log(f"FAIL ({port}): {failure}")
        ok = ok and not failures
        if not failures:
            log(f"{port}: {len(cases)} cases held on the line, as the host saw it")
    return ok


def main():
    build, binary = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    run = run_guest(build, binary)
    guest_log = os.path.join(run, "guest.log")
    if os.path.exists(guest_log):
        for text in open(guest_log, errors="replace"):
            if not text.startswith(("PASS", "Config:", "*********")):
                print("  guest: " + text, end="")
    ok = check(run)
    log("PASS" if ok else f"FAIL (the run's files: {run})")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
