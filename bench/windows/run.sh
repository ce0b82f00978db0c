#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows edition's figures under Wine, each beside its baseline in the same run:
#   start to first frame and peak working set: tarnivel.exe's window against a bare Win32
#     window with one label (the medians of RUNS alternating starts, default 11);
#   CPU at 1.9 V over SECONDS (default 20), the process's own CPU time;
#   100 ticks of 50 ms by the program's timer service against SetTimer's;
#   a full-screen frame at 1.9 V on 1366 x 768 (drawn at 2, reduced) against one on
#     1920 x 1080 (scale 2), and against a 50 ms tick;
#   the sizes of tarnivel.exe and tarnivel-setup.exe against their goals (1 MB, 1.5 MB).
# Builds with tools/build_windows.sh; the Wine prefix is tools/windows_checks.sh's.
#
#   bench/windows/run.sh [RUNS] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
runs=${1:-11}
seconds=${2:-20}

if [ -z "${TARNIVEL_WINE_DISPLAY:-}" ]; then
  ./tools/build_windows.sh
  cmake -S . -B build-windows -DTARNIVEL_BUILD_BENCH=ON >/dev/null
  cmake --build build-windows -j2 --target tarnivel_windows_probe
  export WINEPREFIX="$root/build-windows/wine" WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then wineboot -i >/dev/null 2>&1; wineserver -w; fi
  exec env TARNIVEL_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

wineserver -k 2>/dev/null || true  # one left from an interrupted run
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
probe=build-windows/bin/tarnivel_windows_probe.exe
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

work=$(mktemp -d)
i=0
while [ "$i" -lt "$runs" ]; do
  for what in bare tarnivel; do
    wine "$probe" start "$what" | tr -d '\r' >> "$work/$what"
  done
  i=$((i + 1))
done
for what in bare tarnivel; do
  awk '{ print $2 }' "$work/$what" | median > "$work/$what.ms"
  awk '{ print $4 }' "$work/$what" | median > "$work/$what.kb"
done
echo "start to first frame (median of $runs): bare $(cat "$work/bare.ms") ms, tarnivel $(cat "$work/tarnivel.ms") ms," \
  "ratio $(echo "$(cat "$work/tarnivel.ms") $(cat "$work/bare.ms")" | awk '{ printf "%.2f", $1 / $2 }') (goal <= 1.3)"
echo "peak working set (median of $runs): bare $(cat "$work/bare.kb") KB, tarnivel $(cat "$work/tarnivel.kb") KB," \
  "ratio $(echo "$(cat "$work/tarnivel.kb") $(cat "$work/bare.kb")" | awk '{ printf "%.2f", $1 / $2 }') (goal <= 1.3)"
echo "CPU at 1.9 V over $seconds s: $(wine "$probe" cpu "$seconds" | tr -d '\r')"
echo "100 ticks of 50 ms: $(wine "$probe" ticks | tr -d '\r') (goal: 5000 ms within 2 %)"
frames=$(wine "$probe" frames 50 | tr -d '\r')
echo "a full-screen frame at 1.9 V: $frames, ratio $(echo "$frames" | awk '{ printf "%.2f", $4 / $2 }')," \
  "$(echo "$frames" | awk '{ printf "%.2f", $4 / 50 }') of a 50 ms tick (goal <= 1)"
for file in tarnivel.exe tarnivel-setup.exe; do
  echo "build-windows/$file: $(wc -c < "build-windows/$file") bytes"
done
rm -rf "$work"
