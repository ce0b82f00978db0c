#!/bin/sh
# Builds the Windows edition with MinGW-w64 and NSIS, here on Debian:
#   build-windows/tarnivel.exe          the window, portable: one static program that
#                                       runs from any folder (a USB stick) and writes
#                                       nothing beside itself
#   build-windows/tarnivel-script.exe   the driver, a console program
#   build-windows/tarnivel-setup.exe    the installer (the licence, for one user or all,
#                                       Start menu entry, uninstaller; in the system's
#                                       language; /S silent, /AllUsers or /CurrentUser)
# With --tests it also builds the Qt-free tests, the window's tests, the window with the
# hooks only tests use (bin/tarnivel-checks.exe) and the probe that
# tools/windows_checks.sh runs under Wine.
#
#   tools/build_windows.sh [--tests]
#
# Installs what it needs through tools/setup.sh --windows.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tests=OFF
targets="tarnivel tarnivel-script tarnivel_installer_files"
for arg in "$@"; do
  case "$arg" in
    --tests)
      tests=ON
      targets="$targets tarnivel_core_tests tarnivel_scene_tests tarnivel-random tarnivel_windows_tests window_probe tarnivel-checks"
      ;;
    *) echo "usage: tools/build_windows.sh [--tests]" >&2; exit 2 ;;
  esac
done

./tools/setup.sh --windows
for tool in x86_64-w64-mingw32-g++-posix makensis icotool pngtopam; do
  command -v "$tool" >/dev/null 2>&1 || { echo "build_windows.sh: $tool is missing (tools/setup.sh --windows installs it)" >&2; exit 1; }
done

launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
# The preset "windows" (CMakePresets.json): tools/mingw-w64.cmake, smallest code.
cmake --preset windows -DTARNIVEL_BUILD_TESTS=$tests $launcher >/dev/null
# shellcheck disable=SC2086
cmake --build --preset windows --target $targets

cp build-windows/bin/tarnivel.exe build-windows/bin/tarnivel-script.exe build-windows/
version=$(sed -n 's/^project(Tarnivel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
made="$root/build-windows/src/windows"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DBIN="$root/build-windows" \
  -DOUTFILE="$root/build-windows/tarnivel-setup.exe" -DICON="$made/tarnivel.ico" -DPICTURE="$made/installer.bmp" \
  -DTEXTS="$made/installer_texts.nsh" -DLICENCE="$root/COPYING" src/windows/installer.nsi
for file in tarnivel.exe tarnivel-script.exe tarnivel-setup.exe; do
  echo "build-windows/$file: $(wc -c < "build-windows/$file") bytes"
done
