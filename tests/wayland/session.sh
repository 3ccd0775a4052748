#!/usr/bin/env bash
# The Wayland desktop of one test run, private to it and run as an unprivileged user (sway will
# not run as root; run.sh sees to that): a D-Bus session, the accessibility bus, sway on its
# headless backend with no X server, and the program on Qt's wayland platform; then
# check_desktop.py drives it with a virtual keyboard. Usage: session.sh <sorvane binary>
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
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

# Headless outputs drawn in memory, no input devices but the test's own keyboard, no X server
# (not even XWayland).
printf 'output HEADLESS-1 resolution 1280x1024\nxwayland disable\n' >"$work/sway.config"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$work/sway.config" --verbose >"$work/sway.log" 2>&1 &
pids+=($!)
socket=""
for _ in $(seq 100); do
    for candidate in "$XDG_RUNTIME_DIR"/wayland-*; do
        if [ -S "$candidate" ]; then socket="${candidate##*/}"; fi
    done
    [ -n "$socket" ] && break
    sleep 0.1
done
[ -n "$socket" ] || { echo "FAIL: sway did not start"; cat "$work/sway.log"; exit 1; }
export WAYLAND_DISPLAY="$socket"

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$work/sorvane.log" 2>&1 &
program=$!
pids+=("$program")

status=0
/usr/bin/python3 "$here/check_desktop.py" || status=1
kill -TERM "$program" 2>/dev/null || true
wait "$program" || { echo "FAIL: the program did not exit cleanly on SIGTERM"; status=1; }
if [ $status -ne 0 ]; then
    echo "--- program output ---"; cat "$work/sorvane.log"
    echo "--- sway (last lines) ---"; tail -n 30 "$work/sway.log"
fi
exit $status
