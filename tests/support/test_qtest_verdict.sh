#!/bin/sh
# The verdict qtest_verdict.sh gives ctest, on stand-ins for a QtTest program that write a report
# and exit as QtTest would: passed, skipped, failed, and failed exactly 77 times (QtTest's exit
# status is its number of failures, and 77 is ctest's "skipped").
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
# A stand-in: writes its report line to the file named by "-o <file>,txt" and exits as told.
cat >"$work/stand-in" <<'STANDIN'
#!/bin/sh
status=$1 line=$2
shift 2
while [ $# -gt 0 ]; do
    case "$1" in -o) case "$2" in -,*) ;; *) printf '%s\n' "$line" >"${2%,txt}" ;; esac ;; esac
    shift
done
exit "$status"
STANDIN
chmod +x "$work/stand-in"
failed=0
verdict() { # wanted exit status, the stand-in's exit status, its report line
    "$here/qtest_verdict.sh" "$work/stand-in" "$2" "$3" >/dev/null
    got=$?
    if [ "$got" -ne "$1" ]; then
        echo "FAIL: a program that exits $2 with \"$3\" is reported as $got, wanted $1"
        failed=1
    fi
}
verdict 0 0 "PASS   : T::a()"
verdict 77 0 "SKIP   : T::a() needs a port"
verdict 3 3 "FAIL!  : T::a() wrong"
verdict 1 77 "FAIL!  : T::a() wrong"
[ $failed -eq 0 ] && echo "every verdict holds"
exit $failed
