#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs on Debian 12 what Tarnivel needs, and nothing that is already there.
#   tools/setup.sh          building and running the window and the driver, and their
#                           package (cpack -G DEB)
#   tools/setup.sh --web    building the web edition (tools/build_web.sh)
#   tools/setup.sh --windows  building the Windows edition (tools/build_windows.sh) and
#                           trying it under Wine on a virtual display
#   tools/setup.sh --all    everything the README's test command needs: the above, the
#                           tests, the deeper checks, the web checks and the package check
#                           (and tools/fresh_check.sh)
# Runs apt-get as root, through sudo when not root. With neither, it names what is missing
# and the line to run as root, and ends with status 1.
set -eu

# file and dpkg-dev: cpack -G DEB works out the package's dependencies with them. FFmpeg's
# libraries write the videos of the driver and the window (H.264 and VP9 come with them).
run="g++ make cmake pkg-config qt6-base-dev libgl-dev libgif-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libxkbcommon-dev fonts-liberation file dpkg-dev"
web="cmake make emscripten node-acorn"
# node v20 may come from elsewhere (nodesource); Debian's npm conflicts with it, so
# nodejs and npm come from Debian only when there is no node at all.
if ! command -v node >/dev/null 2>&1; then
  web="$web nodejs npm"
fi
# fonts-dejavu-core: the web checks' wide font (DejaVu Sans Mono), which a fresh Debian
# with fonts-liberation alone lacks.
tests="libgtest-dev libbenchmark-dev valgrind xvfb xauth xdotool openbox at-spi2-core python3-pyatspi
node-acorn chromium firefox-esr fonts-dejavu-core gettext reuse"
# The Windows edition: the MinGW-w64 compiler with POSIX threads (std::thread), GoogleTest's
# sources to build for Windows, the installer maker, icotool (the icon from its PNGs), netpbm (the
# installer's picture), stb's image writer (the saved pictures' PNG), and Wine with a virtual display
# and a window manager to try it all (locales: the installer's languages tried under Wine); no i386
# part is needed.
windows="cmake make g++ googletest g++-mingw-w64-x86-64-posix nsis icoutils netpbm libstb-dev
wine wine64 fonts-wine xvfb xauth xdotool openbox locales"
# The package check's throwaway root, and tools/fresh_check.sh's (its own network).
package="debootstrap lintian desktop-file-utils appstream dpkg-dev file slirp4netns"

case "${1:-}" in
  "") packages="$run" ;;
  --web) packages="$web" ;;
  --windows) packages="$windows" ;;
  --all) packages="$run $web $tests $package $windows" ;;
  *)
    echo "usage: tools/setup.sh [--web | --windows | --all]" >&2
    exit 2
    ;;
esac
[ $# -le 1 ] || { echo "usage: tools/setup.sh [--web | --windows | --all]" >&2; exit 2; }

missing=""
for p in $packages; do
  case " $missing " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

as_root=""
if [ "$(id -u)" != 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
  else
    echo "tools/setup.sh: missing:$missing; as root run: apt-get update && apt-get install --no-install-recommends$missing" >&2
    exit 1
  fi
fi
echo "Installing:$missing"
$as_root apt-get update -qq
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
