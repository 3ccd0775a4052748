# shellcheck shell=bash
# A fresh Debian root for trying the project on a release: sourced by scripts/try_release.sh and
# scripts/release_leg.sh, run as root (debootstrap and chroot need it), after setting `suite`,
# `work` (the folder for the root and the logs), `root` ("$work/root") and `repo` (the checkout
# whose commit is cloned into the root). The caller traps EXIT with release_root, so a
# killed run leaves nothing mounted and the next one can delete the root: nothing is ever
# deleted through a mount.
#   make_root           debootstrap the root, mount what it needs, a user "tester" with sudo,
#                       and the checkout's commit (HEAD) cloned into /root/sorvane and
#                       /home/tester/sorvane
#   mount_root          mounts what a root made earlier needs (make_root does it for its own)
#   in_root COMMAND     runs COMMAND in the root as root (CI passed through); as_user as tester
#   step NAME CMD...    runs a step with its output in $work/NAME.log, its time in `results`
#   release_root        unmounts everything under the root; fails if anything stays
: "${suite:?}" "${work:?}" "${root:?}" "${repo:?}" # the caller's, as said above
# The Debian mirror this machine's own apt uses.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 '/debian$')
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 ~ /\/debian\/?$/ {print $2; exit}' \
    /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 2; }

command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap

# Everything mounted at or under the root, deepest first, whoever mounted it: this run, or an
# earlier one that was killed before it could unmount (the host's /dev bound into the root, say).
mounts_under_root() {
    local mountpoint
    while read -r _ _ _ _ mountpoint _; do
        mountpoint=$(printf '%b' "$mountpoint") # mountinfo writes a space as \040
        [[ "$mountpoint" == "$root" || "$mountpoint" == "$root"/* ]] && printf '%s\n' "$mountpoint"
    done </proc/self/mountinfo | sort -r
}

# Unmounts all of them; fails if any is left, so nothing is ever deleted through a mount.
release_root() {
    local mountpoint
    while IFS= read -r mountpoint; do
        umount -l "$mountpoint" || echo "could not unmount $mountpoint" >&2
    done < <(mounts_under_root)
    if [ -n "$(mounts_under_root)" ]; then
        echo "still mounted under $root (left alone, nothing deleted):" >&2
        mounts_under_root >&2
        return 1
    fi
}
# A slave of the host's mount: what is mounted inside the root (its /dev/shm) never shows on the
# host where / is shared (systemd's default), while the host's own mounts still show inside.
bind() { mkdir -p "$root$1" && mount --bind "$1" "$root$1" && mount --make-rslave "$root$1"; }

in_root() { chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"; }
as_user() { in_root "su - tester -c 'umask 0002; $1'"; }

results=()
step() { # name, command...
    local name="$1" start=$SECONDS
    shift
    echo "=== $name"
    if "$@" >"$work/$name.log" 2>&1; then
        results+=("passed  $name ($((SECONDS - start)) s)")
    else
        results+=("FAILED  $name ($((SECONDS - start)) s): see $work/$name.log")
        tail -20 "$work/$name.log"
    fi
}

# What a made root needs mounted to run the project; again for a root made by an earlier run.
mount_root() {
    mount -t proc proc "$root/proc" && mount -t sysfs sys "$root/sys" &&
        bind /dev && bind /dev/pts && mount -t tmpfs tmpfs "$root/dev/shm" &&
        mount -t tmpfs tmpfs "$root/tmp"
}

make_root() {
    release_root || return 1
    # --one-file-system as well: a mount that appeared since is skipped, not emptied.
    rm -rf --one-file-system "$root" && mkdir -p "$root"
    debootstrap --variant=minbase --include=git,sudo,ca-certificates,xauth \
        "$suite" "$root" "$mirror" || return 1
    mount_root || return 1
    # A root made to be thrown away: dpkg need not sync each file it unpacks (the host's own
    # dpkg is untouched).
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/throw-away-root" || return 1
    in_root 'useradd -m -s /bin/bash tester &&
             echo "tester ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/tester' || return 1
    local commit
    commit=$(git -C "$repo" rev-parse HEAD) || return 1
    # --no-local: a clone by path on the same file system hardlinks the checkout's objects, and
    # the chown below would then change the owner of the host's own files.
    git clone -q --no-local "$repo" "$root/root/sorvane" &&
        git -C "$root/root/sorvane" checkout -q "$commit" &&
        git clone -q --no-local "$repo" "$root/home/tester/sorvane" &&
        git -C "$root/home/tester/sorvane" checkout -q "$commit" &&
        in_root 'chown -R tester: /home/tester/sorvane'
}

