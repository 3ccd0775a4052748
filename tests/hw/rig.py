#!/usr/bin/env python3
"""The hardware test set on real serial drivers, inside an emulated PC.

The PC (QEMU under TCG) boots Debian's kernel package, unpacked here and never installed, with
the host's / as its root (read-only, over 9p), so the built test program runs there as it is. It
has a 16550 UART (the 8250 driver, /dev/ttyS1) and an FTDI USB adapter (ftdi_sio, /dev/ttyUSB0);
the far end of each is a peer here that echoes, and floods numbered lines on request. The guest
runs tests/hw/test_hardware.cpp against each port. This side then checks what only it can see:
the UART's register writes and the adapter's control requests (QEMU's trace), and the bytes that
reached the far end. It unplugs and plugs back the adapter when the guest asks.

The third port is a CDC-ACM board (cdc-acm, /dev/ttyACM0) inside the guest itself: dummy_hcd
is both the PC's USB host and the board's USB device, and the board is a gadget with one ACM
function, played by tests/hw/acm_far_end.py in the guest. That far end records cdc-acm's
requests through usbmon, which this side judges as it judges the other two ports' traces, and
unplugs and plugs back the board when the test asks.

The cases come from the test program itself (-datatags): each must reach the far end and the
line exactly once, and every test the rig runs on a port must pass, not skip.

    rig.py <build folder> <test_hardware binary>      exit 0 when every check passed
"""
import collections
import glob
import gzip
import lzma
import os
import re
import select
import shlex
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKOUT = os.path.dirname(os.path.dirname(HERE))
# The drivers the guest needs; what they stand on, and the order, come from the kernel package's
# own dependencies (depmod), so each kernel release gets its own list.
MODULE_ROOTS = ["xhci-pci", "ftdi_sio", "virtio_pci", "9pnet_virtio", "9p",
                # a CDC-ACM board: dummy_hcd plays both the PC's USB host and the board's USB
                # device, the board is a gadget with one ACM function, cdc-acm drives it
                "dummy_hcd", "usb_f_acm", "cdc-acm", "usbmon"]
TRACE_EVENTS = ["serial_write", "usb_serial_set_baud", "usb_serial_set_data",
                "usb_serial_handle_control"]
GUEST_TIMEOUT_S = 1500
FLOOD_LINE = b"0123456789abcdefghijklmnopqrstuvwxyz-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# The test functions each port runs; every one of them must pass there.
PORT_TESTS = {
    "uart": ["formSettingsReachTheLine", "everyByteValueBothWays"],
    "usb": ["formSettingsReachTheLine", "everyByteValueBothWays", "unplugWhileReceiving",
            "unplugWhileSending"],
    "acm": ["formSettingsReachTheLine", "everyByteValueBothWays", "unplugWhileReceiving",
            "unplugWhileSending", "heldByAnotherProgram"],
}
CASE_FUNCTION = "formSettingsReachTheLine"


def log(text):
    print(f"[rig {time.strftime('%H:%M:%S')}] {text}", flush=True)


# ---- the guest: kernel, modules, init ---------------------------------------------------------

