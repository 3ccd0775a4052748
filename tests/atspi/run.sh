#!/usr/bin/env bash
# Starts what a screen reader's session has, all private to this run: a D-Bus session, the
# accessibility bus and its registry, an X server, and the program with Qt's AT-SPI bridge on;
# then reads the program's tree and events with check_tree.py. Usage: run.sh <sorvane binary>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- "$0" --inside "$@"
fi
binary="$2"
work="$(mktemp -d)"
pids=()
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    end_started
    rm -rf "$work"
}
# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"
trap cleanup EXIT
start_display_and_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The checks read the program's English words: English whatever the locale (CI's is German).
LANGUAGE=en "$binary" >"$work/sorvane.log" 2>&1 &
program=$!
pids+=("$program")

status=0
/usr/bin/python3 "$here/check_tree.py" "$program" || status=1
kill -TERM "$program" 2>/dev/null || true
# Waited for 10 s at most: one that ignores SIGTERM is killed, and that fails the run.
if ! timeout 10 tail --pid="$program" -f /dev/null; then
    echo "FAIL: the program did not exit within 10 s of SIGTERM: killed"
    kill -KILL "$program" 2>/dev/null || true
fi
wait "$program" || { echo "FAIL: the program did not exit cleanly on SIGTERM"; status=1; }
[ $status -eq 0 ] || { echo "--- program output ---"; cat "$work/sorvane.log"; }
exit $status
