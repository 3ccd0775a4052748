#!/usr/bin/env bash
# Checks the Debian package that ./sorvane.sh package built, and the files it carries:
#   packaging/check.sh path/to/sorvane_<version>_<arch>.deb
# Fails when the desktop entry, the AppStream metadata or the manual page do not validate, when
# lintian reports an error, when a path of the install is missing, or when the program installed
# into a temporary root does not start.
set -euo pipefail
cd "$(dirname "$0")/.."
deb="$1"
id=org.sorvane.Sorvane
status=0
fail() { echo "package check: $*" >&2; status=1; }

desktop-file-validate "res/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "res/$id.metainfo.xml" || fail "AppStream metadata does not validate"
manwarnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z res/sorvane.1 2>&1 >/dev/null)
[ -z "$manwarnings" ] || fail "manual page: $manwarnings"

# Errors fail; warnings and notes are shown.
lintian_root=()
[ "$(id -u)" -eq 0 ] && lintian_root=(--allow-root)
lintian "${lintian_root[@]}" --fail-on error "$deb" || fail "lintian reports errors"

# A Wayland desktop gets the native window unless the user declines recommended packages.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"
# Qt's own texts in the user's language come from Debian's Qt catalogues.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n ||
    fail "the package does not recommend qt6-translations-l10n"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/sorvane "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/16x16/apps/$id.png" "usr/share/icons/hicolor/32x32/apps/$id.png" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man1/sorvane.1.gz \
            usr/share/doc/sorvane/copyright usr/share/doc/sorvane/changelog.gz; do
    grep -qx "./$path" <<<"$listing" || fail "the package lacks /$path"
done

# Installed by dpkg into an empty root of its own, then started from there.
root=$(mktemp -d)
# dpkg runs ldconfig and looks for start-stop-daemon, which a user's PATH may lack.
export PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin"
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The root holds no libraries, so dpkg is told to go on without them; the host's serve the run.
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" >"$root/dpkg.log" 2>&1 ||
    { cat "$root/dpkg.log" >&2; fail "dpkg could not install the package"; }
version=$("$root/usr/bin/sorvane" --version 2>&1) || fail "the installed program did not start"
[ "$version" = "Sorvane 1.0.0.1" ] || fail "the installed program printed '$version'"
# The catalogues travel inside the binary: the installed program speaks German without the tree.
usage=$(LC_ALL='' LANGUAGE='' LANG=de_DE.UTF-8 "$root/usr/bin/sorvane" --help 2>&1 | head -n 1)
[ "${usage%% *}" = "Aufruf:" ] || fail "the installed program's help under German reads '$usage'"
dpkg --root="$root" --force-not-root --log=/dev/null -r sorvane >/dev/null ||
    fail "dpkg could not remove the package"
[ -z "$(find "$root/usr" -type f 2>/dev/null)" ] || fail "removing the package left files behind"

[ $status -eq 0 ] && echo "package check: $(basename "$deb") passes"
exit $status
