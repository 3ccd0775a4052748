# shellcheck shell=bash
# Sourced by the screen-reader tests (tests/atspi/run.sh, tests/orca/run.sh), inside the D-Bus
# session they start: starts Xvfb on a free display (named by the server itself once it listens)
# and the accessibility bus. Both are added to the caller's `pids`; their logs go to "$work".
start_display_and_bus() {
    : "${work:?the caller names its run folder}"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
}
