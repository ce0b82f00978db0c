#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows edition under Wine, a stage of tools/deep_checks.sh: builds it
# (tools/build_windows.sh --tests), makes a Wine prefix once in build-windows/wine, then
# on a virtual display
#   1. the Qt-free tests and the window's own tests, built for Windows, under Wine;
#   2. tarnivel-script.exe against the Linux driver on SESSIONS seeded random sessions
#      (default 300): standard output, error stream and status byte for byte;
#   3. tarnivel.exe driven by real clicks and keys (build/bin/tst_winewindow);
#   4. the installer: silent installs for one user and for all users, the program
#      started from where it was installed, and the uninstaller leaving nothing.
# Needs the Linux build in ./build (tarnivel-script, tarnivel-random-script and
# tst_winewindow). Run from the repository's top folder.
#
#   tools/windows_checks.sh [SESSIONS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sessions=${1:-300}

if [ -z "${TARNIVEL_WINE_DISPLAY:-}" ]; then
  ./tools/build_windows.sh --tests
  cmake --build build -j2 --target tarnivel-script tarnivel-random-script tst_winewindow
  export WINEPREFIX="$root/build-windows/wine" WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "A Wine prefix in $WINEPREFIX (once)"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  # Wine's windows unmanaged: Wine's coordinates are then the screen's (a window
  # manager's frame would put the client area elsewhere than Wine thinks), and the
  # programs close at once. Times New Roman is Liberation Serif, its metric twin.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f >/dev/null
  wineserver -w
  exec env TARNIVEL_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

started=$(date +%s)
step() { printf '\n--- windows checks: %s (at %d s)\n' "$1" $(($(date +%s) - started)); }
# One wineserver for every program of the run (a fresh one for each costs seconds), and
# Wine's own services started here, away from the pipes of the tests: a service that
# inherited a test's output would keep ctest waiting for its end.
wineserver -k 2>/dev/null || true  # one left from an interrupted run
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT

step "the tests built for Windows, under Wine"
ctest --test-dir build-windows --output-on-failure

step "tarnivel-script.exe against the Linux driver on $sessions random sessions"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
failed=0
seed=1
# Both drivers are deterministic; a difference that a second run of the Windows driver
# does not repeat is Wine's (a process start under load) and is reported, not counted.
windows_run() {
  set +e
  wine build-windows/tarnivel-script.exe < "$work/script" > "$work/windows.out" 2> "$work/windows.err"; echo $? > "$work/windows.status"
  set -e
}
differences() {
  for part in out err status; do
    cmp -s "$work/linux.$part" "$work/windows.$part" || echo "$part"
  done
}
while [ "$seed" -le "$sessions" ]; do
  build/bin/tarnivel-random-script "$seed" 60 > "$work/script"
  set +e
  build/bin/tarnivel-script < "$work/script" > "$work/linux.out" 2> "$work/linux.err"; echo $? > "$work/linux.status"
  set -e
  windows_run
  first=$(differences)
  if [ -n "$first" ]; then
    note="status $(cat "$work/windows.status"), error stream '$(head -c 200 "$work/windows.err")'"
    windows_run
    if [ -z "$(differences)" ]; then
      echo "seed $seed: the Windows driver's first run differed ($(echo $first)): $note; a second run is identical"
    else
      for part in $(differences); do
        echo "seed $seed: standard $part differs (replay: build/bin/tarnivel-random-script $seed 60)"
        failed=$((failed + 1))
      done
    fi
  fi
  seed=$((seed + 1))
done
# The script as a file argument, and pictures, which the Windows edition does not make.
printf 'state\npng x.png\n' > "$work/png.script"
set +e
wine build-windows/tarnivel-script.exe "$work/png.script" > "$work/png.out" 2> "$work/png.err"; status=$?
set -e
if [ "$status" != 2 ] || [ "$(cat "$work/png.err")" != "line 2: png: not available in the Windows edition" ] ||
   ! (cd "$work" && "$root/build/bin/tarnivel-script" png.script) 2>/dev/null | cmp -s - "$work/png.out"; then
  echo "png: status $status, error stream '$(cat "$work/png.err")'"
  failed=$((failed + 1))