def kernel_package():
    # apt's words follow the user's language; the field names are read here.
    out = subprocess.run(["apt-cache", "depends", "linux-image-amd64"], check=True,
                         capture_output=True, text=True,
                         env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    names = re.findall(r"Depends: (linux-image-\d\S*)", out)
    if not names:
        sys.exit("apt-cache names no kernel package behind linux-image-amd64")
    return names[0]


def elf_from_bzimage(bzimage):
    """The uncompressed kernel inside a bzImage: booted as ELF (PVH), it skips decompression,
    seconds of it under TCG. None when its payload is not xz (QEMU then boots the bzImage)."""
    data = open(bzimage, "rb").read()
    start = data.find(b"\xfd7zXZ\x00")
    if start < 0:
        return None
    return lzma.LZMADecompressor().decompress(data[start:])


def module_name(path):
    return re.sub(r"\.ko(\.\w+)?$", "", os.path.basename(path)).replace("-", "_")


def module_load_order(dep_text, builtin_text, roots):
    """The modules to load for `roots`, each after what it depends on, from modules.dep (a line
    "path: dependency paths..."); roots built into the kernel need nothing."""
    deps, paths = {}, {}
    for line in dep_text.splitlines():
        if ":" not in line:
            continue
        path, rest = line.split(":", 1)
        name = module_name(path)
        deps[name], paths[name] = [module_name(d) for d in rest.split()], path
    builtin = {module_name(line.strip()) for line in builtin_text.splitlines() if line.strip()}
    order = []

    def visit(name, chain):
        if name in order or name in builtin:
            return
        if name not in deps:
            sys.exit(f"the kernel package has no module {name} (needed by {' <- '.join(chain)})")
        for dependency in deps[name]:
            visit(dependency, chain + [dependency])
        order.append(name)

    for root in roots:
        visit(root.replace("-", "_"), [root])
    return [(name, paths[name]) for name in order]


def decompressed(path):
    blob = open(path, "rb").read()
    if path.endswith(".xz"):
        return lzma.decompress(blob)
    if path.endswith(".gz"):
        return gzip.decompress(blob)
    if path.endswith(".zst"):
        return subprocess.run(["zstd", "-dc", path], check=True, capture_output=True).stdout
    return blob


def prepare_kernel(cache):
    """Downloads the kernel package once (the cache is keyed by its name) and takes out of it the
    kernel and the modules MODULE_ROOTS need, decompressed, with their load order."""
    package = kernel_package()
    folder = os.path.join(cache, package)
    ready = os.path.join(folder, "ready")
    wanted = " ".join(MODULE_ROOTS) + "\n"
    if os.path.exists(ready) and open(ready).read() == wanted:
        return folder
    os.makedirs(folder, exist_ok=True)
    debs = glob.glob(os.path.join(folder, "*.deb"))
    if not debs:
        log(f"downloading {package} (once; kept in {cache})")
        subprocess.run(["apt-get", "download", "-qq", package], cwd=folder, check=True)
        debs = glob.glob(os.path.join(folder, "*.deb"))
    with tempfile.TemporaryDirectory(dir=folder) as unpacked:
        subprocess.run(["dpkg-deb", "-x", debs[0], unpacked], check=True)
        vmlinuz = glob.glob(os.path.join(unpacked, "boot", "vmlinuz-*"))[0]
        elf = elf_from_bzimage(vmlinuz)
        for name in ("vmlinux", "vmlinuz"):
            if os.path.exists(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))
        if elf:
            open(os.path.join(folder, "vmlinux"), "wb").write(elf)
        else:
            shutil.copy(vmlinuz, os.path.join(folder, "vmlinuz"))
        # Debian 12 ships /lib/modules, 13 /usr/lib/modules; depmod -b wants the folder that
        # holds lib/modules.
        trees = glob.glob(os.path.join(unpacked, "lib", "modules", "*")) + glob.glob(
            os.path.join(unpacked, "usr", "lib", "modules", "*"))
        if len(trees) != 1:
            sys.exit(f"{package}: wanted one modules folder, found {trees}")
        tree = trees[0]
        version = os.path.basename(tree)
        base = os.path.dirname(os.path.dirname(os.path.dirname(tree)))
        depmod = shutil.which("depmod") or "/sbin/depmod"
        subprocess.run([depmod, "-b", base, version], check=True)
        builtin = os.path.join(tree, "modules.builtin")
        order = module_load_order(open(os.path.join(tree, "modules.dep")).read(),
                                  open(builtin).read() if os.path.exists(builtin) else "",
                                  MODULE_ROOTS)
        modules = os.path.join(folder, "modules")
        shutil.rmtree(modules, ignore_errors=True)
        os.makedirs(modules)
        for name, path in order:
            open(os.path.join(modules, name + ".ko"), "wb").write(
                decompressed(os.path.join(tree, path)))
        open(os.path.join(modules, "order"), "w").write("".join(n + "\n" for n, _ in order))
    open(ready, "w").write(wanted)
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


def build_initramfs(build, kernel, config):
    """The guest's init, its modules, and rig.conf: the rig's folder and the host folders the
    guest must see through its own mounts, one "key path" a line."""
    init = os.path.join(build, "init")
    subprocess.run(["g++", "-std=c++20", "-static", "-O2", "-Wall", "-Wextra", "-Werror", "-o",
                    init, os.path.join(HERE, "guest_init.cpp")], check=True)
    modules = os.path.join(kernel, "modules")
    order = open(os.path.join(modules, "order")).read().split()
    entries = [("init", 0o100755, open(init, "rb").read()), ("modules", 0o40755, None),
               ("modules/order", 0o100644, "".join(n + "\n" for n in order).encode()),
               ("rig.conf", 0o100644, "".join(f"{k} {v}\n" for k, v in config).encode())]
    for name in order:
        entries.append((f"modules/{name}.ko", 0o100644,
                        open(os.path.join(modules, name + ".ko"), "rb").read()))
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
SORVANE_TEST_DEVICE=/dev/ttyS1 SORVANE_TEST_FAR_END=echo {binary} {uart_tests} \\
    -o uart.txt,txt -o -,txt
