#!/usr/bin/env bash
# What a blind user hears: starts, all private to this run, a D-Bus session, an X server and the
# accessibility bus, and has speech-dispatcher take speech with no sound output; check_speech.py
# then starts Orca, drives the program with the keyboard and checks what Orca said.
# Usage: run.sh [--language de] <sorvane binary>
# English (the default): the program's English words, Orca in the C locale, speech-dispatcher's
# dummy module. German: the program and Orca under a German locale, and Orca's voice espeak-ng's
# German through speech-dispatcher, its sound to libao's null device all the same.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
case "${1:-}" in
--inside) shift ;;
--own-processes) shift; exec dbus-run-session -- "$0" --inside "$@" ;;
*) exec "$here/own_processes.sh" "$0" --own-processes "$@" ;;
esac
language=en
if [ "${1:-}" = --language ]; then language="$2"; shift 2; fi
binary="$1"
case "$language" in
    en | de) ;;
    *) echo "FAIL: no rows for the language $language"; exit 1 ;;
esac

skip() {
    echo "SKIP: $1"
    [ "${CI:-}" = true ] && exit 1 # CI must hear Orca, not skip it
    exit 77
}
for tool in orca xdotool speech-dispatcher; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (./sorvane.sh test installs it)"
done
if [ "$language" = de ]; then
    # The system's German locale, else the one the build made from glibc's sources (a fresh
    # root, such as CI's Debian 13 leg, has none generated).
    if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
        made="${SORVANE_TEST_LOCALES:-}"
        if [ -z "$made" ] || [ ! -e "$made/de_DE.UTF-8/LC_CTYPE" ]; then
            skip "the locale de_DE.UTF-8 is neither generated nor made by the build (package locales)"
        fi
        export LOCPATH="$made"
    fi
    orca_mo="$(dirname "$(dirname "$(command -v orca)")")/share/locale/de/LC_MESSAGES/orca.mo"
    [ -f "$orca_mo" ] || skip "Orca's German catalogue ($orca_mo) is not installed (orca has it)"
    compgen -G '/usr/lib/speech-dispatcher-modules/sd_espeak-ng' >/dev/null ||
        skip "speech-dispatcher's espeak-ng module is not installed (./sorvane.sh test installs it)"
    compgen -G '/usr/lib/*/espeak-ng-data/de_dict' >/dev/null ||
        skip "espeak-ng's German voice is not installed (espeak-ng-data, ./sorvane.sh test's)"
fi
work="$(mktemp -d)"
pids=()
# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    end_started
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
# Orca's client starts speech-dispatcher on demand, with the one module named here. Every module
# needs a sound output to start: libao's, told to use its null device (in the run's own HOME), so
# that nothing is ever played, whatever sound cards the machine has; the others fail without a
# card and take speech down. What Orca meant to say is in its debug log either way. In German,
# speech-dispatcher's log (level 5: every setting sent to the module) shows the voice's language.
echo 'default_driver=null' >"$HOME/.libao"
speechd_conf="$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'AudioOutputMethod "libao"' >"$speechd_conf"
if [ "$language" = de ]; then
    printf '%s\n' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
        'DefaultModule espeak-ng' 'DefaultLanguage "de"' 'LogLevel 5' >>"$speechd_conf"
else
    printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' >>"$speechd_conf"
fi

start_display_and_bus

# The program logs what it finds of the screen reader, for check_speech.py to compare.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=sorvane.speech.info=true
status=0
/usr/bin/python3 "$here/check_speech.py" --language "$language" "$binary" "$work" || status=1
if [ $status -ne 0 ]; then
    echo "--- program output ---"; cat "$work/sorvane.log" 2>/dev/null || true
    echo "--- what Orca said ---"; grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -80 || true
fi
exit $status
