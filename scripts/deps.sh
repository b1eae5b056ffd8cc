# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by run.sh and test.sh: makes sure the Debian packages are there.
# As root it installs what is missing; otherwise it prints the command to run.
# Run as a command it does the same for one set: bash scripts/deps.sh bench

ZELMOT_PKGS_RUN=(build-essential cmake pkg-config qt6-base-dev libgl-dev libdbus-1-dev libxcb1-dev libfontconfig-dev libgmp-dev
                 fonts-liberation2 fonts-comic-neue qt6-translations-l10n)
# The test command builds the benchmarks too (libbenchmark-dev, libxtst-dev,
# libxdamage-dev) but runs none of them.
ZELMOT_PKGS_TEST=("${ZELMOT_PKGS_RUN[@]}" ninja-build ccache libgtest-dev libgmock-dev libbenchmark-dev
                  xvfb xauth x11-utils locales-all clang clang-format libclang-rt-14-dev reuse
                  desktop-file-utils appstream dpkg-dev file lintian openbox xdotool xclip fonts-dejavu-core
                  dbus-daemon dbus-bin libglib2.0-bin util-linux weston qt6-wayland
                  at-spi2-core python3-gi gir1.2-atspi-2.0 python3-dbus
                  orca
                  libxtst-dev libxdamage-dev)
# What the benchmark scripts run besides: bash scripts/deps.sh bench
ZELMOT_PKGS_BENCH=("${ZELMOT_PKGS_TEST[@]}" valgrind heaptrack hyperfine qt6-gtk-platformtheme)

zelmot_deps() {
    local -a want missing=()
    case $1 in
        test) want=("${ZELMOT_PKGS_TEST[@]}") ;;
        bench) want=("${ZELMOT_PKGS_BENCH[@]}") ;;
        *) want=("${ZELMOT_PKGS_RUN[@]}") ;;
    esac
    local p
    for p in "${want[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        return 1
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    zelmot_deps "${1:-test}"
fi
