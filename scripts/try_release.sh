#!/usr/bin/env bash
# Tries the README's commands as a new user would, on a fresh Debian release: makes a root with
# debootstrap (scripts/debian_root.sh), clones the checkout's commit into it, runs ./sorvane.sh test there as root and then as a user with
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

# shellcheck source=debian_root.sh
. scripts/debian_root.sh
trap release_root EXIT
trap 'exit 130' INT TERM HUP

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
