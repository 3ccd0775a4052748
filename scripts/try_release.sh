#!/usr/bin/env bash
# Tries the README's commands as a new user would, on a fresh Debian release: makes a root with
# debootstrap, clones main into it, runs ./sorvane.sh test there as root and then as a user with
# sudo (with the user umask 0002 that Debian 13 gives), installs the package it built with apt,
# and starts the installed program under Xvfb to see its main window show. For people and release
# checks, not for CI. Run as root (debootstrap and chroot need it):
#   ./sorvane.sh try-release <suite> [folder]     e.g. trixie, bookworm; folder: build/try-<suite>
# Each step's output goes to <folder>/<step>.log; the last lines say which steps passed and how
# long each took.
set -uo pipefail
cd "$(dirname "$0")/.."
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

mounted=()
unmount_all() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
    mounted=()
}
trap unmount_all EXIT
bind() { mkdir -p "$root$1" && mount --bind "$1" "$root$1" && mounted+=("$root$1"); }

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
    unmount_all
    rm -rf "$root" && mkdir -p "$root"
    debootstrap --variant=minbase --include=git,sudo,ca-certificates,xauth \
        "$suite" "$root" "$mirror" || return 1
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount -t sysfs sys "$root/sys" && mounted+=("$root/sys")
    bind /dev && bind /dev/pts && mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")
    mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp")
    in_root 'useradd -m -s /bin/bash tester &&
             echo "tester ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/tester' || return 1
    git clone -q --branch main "$repo" "$root/root/sorvane" &&
        git clone -q --branch main "$repo" "$root/home/tester/sorvane" &&
        in_root 'chown -R tester: /home/tester/sorvane'
}

show_window() {
    in_root 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                 /root/sorvane/build/release/sorvane_*_amd64.deb x11-utils xvfb' || return 1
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
