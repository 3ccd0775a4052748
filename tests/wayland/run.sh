#!/usr/bin/env bash
# The program under a real Wayland compositor, headless (session.sh): sway, mutter (GNOME's) or
# KWin (KDE Plasma's). Usage: run.sh <sway|mutter|kwin> <sorvane binary>
#
# As root (CI) the session runs in a PID namespace of its own, as the unprivileged user nobody
# (sway will not run as root), from copies in /tmp that nobody can read. The namespace is what
# keeps the run to itself: when its first process ends the kernel ends every process in it, and
# nothing inside can signal a process outside. So it can be killed, and run twice at once, and
# ends only what it started, whatever else runs as nobody on the machine or outside a chroot.
# Nobody is an account every Debian system has (base-passwd), so no account is added: the tools
# that look their user up (D-Bus, GLib, the compositors) find one.
# Anyone else runs the session as themselves; session.sh then ends what it started by process id.
#
# ctest allows each compositor's test 300 s (tests/CMakeLists.txt); this run ends before that.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
compositor="$1" binary="$2"
seconds=270

verdict() { # the session's exit status
    case $1 in
    124 | 137) echo "FAIL: the Wayland session under $compositor did not end within $seconds s" ;;
    esac
    exit "$1"
}

# The session's folders go under this run's own folder, removed here even when the session was
# killed before it could remove them.
stage="$(mktemp -d /tmp/sorvane-wayland.XXXXXX)"
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() { rm -rf --one-file-system "$stage"; }
trap cleanup EXIT
status=0
if [ "$(id -u)" != 0 ]; then
    TMPDIR="$stage" timeout --kill-after=10 "$seconds" "$here/session.sh" "$compositor" "$binary" ||
        status=$?
    verdict $status
fi

cp "$binary" "$stage/sorvane"
cp "$here"/*.sh "$here"/*.py "$here/../support/desktop.py" "$stage/"
# A sanitizer's suppressions file, where the build's options name one, must be readable too.
for options in ASAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS UBSAN_OPTIONS; do
    value="${!options:-}"
    file="$(grep -oE 'suppressions=[^:]+' <<<"$value" | cut -d= -f2- || true)"
    if [ -n "$file" ]; then
        cp "$file" "$stage/$options.supp"
        export "$options=${value//$file/$stage/$options.supp}"
    fi
done
chmod -R a+rX "$stage"
mkdir -m 700 "$stage/work" && chown nobody:"$(id -g nobody)" "$stage/work"
cd "$stage"
# --kill-child: if this script is killed, the namespace's first process is killed with it. The
# namespace's own /proc (KWin reads its clients' there) is mounted in a mount namespace of its own
# over /proc made private first, so nothing of it reaches the machine's mounts. The root's
# propagation is left as it is: inside a chroot (CI's leg on another release) the root is no
# mount point, and unshare fails to change it.
timeout --kill-after=10 "$seconds" \
    unshare --pid --fork --kill-child --mount-proc --propagation unchanged \
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    env TMPDIR="$stage/work" "$stage/session.sh" "$compositor" "$stage/sorvane" || status=$?
verdict $status
