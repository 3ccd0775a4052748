#!/usr/bin/env bash
# Tries the README's commands as a new user would, on a fresh Debian release: makes a root with
# debootstrap, clones main into it, runs ./sorvane.sh test there as root and then as a user with
# sudo (with the user umask 0002 that Debian 13 gives), installs the package it built with apt,
# and starts the installed program under Xvfb to see its main window show. For people and release
# checks, not for CI. Run as root (debootstrap and chroot need it):
#   ./sorvane.sh try-release <suite> [folder]     e.g. trixie, bookworm; folder: build/try-<suite>
# Each step's output goes to <folder>/<step>.log; the last lines say which steps passed and how
# long each took. Safe to kill and to run again: before the root is deleted, whatever is mounted
# under it (by this run or a killed one) is unmounted, and if anything stays mounted nothing is
# deleted.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
suite="${1:?usage: try_release.sh <suite> [folder]}"
work="$(realpath -m "${2:-build/try-$suite}")"
root="$work/root"
repo="$PWD"
[ "$(id -u)" -eq 0 ] || { echo "try-release makes a root with debootstrap: run it as root" >&2; exit 2; }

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
trap release_root EXIT
trap 'exit 130' INT TERM HUP
# A slave of the host's mount: what is mounted inside the root (its /dev/shm) never shows on the
# host where / is shared (systemd's default), while the host's own mounts still show inside.
bind() { mkdir -p "$root$1" && mount --bind "$1" "$root$1" && mount --make-rslave "$root$1"; }

in_root() { chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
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

make_root() {
    release_root || return 1
    # --one-file-system as well: a mount that appeared since is skipped, not emptied.
    rm -rf --one-file-system "$root" && mkdir -p "$root"
    debootstrap --variant=minbase --include=git,sudo,ca-certificates,xauth \
        "$suite" "$root" "$mirror" || return 1
    mount -t proc proc "$root/proc" && mount -t sysfs sys "$root/sys" &&
        bind /dev && bind /dev/pts && mount -t tmpfs tmpfs "$root/dev/shm" &&
        mount -t tmpfs tmpfs "$root/tmp" || return 1
    in_root 'useradd -m -s /bin/bash tester &&
             echo "tester ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/tester' || return 1
    git clone -q --branch main "$repo" "$root/root/sorvane" &&
        git clone -q --branch main "$repo" "$root/home/tester/sorvane" &&
        in_root 'chown -R tester: /home/tester/sorvane'
}

show_window() {
    in_root 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                 /root/sorvane/build/release/sorvane_*_amd64.deb x11-utils xvfb' || return 1
    # shellcheck disable=SC2016 # the user's shell expands it
    as_user '
        Xvfb :7 -screen 0 1024x768x24 -nolisten tcp & xvfb=$!
        sleep 2
        DISPLAY=:7 NO_AT_BRIDGE=1 sorvane & program=$!
        shown=""
        for i in $(seq 60); do
            shown=$(DISPLAY=:7 xwininfo -root -tree | grep "Test Program for Serial Port")
            [ -n "$shown" ] && break
            sleep 0.5
        done
        echo "window: ${shown:-none}"
        kill -TERM $program; wait $program; code=$?
        kill $xvfb
        echo "exit status on SIGTERM: $code"
        [ -n "$shown" ] && [ $code -eq 0 ]'
}

start=$SECONDS
mkdir -p "$work"
step make-root make_root
[ -d "$root/root/sorvane" ] || { printf '%s\n' "${results[@]}"; exit 1; }
step test-as-root in_root 'cd /root/sorvane && ./sorvane.sh test'
step test-as-user as_user 'cd ~/sorvane && ./sorvane.sh test'
step window-shows show_window
echo "=== $suite, $((SECONDS - start)) s in all"
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q '^FAILED'
