#!/usr/bin/env bash
# Runs a command (the Orca test, run.sh) where it sees this run's processes alone: in a PID
# namespace of its own, with its own /proc. Orca looks for every process named orca of its user
# that it can see: given --replace it kills them, and otherwise it refuses to start beside one.
# The tester's own screen reader, or the host's when this runs in a root that shares the host's
# process table, must neither die nor stop the test. To show it, a stand-in named orca, of the
# same user, runs out here for as long as the command does and must outlive it.
# Usage: own_processes.sh COMMAND...
set -euo pipefail

# Root makes the namespace itself (the root's propagation left as it is: inside a chroot the
# root is no mount point); anyone else in a user namespace of their own, mapped to themselves.
# Where neither can be had (a chroot grants a user namespace to no one but root), the command
# runs as it is: Orca, never given --replace, then refuses to start beside another Orca, so the
# Orca tests there take turns (on the lock file ctest names in SORVANE_ORCA_LOCK).
if [ "$(id -u)" -eq 0 ]; then
    own=(unshare --pid --fork --kill-child --mount-proc --propagation unchanged)
else
    own=(unshare --map-current-user --pid --fork --kill-child --mount-proc)
fi
if ! "${own[@]}" true 2>/dev/null; then
    echo "note: no PID namespace of its own here (${own[*]} refused): Orca sees every process"
    [ -n "${SORVANE_ORCA_LOCK:-}" ] && exec flock "$SORVANE_ORCA_LOCK" "$@"
    exec "$@"
fi

standin="$(mktemp -d)"
ln -s "$(command -v sleep)" "$standin/orca" # its process is named after the link: orca
"$standin/orca" 86400 &
standin_pid=$!
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
    rm -rf "$standin"
}
trap cleanup EXIT

status=0
"${own[@]}" "$@" || status=$?
if ! kill -0 "$standin_pid" 2>/dev/null; then
    echo "FAIL: another process named orca of this user (pid $standin_pid) did not outlive the run"
    status=1
fi
exit $status
