#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# CPU and wakeups of the window paused at 1.9 V, against the same window animating and
# the same window at rest, all measured in one run on a private Xvfb display:
#
#   bench/paused_cpu.sh [PROGRAM] [SECONDS]
#
# PROGRAM defaults to build/bin/tarnivel, SECONDS (each span) to 30. Each span is
# `perf stat -e task-clock,context-switches -p PID -- sleep SECONDS` (every thread of
# the program); without a working perf, CPU comes from /proc/PID/stat in 10 ms steps and
# the switches from /proc/PID/task/*/status. Needs Xvfb and xdotool.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bin/tarnivel}
seconds=${2:-30}
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "paused_cpu: $tool is missing" >&2; exit 2; }
done
[ -x "$program" ] || { echo "paused_cpu: $program is not built" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$program" >/dev/null 2>&1 &
app=$!
pids+=("$app")
win=''
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n1) || true
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "paused_cpu: no window" >&2; exit 1; }

use_perf=no
if command -v perf >/dev/null && perf stat -x, -e task-clock -- true >/dev/null 2>&1; then use_perf=yes; fi
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# measure: "cpu_ms switches" of the program over the next SECONDS
measure() {
  if [ $use_perf = yes ]; then
    perf stat -x, -e task-clock,context-switches -p "$app" -- sleep "$seconds" 2>&1 >/dev/null |
      awk -F, '$3 == "task-clock" { ms = ($1 ~ /not counted/) ? 0 : $1 }
               $3 == "context-switches" { cs = ($1 ~ /not counted/) ? 0 : $1 }
               END { printf "%.1f %d\n", ms, cs }'
  else
    local t0 s0 t1 s1
    t0=$(awk '{ print $14 + $15 }' /proc/$app/stat); s0=$(switches "$app")
    sleep "$seconds"
    t1=$(awk '{ print $14 + $15 }' /proc/$app/stat); s1=$(switches "$app")
    echo "$(( (t1 - t0) * 10 )) $(( s1 - s0 ))"
  fi
}
report() {  # label
  read -r ms cs
  awk -v l="$1" -v ms="$ms" -v cs="$cs" -v s="$seconds" 'BEGIN {
    printf "%-30s CPU %8.1f ms = %6.3f %% of one core; %s context switches (%.2f a second)\n",
      l, ms, 100 * ms / (1000 * s), cs, cs / s }'
}

echo "program $program, $seconds s a span, perf: $use_perf"
sleep 3   # the first frame painted
# Qt ends the threads that painted the first frame 30 s after their last use: the rest
# span starts after that.
sleep 30
measure | report "at rest (start state)"
# elektroluminiscenční jev, then the voltage slider 0 -> 1 -> 2 by keyboard
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 76 388 click 1 sleep 0.2 key Right sleep 0.2 key Right
sleep 1
measure | report "1.9 V animation"
xdotool key --window "$win" p
sleep 1
measure | report "paused at 1.9 V (P)"
[ "$(xdotool getwindowname "$win")" = "Tarnivel – pozastaveno" ] || echo "WARNING: the window did not say it is paused"
xdotool key --window "$win" p
sleep 1
measure | report "1.9 V animation, resumed"
