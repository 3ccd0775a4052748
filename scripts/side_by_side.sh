# shellcheck shell=bash
# Steps that run side by side, sourced by sorvane.sh and .ci/run. Tests mostly wait (on timers,
# devices, other programs), so the builds that come after them run meanwhile, at a lower
# priority: they take only the CPU the tests leave, and a test's timing is never at their mercy.
#   steps_begin                          before any other: where the times go (below)
#   step_start NAME NICENESS COMMAND...  starts COMMAND in the background, its output in
#                                        build/steps/NAME.log
#   step_finish NAME                     waits for it; says how it ended and how long it took
#                                        (the log's last 100 lines when it failed); its status
#   step_run NAME COMMAND...             runs COMMAND here and now and notes its time; its status
#   step_time NAME SECONDS STATUS        notes a step's time (step_finish does it for its own)
# Every step's time goes to $SORVANE_STEP_TIMES (build/steps/times unless a caller of the caller
# keeps one for a longer run, as .ci/run does), which `step_table` prints at the end. A step still
# running when the caller exits is ended with it: steps_begin sets the traps that end them,
# however the caller ends (a signal, its output's reader gone, or an exit).
steps_dir="$PWD/build/steps"
declare -A step_pid=() step_began=()

steps_begin() {
    trap step_end_all EXIT
    trap 'exit 130' INT TERM HUP
    # Bash reports a command that a signal ended on its error output; were that a pipe whose
    # reader is gone, SIGPIPE would end bash at once, without the exit trap.
    trap 'exit 141' PIPE
    mkdir -p "$steps_dir"
    if [ -z "${SORVANE_STEP_TIMES:-}" ]; then
        export SORVANE_STEP_TIMES="$steps_dir/times"
        : >"$SORVANE_STEP_TIMES"
        step_table_owned=true
        steps_began=$SECONDS
    fi
}

step_start() { # name, niceness, command...
    local name="$1" niceness="$2"
    shift 2
    step_began[$name]=$SECONDS
    # A process group of its own (job control on for this one start), so that ending the step
    # ends everything it started. A shell function runs too: the subshell lowers its own priority.
    set -m
    (
        renice -n "$niceness" -p "$BASHPID" >/dev/null
        "$@"
    ) >"$steps_dir/$name.log" 2>&1 </dev/null &
    step_pid[$name]=$!
    set +m
}

step_finish() { # name
    local name="$1" status=0
    wait "${step_pid[$name]}" || status=$?
    unset "step_pid[$name]"
    local took=$((SECONDS - step_began[$name]))
    if [ $status -eq 0 ]; then
        echo "=== $name: passed ($took s, side by side)"
    else
        echo "=== $name: FAILED ($took s, side by side; all of it in $steps_dir/$name.log)"
        tail -100 "$steps_dir/$name.log"
    fi
    step_time "$name" "$took" "$status"
    return $status
}

step_run() { # name, command...
    local name="$1" start=$SECONDS status=0
    shift
    "$@" || status=$?
    step_time "$name" $((SECONDS - start)) $status
    return $status
}

step_time() { # name, seconds, status
    printf '%s %s %s\n' "$1" "$2" "$3" >>"$SORVANE_STEP_TIMES"
}

# Prints the table where this run began it (a run inside a longer one leaves it to that one).
step_table() {
    [ "${step_table_owned:-}" = true ] || return 0
    [ -s "$SORVANE_STEP_TIMES" ] || return 0
    echo "=== time of each step (side by side steps overlap the others)"
    awk '{ printf "%-28s %6d s  %s\n", $1, $2, ($3 == 0 ? "passed" : "FAILED") }' "$SORVANE_STEP_TIMES"
    printf '%-28s %6d s\n' "in all" $((SECONDS - steps_began))
}

step_end_all() {
    local pid
    for pid in "${step_pid[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
}