fi
[ "$failed" = 0 ] || { echo "tarnivel-script.exe: $failed differences"; exit 1; }
echo "$sessions sessions: identical output, error stream and status"

step "tarnivel.exe by clicks and keys on the virtual display"
TARNIVEL_WINDOWS_BUILD="$root/build-windows" build/bin/tst_winewindow

step "the installer: silent installs, a start from the installed place, the uninstaller"
# Now and then Wine fails to start a program at all (it prints "ShellExecuteEx failed:
# Internal error" on the standard output; seen once, on a fresh prefix). Such a start is
# made again; what the program itself answers, failures included, counts as it is.
wine_started() {
  for _ in 1 2 3 4 5; do
    status=0
    wine "$@" > "$work/started.out" 2> "$work/started.err" || status=$?
    if ! grep -q 'ShellExecuteEx failed' "$work/started.out" "$work/started.err"; then
      cat "$work/started.out"
      cat "$work/started.err" >&2
      return "$status"
    fi
    sleep 1
  done
  echo "Wine could not start $1 five times" >&2
  exit 1
}
drive="$WINEPREFIX/drive_c"
snapshot() {
  find "$drive" -path "$drive/windows" -prune -o -print | grep -v -e '/Temp/' -e '/temp/' | sort
  for key in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
             'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnivel' \
             'HKCU\Software\Tarnivel'; do
    wine_started reg query "$key" /s 2>/dev/null | tr -d '\r' || true
  done
}
# Every Windows has the user's own program folder and the uninstall key; a fresh
# Wine prefix gets them only from the first installer, which must not count.
local_appdata=$(wine_started cmd /c echo %LOCALAPPDATA% | tr -d '\r')
[ -n "$local_appdata" ] || { echo "no %LOCALAPPDATA% in the Wine prefix"; exit 1; }
mkdir -p "$(winepath -u "$local_appdata")/Programs"
wine_started reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null
wine_started reg delete 'HKCU\Software\Tarnivel' /f >/dev/null 2>&1 || true
for mode in CurrentUser AllUsers; do
  snapshot > "$work/before"
  wine_started build-windows/tarnivel-setup.exe /S "/$mode"
  location=$(wine_started reg query "$( [ "$mode" = AllUsers ] && echo HKLM || echo HKCU )\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnivel" /v InstallLocation | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  [ -n "$location" ] || { echo "$mode: no uninstall entry"; exit 1; }
  unix=$(winepath -u "$location")
  for file in tarnivel.exe tarnivel-script.exe uninstall.exe; do
    [ -f "$unix/$file" ] || { printf '%s: %s has no %s\n' "$mode" "$location" "$file"; exit 1; }
  done
  find "$drive" -name Tarnivel.lnk | grep -q "Start Menu/Programs" || { echo "$mode: no Start menu entry"; exit 1; }
  version=$(wine_started "$location\\tarnivel.exe" --version | tr -d '\r')
  [ "$version" = "tarnivel $(sed -n 's/^project(Tarnivel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    { echo "$mode: the installed program says '$version'"; exit 1; }
  wine "$location\\tarnivel.exe" &
  program=$!
  shown=""
  for _ in $(seq 40); do
    if wine build-windows/bin/window_probe.exe | grep -q '^TarnivelScene .* shown '; then shown=yes; break; fi
    sleep 0.5
  done
  [ -n "$shown" ] || { echo "$mode: the installed program showed no window"; exit 1; }
  xdotool key ctrl+q
  wait "$program"
  # A language chosen in the window's menu is kept for the user; the uninstaller takes it.
  wine_started reg add 'HKCU\Software\Tarnivel' /v Language /d en /f >/dev/null
  # The uninstaller runs on as a copy of itself in the temporary folder.
  wine_started "$location\\uninstall.exe" /S "/$mode"
  for _ in $(seq 120); do
    [ -e "$unix" ] || break
    sleep 0.5
  done
  sleep 1
  snapshot > "$work/after"
  if ! diff "$work/before" "$work/after"; then echo "$mode: the uninstaller left the above"; exit 1; fi
  printf '%s: installed in %s, started, uninstalled without a trace\n' "$mode" "$location"
done

printf '\n--- windows checks: all clean in %d s\n' $(($(date +%s) - started))
