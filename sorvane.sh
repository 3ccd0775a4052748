#!/usr/bin/env bash
# One entry point for users and CI:
#   ./sorvane.sh run    install what is missing, build, start Sorvane
#   ./sorvane.sh test   install what is missing, check the formatting, build dev and asan, run
#                       every test headless
#   ./sorvane.sh bench  build dev and run the benchmarks under bench/
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
          libx11-dev fonts-dejavu-core xvfb xauth socat clang-format)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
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

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

install_desktop_entry() {
    # A per-user desktop entry, so Sorvane shows in the desktop's menu.
    local apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
    local icons="${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor/scalable/apps"
    [ -f res/sorvane.desktop ] || return 0
    mkdir -p "$apps" "$icons"
    sed "s|^Exec=.*|Exec=$PWD/build/dev/sorvane %f|" res/sorvane.desktop > "$apps/sorvane.desktop"
    cp res/icons/sorvane.svg "$icons/sorvane.svg" 2>/dev/null || true
}

case "${1:-}" in
run)
    install_missing
    build dev
    install_desktop_entry
    shift
    exec ./build/dev/sorvane "$@"
    ;;
test)
    install_missing
    status=0
    echo "=== format ==="
    # Our sources as .clang-format has them; any difference fails the run.
    find app platform terminal res tests bench scripts \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror || status=1
    for preset in dev asan; do
        echo "=== $preset build ==="
        build "$preset"
        echo "=== $preset tests ==="
        QT_QPA_PLATFORM=offscreen ctest --preset "$preset" || status=1
    done
    exit $status
    ;;
bench)
    install_missing
    build dev
    shift
    exec bench/run.sh "$@"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
