#!/usr/bin/env bash
# What a blind user hears: starts, all private to this run, a D-Bus session, an X server and the
# accessibility bus, and has speech-dispatcher take speech with no sound output; check_speech.py
# then starts Orca, drives the program with the keyboard and checks what Orca said.
# Usage: run.sh <sorvane binary>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- "$0" --inside "$@"
fi
binary="$2"
for tool in orca xdotool speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (./sorvane.sh test installs it)"
        [ "${CI:-}" = true ] && exit 1 # CI must hear Orca, not skip it
        exit 77
    fi
done
work="$(mktemp -d)"
pids=()
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # speech-dispatcher is started by Orca's client and outlives it: stop ours alone.
    local speechd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    if [ -s "$speechd" ]; then kill "$(cat "$speechd")" 2>/dev/null || true; fi
    if [ -n "${SORVANE_KEEP_RUN:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Orca, speech-dispatcher and Qt read these; none may be the user's own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Orca's client starts speech-dispatcher on demand. Without a synthesizer it has the dummy
# module, which needs a sound output to start: libao's falls back to its null device, where the
# others fail and take speech down. What Orca meant to say is in its debug log either way.
echo 'AudioOutputMethod "libao"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"
start_display_and_bus

# The program logs what it finds of the screen reader, for check_speech.py to compare.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=sorvane.speech.info=true
status=0
/usr/bin/python3 "$here/check_speech.py" "$binary" "$work" || status=1
if [ $status -ne 0 ]; then
    echo "--- program output ---"; cat "$work/sorvane.log" 2>/dev/null || true
    echo "--- what Orca said ---"; grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -80 || true
fi
exit $status