echo $? > uart.status
echo "=== FTDI (/dev/ttyUSB0) ==="
SORVANE_TEST_DEVICE=/dev/ttyUSB0 SORVANE_TEST_FAR_END=echo SORVANE_TEST_UNPLUG="$SORVANE_RIG" \\
    {binary} {usb_tests} -o usb.txt,txt -o -,txt
echo $? > usb.status
echo "=== CDC-ACM (/dev/ttyACM0) ==="
mkdir -p acm
/usr/bin/python3 {acm_far_end} "$SORVANE_RIG" >acm.board.log 2>&1 &
board=$!
for i in $(seq 600); do [ -e acm/ready ] && break; sleep 0.1; done
SORVANE_TEST_DEVICE=/dev/ttyACM0 SORVANE_TEST_FAR_END=echo SORVANE_TEST_UNPLUG="$SORVANE_RIG/acm" \\
    {binary} {acm_tests} -o acm.txt,txt -o -,txt
echo $? > acm.status
kill $board
wait $board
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


def qemu_value(text):
    """A value inside QEMU's comma-separated options: a comma in it is doubled."""
    return text.replace(",", ",,")


def folders_to_keep(binary):
    """The host folders the guest must see as they are: the checkout and the test program's."""
    kept = []
    for folder in sorted({CHECKOUT, os.path.dirname(binary)}, key=len):
        if not any(folder == k or folder.startswith(k.rstrip("/") + "/") for k in kept):
            kept.append(folder)
    return kept


def run_guest(build, binary):
    kernel = prepare_kernel(os.path.join(build, "cache"))
    run = os.path.join(build, "run")
    kept = folders_to_keep(binary)
    for path in [run, binary] + kept:
        if "\n" in path or "\0" in path:
            sys.exit(f"a path with a line break cannot be passed to the guest: {path!r}")
    config = [("rig", run)] + [("keep", folder) for folder in kept]
    initramfs = build_initramfs(build, kernel, config)
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    open(os.path.join(run, "guest.sh"), "w").write(GUEST_SCRIPT.format(
        binary=shlex.quote(binary), uart_tests=" ".join(PORT_TESTS["uart"]),
        usb_tests=" ".join(PORT_TESTS["usb"]), acm_tests=" ".join(PORT_TESTS["acm"]),
        acm_far_end=shlex.quote(os.path.join(HERE, "acm_far_end.py"))))
    at = lambda name: os.path.join(run, name)
    # The sockets, the kernel and QEMU's own files in a short folder of their own: a socket's
    # path has room for 107 bytes, and QEMU's options split at commas.
    short = tempfile.mkdtemp(prefix="sorvane-rig-")
    try:
        kernel_file = os.path.join(kernel, "vmlinux")
        if not os.path.exists(kernel_file):
            kernel_file = os.path.join(kernel, "vmlinuz")
        for name, source in (("kernel", kernel_file), ("initramfs", initramfs)):
            os.symlink(source, os.path.join(short, name))
        open(os.path.join(short, "events"), "w").write("\n".join(TRACE_EVENTS) + "\n")
        return boot(run, short, at)
    finally:
        shutil.rmtree(short, ignore_errors=True)


def boot(run, short, at):
    here = lambda name: os.path.join(short, name)
    loglevel = os.environ.get("SORVANE_RIG_LOGLEVEL", "1")
    qemu_cmd = [
        "qemu-system-x86_64", "-machine", "pc,accel=tcg", "-m", "768", "-nodefaults",
        "-no-user-config", "-display", "none", "-no-reboot",
        "-kernel", here("kernel"), "-initrd", here("initramfs"),
        "-append", f"console=ttyS0 loglevel={loglevel} panic=-1",
        "-chardev", f"file,id=console,path={here('console.log')}", "-serial", "chardev:console",
        "-chardev", f"socket,id=uart,path={here('uart.sock')},server=on,wait=off",
        "-serial", "chardev:uart",
        "-device", "qemu-xhci,id=xhci",
        "-chardev", f"socket,id=ftdi,path={here('ftdi.sock')},server=on,wait=off",
        "-device", "usb-serial,id=ftdi,bus=xhci.0,chardev=ftdi",
        "-fsdev", "local,id=root,path=/,security_model=none,readonly=on,multidevs=remap",
        "-device", "virtio-9p-pci,fsdev=root,mount_tag=root",
        "-fsdev", f"local,id=rig,path={qemu_value(run)},security_model=none",
        "-device", "virtio-9p-pci,fsdev=rig,mount_tag=rig",
        "-trace", f"events={here('events')}", "-D", here("trace.log"),
    ]
    log("booting the emulated PC")
    started = time.monotonic()
    qemu = subprocess.Popen(qemu_cmd, stdout=open(at("qemu.log"), "wb"), stderr=subprocess.STDOUT)
    uart = Peer(here("uart.sock"), at("uart.far-end"))
    ftdi = Peer(here("ftdi.sock"), at("ftdi.far-end"))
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
    for name in ("console.log", "trace.log"):
        if os.path.exists(here(name)):
            shutil.move(here(name), at(name))
    return run


