#!/usr/bin/env bash
# Installs the Debian packages Zelmora needs, but only those that are
# missing, so a machine that has them all is not touched. Sourced by ./run
# and ./test:
#   zelmora_install_deps run    what building and running the calculator takes
#   zelmora_install_deps test   that, and what the tests, the sanitizer,
#                               fuzzing and Windows builds, and the
#                               benchmarks add
set -euo pipefail

# Building the calculator (and its package), and the faces it draws with.
zelmora_run_packages=(
    cmake g++ make pkg-config nlohmann-json3-dev libutfcpp-dev
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libgl-dev libxcb1-dev
    libx11-dev
    fonts-arphic-uming fonts-arphic-ukai fonts-wqy-microhei fonts-dejavu-core
    dpkg-dev file
)

# The tests (GoogleTest, Python for generated test data, the window tests on
# a virtual display, poppler's tools that read back the printed page, the
# screen reader tests over AT-SPI and with Orca itself, the package checks), the sanitizer and fuzzing builds (clang), the
# benchmarks, and the core built for Windows with MinGW-w64 and tested under
# Wine (GoogleTest built from the googletest package's sources), and Qt for
# Windows built from Debian's source (Ninja; scripts/qt-windows.sh).
zelmora_test_packages=(
    clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick libxtst-dev poppler-utils
    locales desktop-file-utils appstream python3 python3-pil python3-debian
    python3-pyatspi at-spi2-core dbus-daemon
    orca speech-dispatcher speech-dispatcher-espeak-ng pulseaudio
    hyperfine valgrind
    g++-mingw-w64-x86-64-posix wine wine64 googletest ninja-build
)

# Prints each of the given packages that is not installed.
zelmora_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done
}

zelmora_install_deps() {
    local purpose=${1:?usage: zelmora_install_deps run|test}
    local wanted=("${zelmora_run_packages[@]}")
    [[ $purpose == test ]] && wanted+=("${zelmora_test_packages[@]}")
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    local missing
    missing=$(zelmora_missing_packages "${wanted[@]}")
    if [[ -n "$missing" ]]; then
        echo "Installing missing packages: $(echo $missing | tr '\n' ' ')"
        $sudo apt-get update -qq
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
    fi
    [[ $purpose == test ]] || return 0
    # The number tests run once under a comma-decimal locale; under Wine,
    # zh_CN gives Windows programs the Chinese ANSI code page (936).
    local name generate=""
    for name in de_DE zh_CN; do
        if ! locale -a 2>/dev/null | grep -qi "^$name\\.utf8\$"; then
            $sudo sed -i "s/^# *$name.UTF-8 UTF-8/$name.UTF-8 UTF-8/" /etc/locale.gen
            grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
            generate=yes
        fi
    done
    [[ -z $generate ]] || $sudo locale-gen >/dev/null
}
