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
#   ./sorvane.sh hwtest the hardware tests on real serial drivers (a 16550, an FTDI adapter and
#                       a CDC-ACM board) inside an emulated PC, with the host's checks (see
#                       tests/hw/rig/), among them the CDC-ACM board's unplug storm and a
#                       two-minute soak
#   ./sorvane.sh soak MINUTES  only the soak, for that long: sending and receiving at once
#                       through the CDC-ACM board with capture on, every byte checked
#   ./sorvane.sh devtest  install what is missing, build dev and run every test program headless
#                       (the test command's first half; CI's leg on Debian 13 runs it)
#   ./sorvane.sh devbuild  devtest without the tests (CI's leg builds ahead, beside other work)
#   ./sorvane.sh deps   install what every command here needs (CI, before steps run side by side)
#   ./sorvane.sh try-release <suite>  the test command, the package and the window on a fresh
#                       Debian root of that release (root only; see scripts/try_release.sh)
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs (./sorvane.sh run).
# libwayland-dev, libxkbcommon-dev and (for Qt 6.4) qt6-base-private-dev read the lock keys under
# Wayland; qt6-wayland runs the window natively there.
# qt6-tools-dev and qt6-l10n-tools compile the catalogues (lrelease) and refresh them (lupdate);
# qt6-translations-l10n holds Qt's own texts in the user's language.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
          qt6-qpa-plugins fonts-dejavu-core libwayland-dev libxkbcommon-dev qt6-base-private-dev
          qt6-wayland qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# What the tests, the checks and the package need besides (./sorvane.sh test and the rest).
TEST_PACKAGES=(libx11-dev xvfb xauth socat clang-tidy-19 clang-format-19 dpkg-dev file lintian
               desktop-file-utils appstream man-db dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
               locales libc-l10n orca speech-dispatcher xdotool flake8 pylint shellcheck
               sway wl-clipboard mutter kwin-wayland fonts-wqy-microhei fonts-noto-cjk fonts-noto-core
               speech-dispatcher-espeak-ng)

# Only for ./sorvane.sh hwtest: the emulated PC. Its kernel comes from this release's package,
# downloaded once into build/hw/cache and never installed.
HW_PACKAGES=(qemu-system-x86 kmod)

# Only for ./sorvane.sh fuzz: clang and its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
FUZZ_TARGETS=(fuzz_hex_bytes fuzz_integer_text fuzz_settings_file fuzz_device_name
              fuzz_display_decoding)

# One clang-format and one clang-tidy release judge the code on every Debian release we support
# (12 and 13 both carry it): another clang-format lays some lines out otherwise, and another
# clang-tidy knows other checks.
CLANG_RELEASE=19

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

check_format() {
    # Our sources as .clang-format has them; any difference fails the run.
    find app platform terminal res tests bench scripts \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 "clang-format-$CLANG_RELEASE" --dry-run --Werror
}

# Our Python and shell, judged as the C++ is: flake8 (.flake8) and pylint (.pylintrc) judge the
# Python and shellcheck the shell; any finding fails the run. Every check .pylintrc enables must
# be one this pylint knows: an unknown name runs nothing, silently.
check_scripts() {
    local python=() shell=() status=0 name
    mapfile -d '' python < <(find app bench platform res scripts terminal tests -name '*.py' -print0)
    mapfile -d '' shell < <(find bench packaging scripts tests -name '*.sh' -print0)
    shell+=(sorvane.sh .ci/run)
    for name in $(sed -n '/^enable *=/,/^\[/p' .pylintrc | grep -oE '^ +[a-z][a-z-]+' | tr -d ' '); do
        if pylint --help-msg="$name" 2>&1 | grep -q 'No such message'; then
            echo ".pylintrc enables a check this pylint does not know: $name" >&2
            status=1
        fi
    done
    flake8 "${python[@]}" || status=1
    pylint --rcfile=.pylintrc "${python[@]}" || status=1
    shellcheck -x -P SCRIPTDIR "${shell[@]}" || status=1
    return $status
}

# Every check .clang-tidy names must be one this clang-tidy knows: an unknown name runs nothing,
# silently.
check_tidy_names() {
    local known unknown
    known=$("clang-tidy-$CLANG_RELEASE" --list-checks --checks='*' | sed -n 's/^ \{4\}//p')
    unknown=$(sed -n '/^Checks:/,/^[A-Za-z]/p' .clang-tidy | grep -oE '^ +[a-z][a-z0-9.-]+' |
        tr -d ' ' | grep -vxF -f <(printf '%s\n' "$known") || true)
    if [ -n "$unknown" ]; then
        echo ".clang-tidy names checks clang-tidy-$CLANG_RELEASE does not know: ${unknown//$'\n'/ }" >&2
        return 1
    fi
}

# ctest shows a test that skipped anything as "Skipped". In CI, where everything the tests need is
# installed, only test_hardware may skip (it needs a real port: ./sorvane.sh hwtest runs it).
check_skips() {
    local skipped
    skipped=$(sed -n 's/.*Test *#[0-9]*: \([A-Za-z0-9_]*\) .*\*\*\*Skipped.*/\1/p' "$1" |
        grep -vx test_hardware || true)
    if [ -n "$skipped" ] && [ "${CI:-}" = true ]; then
        echo "skipped in CI, where all they need is installed: ${skipped//$'\n'/ }" >&2
        return 1
    fi
}

