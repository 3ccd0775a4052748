#!/usr/bin/env bash
# The program under a real Wayland compositor, headless (session.sh). sway will not run as
# root, so as root (CI) the run goes to a throwaway system user with no login and no home, from
# copies it can read; anyone else runs it as themselves. Safe to kill and to run again: it
# leaves nothing but that user. Usage: run.sh <sorvane binary>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
if [ "$(id -u)" != 0 ]; then
    exec "$here/session.sh" "$binary"
fi

user=sorvane-wayland-test
if ! id "$user" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$user"
fi
# One run at a time as that user (two, from two builds, would kill each other's session); then
# what a run killed before it could clean up left running.
lock=/tmp/sorvane-wayland-test.lock
exec 9>"$lock"
flock -w 600 9 || { echo "FAIL: another run of the Wayland test held $lock for 10 minutes"; exit 1; }
pkill -KILL -u "$user" 2>/dev/null || true

stage="$(mktemp -d /tmp/sorvane-wayland.XXXXXX)"
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    pkill -KILL -u "$user" 2>/dev/null || true
    rm -rf --one-file-system "$stage"
}
trap cleanup EXIT
cp "$binary" "$stage/sorvane"
cp "$here/session.sh" "$here/check_desktop.py" "$here/keyboard.py" \
    "$here/../support/desktop.py" "$stage/"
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
cd "$stage"
runuser -u "$user" -- env TMPDIR=/tmp "$stage/session.sh" "$stage/sorvane"
