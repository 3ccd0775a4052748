#!/usr/bin/env bash
# Runs every benchmark against the dev build and prints its figures. The view is measured on a
# real X server (an Xvfb of our own, on a free display, stopped at the end) with the xcb platform,
# and offscreen beside it: painting and round trips to the display server only show on the
# first. Arguments go to bench_view: [megabytes] [paced-seconds].
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== bench_comm"
QT_QPA_PLATFORM=offscreen build/dev/bench/bench_comm

display=""
for n in $(seq 90 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=":$n"
        break
    fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done

xcb=$(mktemp)
offscreen=$(mktemp)
trap 'kill "$xpid" 2>/dev/null || true; rm -f "$xcb" "$offscreen"' EXIT
echo "== bench_view (Xvfb $display with xcb, then offscreen)"
DISPLAY="$display" QT_QPA_PLATFORM=xcb SORVANE_BENCH_XSERVER_PID="$xpid" \
    build/dev/bench/bench_view "$@" > "$xcb"
QT_QPA_PLATFORM=offscreen build/dev/bench/bench_view "$@" > "$offscreen"

# One line a figure: the name, then the X server's value, then the offscreen one.
awk -F'\t' '
    NR == FNR { x[$1] = $2; order[++n] = $1; next }
    { off[$1] = $2 }
    END {
        printf "%-58s | %-44s | %s\n", "figure", "Xvfb (xcb)", "offscreen"
        for (i = 1; i <= n; ++i)
            printf "%-58s | %-44s | %s\n", order[i], x[order[i]], off[order[i]]
    }' "$xcb" "$offscreen"

echo "== bench_startup (Xvfb $display with xcb): the window in each language"
DISPLAY="$display" QT_QPA_PLATFORM=xcb build/dev/bench/bench_startup
echo "== bench_startup, Chinese, Japanese and Korean in Noto Sans CJK (most desktops' font)"
DISPLAY="$display" QT_QPA_PLATFORM=xcb FONTCONFIG_FILE="$PWD/tests/i18n/noto-cjk.conf" \
    build/dev/bench/bench_startup
