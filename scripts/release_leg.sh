#!/usr/bin/env bash
# CI's leg on another Debian release: in a fresh root of that release (scripts/debian_root.sh),
# the checkout's commit is built and every test program run, as root: ./sorvane.sh devtest. Run
# as root (debootstrap and chroot need it):
#   scripts/release_leg.sh [--build | --test] <suite> [folder]   e.g. trixie; folder: build/leg-<suite>
# --build makes the root and builds there, --test runs the tests in the root it left (CI builds
# ahead, beside other work, and tests later); neither: both in one go.
# Each step's output goes to <folder>/<step>.log; the last lines say which steps passed and how
# long each took. Safe to kill and to run again, as try_release.sh is.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
part=all
case "${1:-}" in --build | --test) part="${1#--}"; shift ;; esac
suite="${1:?usage: release_leg.sh [--build | --test] <suite> [folder]}"
work="$(realpath -m "${2:-build/leg-$suite}")"
root="$work/root"
repo="$PWD"
[ "$(id -u)" -eq 0 ] || { echo "release_leg.sh makes a root with debootstrap: run it as root" >&2; exit 2; }

# shellcheck source=debian_root.sh
. scripts/debian_root.sh
trap release_root EXIT
trap 'exit 130' INT TERM HUP

start=$SECONDS
mkdir -p "$work"
if [ "$part" = test ]; then
    [ -d "$root/root/sorvane/build/dev" ] ||
        { echo "no root built by release_leg.sh --build $suite in $work" >&2; exit 1; }
    if ! release_root || ! mount_root; then
        echo "could not mount the root $root" >&2
        exit 1
    fi
else
    step make-root make_root
    [ -d "$root/root/sorvane" ] || { printf '%s\n' "${results[@]}"; exit 1; }
    step build in_root 'cd /root/sorvane && ./sorvane.sh devbuild'
fi
[ "$part" = build ] || step devtest in_root 'cd /root/sorvane && ./sorvane.sh devtest'
echo "=== $suite, $((SECONDS - start)) s in all"
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q '^FAILED'
