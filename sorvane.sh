#!/usr/bin/env bash
# One entry point for users and CI:
#   ./sorvane.sh run    install what is missing, build, start Sorvane
#   ./sorvane.sh test   install what is missing, check the formatting, build dev and asan, run
#                       clang-tidy and every test headless, then build and check the package
#   ./sorvane.sh package  build the release preset and a Debian package of it (build/release)
#   ./sorvane.sh bench  build dev and run the benchmarks under bench/
#   ./sorvane.sh tsan   build with ThreadSanitizer and run every test; any report fails
#   ./sorvane.sh fuzz [seconds]  build the fuzz targets with clang and run each for the given
#                       time (60 s unless given); fails on any finding
#   ./sorvane.sh hwtest the hardware tests on real serial drivers (a 16550 and an FTDI adapter)
#                       inside an emulated PC, with the host's checks (see tests/hw/rig.py)
#   ./sorvane.sh try-release <suite>  the test command, the package and the window on a fresh
#                       Debian root of that release (root only; see scripts/try_release.sh)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
          libx11-dev fonts-dejavu-core xvfb xauth socat clang-tidy
          dpkg-dev file lintian desktop-file-utils appstream man-db
          dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)

# Only for ./sorvane.sh hwtest: the emulated PC. Its kernel comes from this release's package,
# downloaded once into build/hw/cache and never installed.
HW_PACKAGES=(qemu-system-x86)

# Only for ./sorvane.sh fuzz: clang and its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
FUZZ_TARGETS=(fuzz_hex_bytes fuzz_integer_text fuzz_settings_file fuzz_device_name
              fuzz_display_decoding)

# The sources are laid out by this clang-format release; another lays some lines out otherwise, so
# only this one may judge them. Releases that do not carry it skip the check (CI never does).
CLANG_FORMAT_PINNED=14

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # Through env: sudo resets the environment, and a question would stop the install.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs a package if this release has it; says nothing and fails when it does not.
install_if_available() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    [ -n "$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v none)" ] ||
        "${sudo[@]}" apt-get update -qq
    [ -n "$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v none)" ] ||
        return 1
    echo "Installing: $1"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$1"
}

check_format() {
    local tool="clang-format-$CLANG_FORMAT_PINNED"
    if ! install_if_available "$tool" || ! command -v "$tool" >/dev/null; then
        if [ "${CI:-}" = true ]; then
            echo "$tool is needed to check the formatting, and this release does not carry it" >&2
            return 1
        fi
        echo "skipped: the layout is checked with $tool, which this release does not carry"
        return 0
    fi
    # Our sources as .clang-format has them; any difference fails the run.
    find app platform terminal res tests bench scripts \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 "$tool" --dry-run --Werror
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

# Builds the release preset and packs it; prints the package's path.
package() {
    build release >&2
    # Debian's modes for what goes in, whatever the builder's umask.
    (umask 022 && cd build/release && rm -f sorvane_*.deb && cpack -G DEB >&2)
    ls build/release/sorvane_*.deb
}

install_desktop_entry() {
    # A per-user desktop entry with the installed package's id, so the two never show twice.
    local id=org.sorvane.Sorvane data="${XDG_DATA_HOME:-$HOME/.local/share}"
    local apps="$data/applications" icons="$data/icons/hicolor"
    mkdir -p "$apps" "$icons/scalable/apps" "$icons/16x16/apps" "$icons/32x32/apps"
    # Quoted, so a checkout whose path holds a space still starts.
    sed "s|^Exec=.*|Exec=\"$PWD/build/dev/sorvane\" %f|" "res/$id.desktop" > "$apps/$id.desktop"
    rm -f "$apps/sorvane.desktop" "$icons/scalable/apps/sorvane.svg" # written by older versions
    cp res/icons/sorvane.svg "$icons/scalable/apps/$id.svg"
    cp res/icons/sorvane-16.png "$icons/16x16/apps/$id.png"
    cp res/icons/sorvane-32.png "$icons/32x32/apps/$id.png"
}

case "${1:-}" in
run)
    install_missing
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target sorvane # the program alone, not the tests
    install_desktop_entry
    shift
    exec ./build/dev/sorvane "$@"
    ;;
test)
    install_missing
    status=0
    echo "=== format ==="
    check_format || status=1
    for preset in dev asan; do
        echo "=== $preset build ==="
        build "$preset"
        if [ "$preset" = dev ]; then
            echo "=== clang-tidy (checks and why: .clang-tidy) ==="
            run-clang-tidy -p build/dev -j "$(nproc)" -quiet \
                "$PWD/(app|platform|terminal|res|tests|bench)/" >build/dev/clang-tidy.log 2>&1 ||
                { grep -E 'error:' -A3 build/dev/clang-tidy.log; status=1; }
        fi
        echo "=== $preset tests ==="
        QT_QPA_PLATFORM=offscreen ctest --preset "$preset" || status=1
    done
    echo "=== package ==="
    deb=$(package) && packaging/check.sh "$deb" || status=1
    exit $status
    ;;
bench)
    install_missing
    build dev
    shift
    exec bench/run.sh "$@"
    ;;
package)
    install_missing
    package
    ;;
tsan)
    install_missing
    build tsan
    # Every test program starts the view's or the serial layer's threads. test_atspi is left out:
    # the threads it adds are Qt's D-Bus and X threads, whose hand-overs happen inside libraries
    # not built with ThreadSanitizer (libdbus, libxcb, libX11, libXrender, each reported in
    # turn); the view's own threads run under it in the other programs.
    QT_QPA_PLATFORM=offscreen ctest --preset tsan -E '^test_atspi$'
    ;;
fuzz)
    seconds="${2:-60}"
    install_missing "${FUZZ_PACKAGES[@]}"
    build fuzz
    export ASAN_OPTIONS="abort_on_error=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
    status=0
    for target in "${FUZZ_TARGETS[@]}"; do
        # New inputs gather in the build folder; the seeds under tests/fuzz stay as committed.
        work="build/fuzz/corpus/$target" findings="build/fuzz/findings/$target"
        log="build/fuzz/logs/$target.log"
        mkdir -p "$work" "$findings" "$(dirname "$log")"
        # Only this run's findings count; earlier ones stay for reproducing them.
        touch "$findings/.run-start"
        build/fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$target" \
            >"$log" 2>&1 || true
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
        found=$(find "$findings" -type f -newer "$findings/.run-start" | wc -l)
        printf '%-24s %10s runs  %-10s corpus %5s  findings %s\n' "$target" "${runs:-0}" \
            "${cov:-cov: ?}" "$(find "$work" -type f | wc -l)" "$found"
        if [ "$found" -ne 0 ] || [ -z "$runs" ]; then
            status=1
            echo "  see $log and $findings/" >&2
        fi
    done
    exit $status
    ;;
hwtest)
    install_missing "${HW_PACKAGES[@]}"
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target test_hardware
    exec python3 tests/hw/rig.py build/hw build/dev/tests/test_hardware
    ;;
try-release)
    shift
    exec scripts/try_release.sh "$@"
    ;;
*)
    echo "usage: $0 run|test|package|bench|tsan|fuzz [seconds]|hwtest|try-release <suite>" >&2
    exit 2
    ;;
esac
