# shellcheck shell=bash
# Sourced by the screen-reader tests (tests/atspi/run.sh, tests/orca/run.sh), inside the D-Bus
# session they start: starts Xvfb on a free display (named by the server itself once it listens)
# and the accessibility bus, both added to the caller's `pids`, their logs in "$work"; and ends
# what the caller started, within a deadline.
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

# Ends every process in `pids`: SIGTERM, then SIGKILL for one still there 10 s later, so the
# cleanup never waits on a process that ignores the first.
end_started() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        timeout 10 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
    wait "${pids[@]}" 2>/dev/null || true
}