# ---- what only the host sees ------------------------------------------------------------------

CASE_TAG = re.compile(r"(\d+) (\d)([NOE])(\d) rts=(\d) dtr=(\d)")
CASE = re.compile(rb"CASE (\d+ \d[NOE]\d rts=\d dtr=\d)\r")


def parse_case(tag):
    m = CASE_TAG.fullmatch(tag)
    if not m:
        sys.exit(f"the test program names a case the rig cannot read: {tag!r}")
    return (int(m[1]), int(m[2]), m[3], int(m[4]), int(m[5]), int(m[6]))


def cases_of(binary):
    """The test program's own cases, in its order: its data tags for the settings test."""
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config,
                   NO_AT_BRIDGE="1")
        env.pop("SORVANE_TEST_DEVICE", None)
        out = subprocess.run([binary, "-datatags"], check=True, capture_output=True, text=True,
                             env=env).stdout
    prefix = f"TestHardware {CASE_FUNCTION} "
    tags = [line[len(prefix):] for line in out.splitlines() if line.startswith(prefix)]
    if not tags:
        sys.exit(f"{binary} -datatags names no case of {CASE_FUNCTION}")
    return tags


def markers_in(far_end):
    """The cases each marker line named, in the order they reached the far end."""
    return [m[1].decode() for m in CASE.finditer(far_end)]


def check_markers(markers, tags):
    """Each of the test program's cases reached the far end exactly once, and nothing else."""
    failures = []
    seen = collections.Counter(markers)
    for tag in tags:
        if tag not in seen:
            failures.append(f"CASE {tag} never reached the far end")
    for marker, count in seen.items():
        if marker not in tags:
            failures.append(f"CASE {marker} reached the far end, and the test has no such case")
        elif count > 1:
            failures.append(f"CASE {marker} reached the far end {count} times")
    return failures


RESULT = re.compile(r"^(PASS   |FAIL!  |SKIP   |XFAIL  |XPASS  |BPASS  |BFAIL  |BXPASS |BXFAIL ): "
                    r"TestHardware::(\w+)\((.*?)\)(?=\s|$)", re.M)


def check_results(report, functions, tags):
    """The test program's own report for a port (-o file,txt): every function the rig ran there,
    each case of the settings test, passed; a skip is a failure here."""
    failures, passed = [], set()
    for m in RESULT.finditer(report):
        verdict, function, tag = m[1].strip(), m[2], m[3]
        if verdict == "PASS":
            passed.add((function, tag))
        elif function in functions or verdict != "SKIP":
            failures.append(f"{function}({tag}): {verdict}")
    for function in functions:
        wanted = tags if function == CASE_FUNCTION else [""]
        missing = [tag for tag in wanted if (function, tag) not in passed]
        if missing:
            failures.append(f"{function}: {len(missing)} of {len(wanted)} did not pass "
                            f"({', '.join(missing[:3]) or 'no data tag'}...)")
    return failures


