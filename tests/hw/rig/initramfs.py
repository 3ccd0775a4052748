"""The guest's initramfs: its init (guest_init.cpp, built static), the kernel's modules with
their load order, and rig.conf: the rig's folder and the host folders the guest must see through
its own mounts, one "key path" a line."""
import os
import pathlib
import subprocess

HW = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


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
    """The archive for `kernel` (a prepared kernel folder) with `config`'s (key, path) pairs;
    returns its path."""
    init = os.path.join(build, "init")
    subprocess.run(["g++", "-std=c++20", "-static", "-O2", "-Wall", "-Wextra", "-Werror", "-o",
                    init, os.path.join(HW, "guest_init.cpp")], check=True)
    modules = pathlib.Path(kernel, "modules")
    order = (modules / "order").read_text(encoding="utf-8").split()
    entries = [("init", 0o100755, pathlib.Path(init).read_bytes()), ("modules", 0o40755, None),
               ("modules/order", 0o100644, "".join(n + "\n" for n in order).encode()),
               ("rig.conf", 0o100644, "".join(f"{k} {v}\n" for k, v in config).encode())]
    for name in order:
        entries.append((f"modules/{name}.ko", 0o100644, (modules / f"{name}.ko").read_bytes()))
    path = pathlib.Path(build, "initramfs.cpio")
    path.write_bytes(cpio_newc(entries))
    return str(path)
