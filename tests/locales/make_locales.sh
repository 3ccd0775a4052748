#!/bin/sh
# make_locales.sh <folder>: the locales the locale tests run under, made from the C library's
# sources (package locales) into <folder>, for LOCPATH. A machine that has them generated uses
# its own; one that cannot make them here skips (or, in CI, fails) those tests.
out="$1"
mkdir -p "$out"
for pair in C:UTF-8 de_DE:UTF-8 tr_TR:UTF-8 tr_TR:ISO-8859-9; do
    source="${pair%%:*}" charset="${pair#*:}"
    name="$source.$charset"
    [ -e "$out/$name/LC_CTYPE" ] && continue
    # localedef exits 1 on warnings in glibc's own sources; what counts is what it wrote.
    localedef -i "$source" -f "$charset" "$out/$name" >/dev/null 2>&1
    [ -e "$out/$name/LC_CTYPE" ] || echo "make_locales.sh: could not make $name (package locales)"
done
touch "$out/stamp"
