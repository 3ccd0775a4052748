#!/usr/bin/env bash
# Refreshes the catalogues from the sources: every marked text of the program becomes an entry of
# each catalogue (new ones unfinished, gone ones dropped), so a translator sees what to write.
# Usage: refresh.sh [folder]   (the catalogues' folder; this one unless given, e.g. a copy)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$here}"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"
cd "$root"
while read -r language; do
    options=(-target-language "$language")
    # English is the source language: its catalogue holds only the plural forms of counts.
    [ "$language" = en ] && options+=(-pluralonly)
    "$lupdate" -silent -no-obsolete -locations none -source-language en "${options[@]}" \
        -extensions cpp,h app platform res terminal -ts "$out/sorvane_$language.ts"
done <"$here/languages.txt"
