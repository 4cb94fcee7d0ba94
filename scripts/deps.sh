#!/usr/bin/env bash
# Installs the Debian packages Zelmora builds, runs and tests with, but only
# those that are missing, so a machine that has them all is not touched.
# Sourced by ./run and ./test.
set -euo pipefail

zelmora_packages=(
    cmake g++ make clang libclang-rt-dev pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libutfcpp-dev
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libgl-dev libxcb1-dev
    libx11-dev libxtst-dev
    xvfb xauth xdotool x11-utils imagemagick
    fonts-arphic-uming fonts-arphic-ukai fonts-wqy-microhei fonts-dejavu-core
    locales desktop-file-utils appstream dpkg-dev file hyperfine python3-pil python3-debian valgrind
    python3-pyatspi at-spi2-core dbus-daemon
)

zelmora_missing_packages() {
    local pkg
    for pkg in "${zelmora_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done
}

zelmora_install_deps() {
    local missing
    missing=$(zelmora_missing_packages)
    if [[ -n "$missing" ]]; then
        local sudo=""
        [[ $(id -u) -ne 0 ]] && sudo="sudo"
        echo "Installing missing packages: $(echo $missing | tr '\n' ' ')"
        $sudo apt-get update -qq
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
    fi
    # The number tests run once under a comma-decimal locale.
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
        local sudo=""
        [[ $(id -u) -ne 0 ]] && sudo="sudo"
        $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
        $sudo locale-gen >/dev/null
    fi
}
