"""The emulated PC: QEMU without hardware acceleration, booting the prepared kernel and
initramfs, with the host's / as its read-only root and the run folder writable, both over 9p,
and the ports of the ports table. This side plays the far end of each port that QEMU gives a
socket for, and answers its unplug requests, until the guest powers off."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from . import far_end
from .initramfs import build_initramfs
from .kernel import kernel_file, prepare_kernel
from .log import log
from .ports import STORM_ROUNDS, arguments

HERE = os.path.dirname(os.path.abspath(__file__))
HW = os.path.dirname(HERE)
CHECKOUT = os.path.dirname(os.path.dirname(HW))
GUEST_TIMEOUT_S = 1500
TRACE_EVENTS = ["serial_write", "usb_serial_set_baud", "usb_serial_set_data",
                "usb_serial_handle_control"]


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


def write_guest_files(run, binary, ports, soak):
    """The guest's script and what it reads: the program, the rig package, the storm's rounds,
    the soak's seconds, the ports, and what the program is given for each port (one argument a
    line: a row's tag holds spaces)."""
    shutil.copy(os.path.join(HERE, "guest.sh"), os.path.join(run, "guest.sh"))
    files = {
        "program": binary + "\n",
        "package": HW + "\n",
        "storm": f"{STORM_ROUNDS}\n",
        "soak": f"{soak}\n",
        "ports": "".join(f"{p.name} {p.device} {'host' if p.qemu else 'board'} {p.title} "
                         f"{'yes' if p.unplug else 'no'}\n" for p in ports),
    }
    for port in ports:
        files[f"{port.name}.tests"] = "".join(f"{test}\n" for test in arguments(port))
    for name, text in files.items():
        pathlib.Path(run, name).write_text(text, encoding="utf-8")


def run_guest(build, binary, ports, soak):
    """Boots the PC for `binary` with `ports`, soaking for `soak` seconds where a port soaks;
    returns the run folder once the guest is done."""
    kernel = prepare_kernel(os.path.join(build, "cache"))
    run = os.path.join(build, "run")
    kept = folders_to_keep(binary)
    for path in [run, binary, HW] + kept:
        if "\n" in path or "\0" in path:
            sys.exit(f"a path with a line break cannot be passed to the guest: {path!r}")
    config = [("rig", run)] + [("keep", folder) for folder in kept]
    initramfs = build_initramfs(build, kernel, config)
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    write_guest_files(run, binary, ports, soak)
    # The sockets, the kernel and QEMU's own files in a short folder of their own: a socket's
    # path has room for 107 bytes, and QEMU's options split at commas.
    with tempfile.TemporaryDirectory(prefix="sorvane-rig-") as short:
        for name, source in (("kernel", kernel_file(kernel)), ("initramfs", initramfs)):
            os.symlink(source, os.path.join(short, name))
        pathlib.Path(short, "events").write_text("\n".join(TRACE_EVENTS) + "\n",
                                                 encoding="utf-8")
        boot(run, short, ports, GUEST_TIMEOUT_S + soak)
    return run


def boot(run, short, ports, timeout):
    def here(name):
        return os.path.join(short, name)

    loglevel = os.environ.get("SORVANE_RIG_LOGLEVEL", "1")
    qemu_cmd = [
        "qemu-system-x86_64", "-machine", "pc,accel=tcg", "-m", "768", "-nodefaults",
        "-no-user-config", "-display", "none", "-no-reboot",
        "-kernel", here("kernel"), "-initrd", here("initramfs"),
        "-append", f"console=ttyS0 loglevel={loglevel} panic=-1",
        "-chardev", f"file,id=console,path={here('console.log')}", "-serial", "chardev:console",
        "-device", "qemu-xhci,id=xhci",
        "-fsdev", "local,id=root,path=/,security_model=none,readonly=on,multidevs=remap",
        "-device", "virtio-9p-pci,fsdev=root,mount_tag=root",
        "-fsdev", f"local,id=rig,path={qemu_value(run)},security_model=none",
        "-device", "virtio-9p-pci,fsdev=rig,mount_tag=rig",
        "-trace", f"events={here('events')}", "-D", here("trace.log"),
    ]
    played = [port for port in ports if port.qemu]
    for port in played:
        qemu_cmd += port.qemu(here(f"{port.name}.sock"))
    log("booting the emulated PC")
    started = time.monotonic()
    with open(os.path.join(run, "qemu.log"), "wb") as qemu_log, \
            subprocess.Popen(qemu_cmd, stdout=qemu_log, stderr=subprocess.STDOUT) as qemu:
        records, far_ends = [], []
        for port in played:
            # pylint: disable-next=consider-using-with # closed below, once the far end is done
            record = open(os.path.join(run, f"{port.name}.far-end"), "wb", buffering=0)
            records.append(record)
            request = os.path.join(run, port.name, "request") if port.unplug else None
            if request:
                os.makedirs(os.path.dirname(request), exist_ok=True)
            # A USB adapter attaches once its far end is connected.
            far_ends.append(threading.Thread(target=far_end.serve, daemon=True, kwargs={
                "far_end": far_end.FarEnd(record),
                "line": far_end.SocketLine(here(f"{port.name}.sock")),
                "request": request, "running": lambda: qemu.poll() is None,
                "say": lambda text, name=port.name: log(f"{name}: {text}")}))
            far_ends[-1].start()
        try:
            qemu.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            qemu.kill()
            qemu.wait()
            log(f"the guest did not finish within {timeout} s")
        log(f"the guest ran {time.monotonic() - started:.0f} s; QEMU exited with "
            f"{qemu.returncode}")
        for thread in far_ends:  # each sees QEMU gone and stops writing its record
            thread.join(timeout=5)
        for record in records:
            record.close()
    for name in ("console.log", "trace.log"):
        if os.path.exists(here(name)):
            shutil.move(here(name), os.path.join(run, name))
