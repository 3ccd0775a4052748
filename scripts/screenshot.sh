#!/usr/bin/env bash
# Takes the README's screenshot: Sorvane's main window under Xvfb, with the loopback port open
# and a line received. Writes docs/screenshot.png, or the given file in the given language:
#   scripts/screenshot.sh [file] [language]   e.g. docs/screenshot-de.png de_DE.UTF-8
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset dev >/dev/null
out=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Local AppWizard-Generated Applications"
cat > "$config/Local AppWizard-Generated Applications/Sorvane.conf" <<'CONF'
[ComPort]
Device=loop://
[Data]
SendData1=AT+GMR
SendData2=0d 0a
[Format]
SendData2=1
[Etc]
RepeatNum=3
Interval=100
CR%2FLF=1
CONF
export XDG_CONFIG_HOME="$config"
# The user's language as a desktop sets it; English unless one is given.
if [ -n "${2:-}" ]; then
    export LANG="$2" LANGUAGE=""
else
    export LANGUAGE=en
fi
unset LC_ALL LC_MESSAGES
# shellcheck disable=SC2016 # the inner shell expands them
xvfb-run -a -s "-screen 0 800x700x24" bash -c '
    ./build/dev/sorvane & pid=$!
    sleep 2
    ./build/dev/scripts/grab_screen "$1" 0 0 680 660
    kill $pid; wait $pid 2>/dev/null || true
' _ "$out"
echo "wrote $out"