class CaseLedger:
    """What the judges that replay a trace up to each case's marker line share: the cases seen,
    in order, those that held, and the Close Com due after a case with DTR on (Linux tells the
    device only of a line that changes, so a case with DTR off has no Close Com to judge).
    `device` names what the trace shows ("the UART", "the board") in the failures."""

    def __init__(self, device):
        self.device = device
        self.failures, self.seen, self.held = [], [], set()
        self.foreign_seen = False
        self.close_pending = None  # (case name, rts) while Close Com's DTR drop is due

    def marker(self, tag, problems):
        """A case's marker line went out; `problems` are what the device's state got wrong."""
        name = "CASE " + tag
        case = parse_case(tag)
        self.seen.append(case)
        if not self.foreign_seen:
            problems.append(f"another program's settings never reached {self.device} before it")
        if problems:
            self.failures.append(f"{name}: " + "; ".join(problems))
        else:
            self.held.add(name)
        self.foreign_seen = False
        rts, dtr = case[4], case[5]
        if dtr:
            self.close_pending = (name, rts)

    def modem_lines(self, dtr, rts, describe):
        """The device's modem lines changed; the first change after a marker is Close Com's.
        describe(wanted_rts) says what the device got, for the failure."""
        if not self.close_pending:
            return
        name, wanted_rts = self.close_pending
        self.close_pending = None
        if dtr or rts != bool(wanted_rts):
            self.failures.append(f"{name}: after Close Com {describe(wanted_rts)}")
            self.held.discard(name)

    def result(self, expected_cases, never_closed):
        if self.close_pending:
            self.failures.append(f"{self.close_pending[0]}: Close Com never {never_closed}")
            self.held.discard(self.close_pending[0])
        if self.seen != expected_cases:
            self.failures.append(f"{len(self.seen)} marker lines went out to {self.device}, "
                                 f"{len(expected_cases)} reached the far end, or in another order")
        return self.failures, len(self.held)


def check_uart_registers(trace, expected_cases):
    """Replays the UART's register writes. When a marker line has gone out through the transmit
    register, the divisor, line control and modem control must be what it names; another
    program's settings (stick parity, 6 bits) must have reached the UART before it; and the first
    modem-control write after it (Close Com) must drop DTR and leave RTS. Returns the failures
    and the number of cases that held."""
    ledger = CaseLedger("the UART")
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
            ledger.modem_lines(val & 1, bool(val & 2), lambda rts: f"MCR=0x{val:02x}, wanted DTR "
                               f"off and RTS {'on' if rts else 'off'}")
            mcr = val
        elif addr == 0:
            line.append(val)
            if val != 0x0A:
                continue
            found = CASE.search(bytes(line))
            line.clear()
            if not found:
                continue
            baud, bits, parity, stop, rts, dtr = parse_case(found[1].decode())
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
            ledger.marker(found[1].decode(), problems)
    return ledger.result(expected_cases, "wrote the modem control register")

FTDI_MODEM_CTRL, FTDI_GET_MODEM_STATUS = 0x4001, 0xC005


def check_adapter_requests(trace, expected_cases):
    """Replays the adapter's control requests. Another program's settings (1200 baud) start a
    case. The state the adapter holds when the test reads the modem lines back (TIOCMGET asks
    the adapter for its status: the case's last such request), just before Close Com, must be
    the case's speed (within the FTDI's divisor rounding), size, parity, stop bits and modem
    lines; the next modem request (Close Com) must drop DTR and leave RTS. Returns the failures
    and the number of cases that held."""
    baud, data, modem = None, None, 0
    segments = []  # per case: [state at its last status read, the first modem write after it]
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
                if value & 0x100:
                    modem = (modem & ~1) | (value & 1)
                if value & 0x200:
                    modem = (modem & ~2) | (value & 2)
    if len(segments) < len(expected_cases):
        return [f"the adapter saw {len(segments)} foreign settings, "
                f"wanted one before each of {len(expected_cases)} cases"], 0
    failures, held = [], 0
    for (b, bits, parity, stop, rts, dtr), (state, close) in zip(expected_cases, segments):
        name = f"CASE {b} {bits}{parity}{stop} rts={rts} dtr={dtr}"
        if state is None:
            failures.append(f"{name}: the modem lines were never read back")
            continue
        sb, sd, sm = state
        problems = []
        if sb is None or abs(sb - b) > b * 0.03:
            problems.append(f"speed {sb}")
        if sd != (parity, bits, stop):
            problems.append(f"data {sd}")
        if sm != dtr | rts << 1:
            problems.append(f"DTR {sm & 1}, RTS {sm >> 1 & 1}")
        if close is None or not close & 0x100 or close & 1 or close & 0x200:
            problems.append(f"Close Com's modem request {close if close is None else hex(close)}"
                            ", wanted DTR dropped and RTS left")
        if problems:
            failures.append(f"{name}: before Close Com the adapter held " + "; ".join(problems))
        else:
            held += 1
    return failures, held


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
    """Replays the requests cdc-acm sent the board, as usbmon saw them. When a marker line goes
    out, the last SET_LINE_CODING must be the case's (rate, stop bits, parity, data bits) and the
    last SET_CONTROL_LINE_STATE its DTR and RTS; another program's coding must have reached the
    board before it; the first line-state request after it (Close Com) must drop DTR and leave
    RTS. Returns the failures and the number of cases that held."""
    ledger = CaseLedger("the board")
    coding, lines = None, None
    for kind, setup, data in usbmon_submissions(text):
        if kind == "Co" and setup and setup[0] == "21":
            if setup[1] == ACM_SET_LINE_CODING and len(data) >= 7:
                coding = (int.from_bytes(data[:4], "little"), data[4], data[5], data[6])
                ledger.foreign_seen = ledger.foreign_seen or coding == ACM_FOREIGN_CODING
            elif setup[1] == ACM_SET_CONTROL_LINE_STATE:
                lines = int(setup[2], 16) & 3
                ledger.modem_lines(lines & 1, bool(lines & 2), lambda rts: f"DTR {lines & 1}, RTS "
                                   f"{lines >> 1 & 1}, wanted DTR 0 and RTS {rts}")
        elif kind == "Bo":
            found = CASE.search(data)
            if not found:
                continue
            baud, bits, parity, stop, rts, dtr = parse_case(found[1].decode())
            want = (baud, 0 if stop == 1 else 2, {"N": 0, "O": 1, "E": 2}[parity], bits)
            problems = []
            if coding != want:
                problems.append(f"line coding {coding}, wanted {want}")
            if lines != dtr | rts << 1:
                problems.append(f"line state {lines}, wanted DTR {dtr} and RTS {rts}")
            ledger.marker(found[1].decode(), problems)
    return ledger.result(expected_cases, "sent the line state")

