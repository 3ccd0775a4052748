"""The guest's kernel: the kernel of this release's linux-image-amd64 package, downloaded once
into the cache and never installed, and the modules the guest loads, decompressed, in the order
their dependencies ask (from the package's own modules.dep), so each kernel release gets its own
list: Debian 12's plain modules and Debian 13's .ko.xz alike."""
import glob
import gzip
import lzma
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from .log import log

# The drivers the guest needs; what they stand on comes from the package's dependencies.
MODULE_ROOTS = ["xhci-pci", "ftdi_sio", "virtio_pci", "9pnet_virtio", "9p",
                # a CDC-ACM board: dummy_hcd plays both the PC's USB host and the board's USB
                # device, the board is a gadget with one ACM function, cdc-acm drives it
                "dummy_hcd", "usb_f_acm", "cdc-acm", "usbmon"]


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
    data = pathlib.Path(bzimage).read_bytes()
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
    if path.endswith(".zst"):
        return subprocess.run(["zstd", "-dc", path], check=True, capture_output=True).stdout
    blob = pathlib.Path(path).read_bytes()
    if path.endswith(".xz"):
        return lzma.decompress(blob)
    if path.endswith(".gz"):
        return gzip.decompress(blob)
    return blob


def kernel_file(folder):
    """The kernel to boot in a prepared folder: the ELF where there is one, else the bzImage."""
    elf = os.path.join(folder, "vmlinux")
    return elf if os.path.exists(elf) else os.path.join(folder, "vmlinuz")


def prepare_kernel(cache):
    """Downloads the kernel package once (the cache is keyed by its name) and takes out of it the
    kernel and the modules MODULE_ROOTS need, decompressed, with their load order."""
    package = kernel_package()
    folder = pathlib.Path(cache, package)
    ready = folder / "ready"
    wanted = " ".join(MODULE_ROOTS) + "\n"
    if ready.exists() and ready.read_text(encoding="utf-8") == wanted:
        return str(folder)
    folder.mkdir(parents=True, exist_ok=True)
    debs = glob.glob(str(folder / "*.deb"))
    if not debs:
        log(f"downloading {package} (once; kept in {cache})")
        subprocess.run(["apt-get", "download", "-qq", package], cwd=folder, check=True)
        debs = glob.glob(str(folder / "*.deb"))
    with tempfile.TemporaryDirectory(dir=folder) as unpacked:
        subprocess.run(["dpkg-deb", "-x", debs[0], unpacked], check=True)
        vmlinuz = glob.glob(os.path.join(unpacked, "boot", "vmlinuz-*"))[0]
        elf = elf_from_bzimage(vmlinuz)
        for name in ("vmlinux", "vmlinuz"):
            (folder / name).unlink(missing_ok=True)
        if elf:
            (folder / "vmlinux").write_bytes(elf)
        else:
            shutil.copy(vmlinuz, folder / "vmlinuz")
        # Debian 12 ships /lib/modules, 13 /usr/lib/modules; depmod -b wants the folder that
        # holds lib/modules.
        trees = glob.glob(os.path.join(unpacked, "lib", "modules", "*")) + glob.glob(
            os.path.join(unpacked, "usr", "lib", "modules", "*"))
        if len(trees) != 1:
            sys.exit(f"{package}: wanted one modules folder, found {trees}")
        tree = pathlib.Path(trees[0])
        base = tree.parent.parent.parent
        depmod = shutil.which("depmod") or "/sbin/depmod"
        subprocess.run([depmod, "-b", str(base), tree.name], check=True)
        builtin = tree / "modules.builtin"
        order = module_load_order((tree / "modules.dep").read_text(encoding="utf-8"),
                                  builtin.read_text(encoding="utf-8") if builtin.exists() else "",
                                  MODULE_ROOTS)
        modules = folder / "modules"
        shutil.rmtree(modules, ignore_errors=True)
        modules.mkdir()
        for name, path in order:
            (modules / (name + ".ko")).write_bytes(decompressed(str(tree / path)))
        (modules / "order").write_text("".join(n + "\n" for n, _ in order), encoding="utf-8")
    ready.write_text(wanted, encoding="utf-8")
    return str(folder)
