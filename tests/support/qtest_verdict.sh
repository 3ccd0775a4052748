#!/bin/sh
# Runs a QtTest program for ctest: QtTest exits 0 when a test skips, so a run that passed with a
# function or a row skipped exits 77 instead, which ctest shows as "Skipped" (SKIP_RETURN_CODE):
# not everything ran. A failure keeps QtTest's own exit status (the number of failures), except
# that exactly 77 failures would read as a skip: that one exits 1.
#   qtest_verdict.sh <program> [arguments...]
report=$(mktemp) || exit 1
trap 'rm -f "$report"' EXIT
"$@" -o "$report,txt" -o -,txt
status=$?
if [ "$status" -eq 77 ]; then
    exit 1
fi
if [ "$status" -eq 0 ] && grep -q '^SKIP   :' "$report"; then
    exit 77
fi
exit "$status"