build() {
    cmake --preset "$1" >/dev/null || return 1
    cmake --build --preset "$1"
}

# shellcheck source=scripts/side_by_side.sh
. scripts/side_by_side.sh

# How many test programs run at once: most of their time is spent waiting (on timers, devices,
# X servers, Orca), each has its own display, buses and files, and the longest start first
# (their COST in tests/CMakeLists.txt).
TEST_JOBS=4

# Every test program of a build, headless; fails on a failure, and in CI on a skip.
# ThreadSanitizer's programs compute more than they wait (each runs many times slower), so no more
# of them run at once than there are cores: more would only stretch their waits' deadlines.
run_tests() { # preset, more of ctest's options
    local status=0 jobs=$TEST_JOBS
    [ "$1" = tsan ] && jobs=$(nproc)
    QT_QPA_PLATFORM=offscreen ctest --preset "$@" -j "$jobs" | tee "build/$1/ctest.log" ||
        status=1
    check_skips "build/$1/ctest.log" || status=1
    return $status
}

# clang-tidy on the dev build's sources, then the package's build: what the test command checks
# last, so it runs beside the tests.
tidy_and_package() {
    local status=0
    echo "=== clang-tidy-$CLANG_RELEASE (checks and why: .clang-tidy) ==="
    check_tidy_names || status=1
    "run-clang-tidy-$CLANG_RELEASE" -p build/dev -j "$(nproc)" -quiet \
        "$PWD/(app|platform|terminal|res|tests|bench)/" >build/dev/clang-tidy.log 2>&1 ||
        { grep -E 'error:' -A3 build/dev/clang-tidy.log; status=1; }
    echo "=== package ==="
    package || status=1
    return $status
}

# Builds the release preset and packs it; prints the package's path. Fails, and prints nothing,
# when the build or the packing fails, so no older package is taken for this one.
package() {
    rm -f build/release/sorvane_*.deb
    build release >&2 || return 1
    # Debian's modes for what goes in, whatever the builder's umask.
    (umask 022 && cd build/release && cpack -G DEB >&2) || return 1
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
    install_missing "${TEST_PACKAGES[@]}"
    steps_begin
    status=0
    echo "=== format (clang-format-$CLANG_RELEASE) ==="
    check_format || status=1
    echo "=== Python and shell (flake8, pylint, shellcheck) ==="
    check_scripts || status=1
    echo "=== dev build ==="
    step_run dev-build build dev
    # The tests mostly wait: while the dev tests run, what comes after them is built beside
    # them at a lower priority (side_by_side.sh), the asan build (its tests are next) before
    # clang-tidy and the package's build.
    step_start asan-build 5 build asan
    step_start tidy-and-package 15 tidy_and_package
    echo "=== dev tests ==="
    step_run dev-tests run_tests dev || status=1
    if step_finish asan-build; then
        echo "=== asan tests ==="
        step_run asan-tests run_tests asan || status=1
    else
        status=1
    fi
    step_finish tidy-and-package || status=1
    echo "=== package check ==="
    step_run package-check packaging/check.sh build/release/sorvane_*.deb || status=1
    step_table
    exit $status
    ;;
devbuild)
    install_missing "${TEST_PACKAGES[@]}"
    build dev
    ;;
devtest)
    install_missing "${TEST_PACKAGES[@]}"
    build dev
    run_tests dev
    ;;
bench)
    install_missing "${TEST_PACKAGES[@]}"
    build dev
    shift
    exec bench/run.sh "$@"
    ;;
package)
    install_missing dpkg-dev file
    package
    ;;
tsan)
    install_missing "${TEST_PACKAGES[@]}"
    build tsan
    # Every test program starts the view's or the serial layer's threads. test_atspi, test_orca
    # and test_speech_bus are left out: the threads they add are Qt's D-Bus and X threads, whose
    # hand-overs happen inside libraries not built with ThreadSanitizer (libdbus, libxcb, libX11,
    # libXrender, each reported in turn); the view's own threads run under it in the other
    # programs. Under mutter,
    # Qt's Wayland platform loads Mesa's EGL (uninstrumented), and its unloading at exit trips
    # ThreadSanitizer's own suppression of it: the program's Wayland threads run under it with
    # sway and KWin.
    run_tests tsan -E '^test_(atspi|orca|orca_de|speech_bus|wayland_mutter)$'
    ;;
fuzz)
    seconds="${2:-60}"
    install_missing "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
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
hwtest|soak)
    soak=()
    if [ "$1" = soak ]; then
        minutes="${2:-}"
        if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
            echo "usage: $0 soak MINUTES (a whole number, at least 1)" >&2
            exit 2
        fi
        soak=(--soak "$((minutes * 60))")
    fi
    install_missing "${TEST_PACKAGES[@]}" "${HW_PACKAGES[@]}"
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target test_hardware
    PYTHONPATH="$PWD/tests/hw${PYTHONPATH:+:$PYTHONPATH}" \
        exec python3 -m rig build/hw build/dev/tests/test_hardware "${soak[@]}"
    ;;
deps)
    install_missing "${TEST_PACKAGES[@]}" "${HW_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    ;;
try-release)
    shift
    exec scripts/try_release.sh "$@"
    ;;
*)
    echo "usage: $0 run|test|devtest|devbuild|deps|package|bench|tsan|fuzz [seconds]|hwtest|soak MINUTES|try-release <suite>" >&2
    exit 2
    ;;
esac
