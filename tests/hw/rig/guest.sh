# shellcheck shell=sh
# Run by the guest's init (tests/hw/guest_init.cpp), as root, in the host's tree (read-only) with
# the run folder ($SORVANE_RIG) writable. The rig writes beside this script: `program`, the test
# program's path; `package`, the folder that holds the rig package; `storm`, the unplug storm's
# rounds at each moment; `soak`, the soak's seconds; `ports`, a line per port:
#   <name> <device> <host|board> <title> <unplug: yes|no>
# and <name>.tests, what the test program is given there, one argument a line (a test function,
# or function:tag for one row, whose tag holds spaces). Each port's report goes to <name>.txt,
# its exit status to <name>.status.
exec >"$SORVANE_RIG/guest.log" 2>&1
export QT_QPA_PLATFORM=offscreen NO_AT_BRIDGE=1 XDG_CONFIG_HOME=/tmp/config
export XDG_RUNTIME_DIR=/run/user
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$SORVANE_RIG" || exit 1
program=$(cat program)
PYTHONPATH=$(cat package)
SORVANE_TEST_STORM=$(cat storm)
SORVANE_TEST_SOAK=$(cat soak)
# QtTest ends a test function after 5 minutes unless told otherwise: the soak takes its time.
QTEST_FUNCTION_TIMEOUT=$(((SORVANE_TEST_SOAK + 600) * 1000))
export PYTHONPATH SORVANE_TEST_STORM SORVANE_TEST_SOAK QTEST_FUNCTION_TIMEOUT
while read -r name device far title unplug; do
    echo "=== $title ($device) ==="
    mkdir -p "$name"
    if [ "$far" = board ]; then
        /usr/bin/python3 -m rig.board "$SORVANE_RIG" "$name" >"$name.board.log" 2>&1 &
        board=$!
        for _ in $(seq 600); do [ -e "$name/ready" ] && break; sleep 0.1; done
    fi
    for _ in $(seq 100); do [ -e "$device" ] && break; sleep 0.1; done
    folder=
    [ "$unplug" = yes ] && folder="$SORVANE_RIG/$name"
    set --
    while IFS= read -r test; do set -- "$@" "$test"; done <"$name.tests"
    SORVANE_TEST_DEVICE=$device SORVANE_TEST_FAR_END=echo SORVANE_TEST_UNPLUG=$folder \
        "$program" "$@" -o "$name.txt,txt" -o -,txt </dev/null
    echo $? >"$name.status"
    if [ "$far" = board ]; then
        kill "$board"
        wait "$board"
    fi
done <ports
