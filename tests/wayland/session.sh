#!/usr/bin/env bash
# The Wayland desktop of one test run, private to it: a D-Bus session, the accessibility bus, and
# check_desktop.py, which starts the compositor headless (sway, mutter or KWin; sway.py, mutter.py,
# kwin.py), the program on Qt's wayland platform there, and works it with a keyboard on the
# compositor's seat. Run unprivileged (sway will not run as root; run.sh sees to that).
# Usage: session.sh <sway|mutter|kwin> <sorvane binary>
# Every wait here ends before run.sh's deadline, and each says so when it runs out.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" != --inside ]; then
    # The session's own home and runtime folders, set before its D-Bus starts: the services D-Bus
    # starts on demand (dconf) take the bus's environment, and must not write the caller's home.
    work="$(mktemp -d)"
    # shellcheck disable=SC2317 # run by the EXIT trap
    cleanup() { rm -rf --one-file-system "$work"; }
    trap cleanup EXIT
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY
    # Not exec: in run.sh's PID namespace this shell is its first process, and reaps quietly
    # what the session leaves behind.
    status=0
    dbus-run-session -- "$0" --inside "$@" "$work" || status=$?
    exit $status
fi
compositor="$2" binary="$3" work="$4"
checks_seconds=200 # check_desktop.py's own waits are far shorter; this bounds the sum
launcher=""

# Waits for child `pid` at most `seconds`, then kills it: a wait that always ends.
# shellcheck disable=SC2317 # run by the EXIT trap
wait_at_most() { # seconds pid what
    sleep "$1" &
    local sleeper=$!
    wait -n "$2" "$sleeper" 2>/dev/null || true
    if kill -0 "$2" 2>/dev/null; then
        echo "FAIL: $3 did not end within $1 s of SIGTERM"
        kill -KILL "$2" 2>/dev/null || true
        wait "$2" 2>/dev/null || true
    fi
    kill "$sleeper" 2>/dev/null || true
    wait "$sleeper" 2>/dev/null || true
}

# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    if [ -n "$launcher" ]; then
        kill "$launcher" 2>/dev/null || true
        wait_at_most 10 "$launcher" "the accessibility bus"
    fi
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
launcher=$!

status=0
timeout --kill-after=10 "$checks_seconds" \
    /usr/bin/python3 "$here/check_desktop.py" "$compositor" "$binary" "$work" || status=$?
if [ $status = 124 ] || [ $status = 137 ]; then
    echo "FAIL: the checks under $compositor did not end within $checks_seconds s"
    status=1 # not timeout's own status, which run.sh reads as its deadline's
fi
exit $status