def report_failures(port, what, failures, shown=10):
    for failure in failures[:shown]:
        log(f"FAIL ({port}, {what}): {failure}")
    if len(failures) > shown:
        log(f"FAIL ({port}, {what}): ... {len(failures) - shown} more")


def check(run, tags):
    """Each port's verdict from three sides, each reported on its own so that one side's
    failures never hide another's: the guest's own report, what the far end received, and what
    the line held as the host saw it."""
    ok = True
    trace = open(os.path.join(run, "trace.log"), errors="replace").read()
    every_byte = bytes(range(256)) * 20
    cases = [parse_case(tag) for tag in tags]
    for port, far in (("uart", "uart.far-end"), ("usb", "ftdi.far-end"), ("acm", "acm.far-end")):
        guest = []
        status_file = os.path.join(run, f"{port}.status")
        status = open(status_file).read().strip() if os.path.exists(status_file) else "missing"
        if status != "0":
            guest.append(f"the guest's tests ended with {status}")
        report_file = os.path.join(run, f"{port}.txt")
        report = open(report_file, errors="replace").read() if os.path.exists(report_file) else ""
        guest += check_results(report, PORT_TESTS[port], tags)
        far_file = os.path.join(run, far)
        far_end = open(far_file, "rb").read() if os.path.exists(far_file) else b""
        markers = markers_in(far_end)
        received = check_markers(markers, tags)
        if every_byte not in far_end:
            received.append("the far end never got the 256 byte values 20 times in a row")
        if port == "uart":
            line, held = check_uart_registers(trace, [parse_case(m) for m in markers])
        elif port == "usb":
            line, held = check_adapter_requests(trace, cases)
        else:
            usbmon = os.path.join(run, "acm.usbmon")
            line, held = check_acm_requests(
                open(usbmon, errors="replace").read() if os.path.exists(usbmon) else "",
                [parse_case(m) for m in markers])
        report_failures(port, "guest", guest)
        report_failures(port, "far end", received)
        report_failures(port, "line", line)
        ok = ok and not (guest or received or line)
        log(f"{port}: {held} cases held on the line, as the host saw it")
    return ok


def main():
    build, binary = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    tags = cases_of(binary)
    run = run_guest(build, binary)
    guest_log = os.path.join(run, "guest.log")
    if os.path.exists(guest_log):
        for text in open(guest_log, errors="replace"):
            if not text.startswith(("PASS", "Config:", "*********")):
                print("  guest: " + text, end="")
    board_log = os.path.join(run, "acm.board.log")
    if os.path.exists(board_log):
        for text in open(board_log, errors="replace"):
            print("  board: " + text, end="")
    ok = check(run, tags)
    log("PASS" if ok else f"FAIL (the run's files: {run})")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
