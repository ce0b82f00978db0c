#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every benchmark with one command: a Release build in build-bench, then each figure of
# docs/performance.md against its baseline measured in the same run.
#
#   tick cost              callgrind instructions per animation step    goal <= 5,000
#   composing              full composite against memcpy of a frame      goal <= 3x
#   repainted area         mean area recomposed per tick                 goal <= 15 %
#   fractional frame       a 1366 x 768 full-screen frame at the sharp
#                          fractional scale, against one 50 ms tick       goal <= 1
#   loop GIFs              size of one period                            goal <= 2 MB
#                          writing it against composing its frames       goal <= 3x
#   start-up               to the first shown frame, against a bare Qt
#                          window with one label (hyperfine)             goal <= 1.3x
#   peak memory            at the first frame, against the bare window
#                          (/usr/bin/time -v)                            goal <= 1.2x
#                          after touring every state                     goal <= 1.2x
#   CPU at rest            the start state left alone, against the bare window left alone
#   CPU while animating    1.9 V (the 50 ms timer), against the bare window left alone
#   CPU while paused       1.9 V held with P, against the bare window left alone
#   tick periods           100 ms and 50 ms timers, and a 1 s stall
#
# The window runs on a private Xvfb display. Usage: bench/run_all.sh
# Environment: BENCH_RUNS (hyperfine runs, default 30), BENCH_SECONDS (each CPU
# measurement, default 30), BENCH_TICKS (periods per timer, default 300).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
bin=$build/bin
runs=${BENCH_RUNS:-30}
seconds=${BENCH_SECONDS:-30}
ticks=${BENCH_TICKS:-300}
for tool in cmake valgrind hyperfine jq Xvfb xdotool /usr/bin/time; do
  command -v $tool >/dev/null || { echo "run_all: $tool is missing" >&2; exit 2; }
done

section() { printf '\n== %s\n' "$*"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() {  # value goal
  awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g) ? "meets the goal" : "MISSES the goal" }'
}

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
summary=()  # one line a figure, printed again at the end
note() { summary+=("$*"); }

section "Build (Release, $build)"
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench | tail -n1)

section "Tick cost: instructions per step, PlaceCarriers included (goal <= 5,000)"
"$root/bench/tick_instructions.sh" "$build" | tee "$work/tick"
while read -r handler count _; do
  note "tick cost       ${handler%%(*}: $count instructions per step (goal <= 5,000): $(verdict "$count" 5000)"
done < <(sed 's/tarnivel::TForm1:://; s/://' "$work/tick")

section "Composing against memcpy of a frame (goal <= 3x); area repainted per tick (goal <= 15 %)"
"$bin/tarnivel_compose_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/compose.json" --benchmark_out_format=json | tee "$work/compose"
while read -r name wall _ cpu _; do
  note "composing       $name: ${wall%x} wall, ${cpu%x} CPU times memcpy of a frame (goal <= 3): $(verdict "${cpu%x}" 3)"
done < <(grep -E '^  ComposeAll/.*x wall' "$work/compose")
read -r mean_area max_area < <(jq -r '.benchmarks[] | select(.name == "PhotovoltaicCycle_mean") | "\(.mean_area_pct) \(.max_area_pct)"' "$work/compose.json")
note "repainted area  mean $(printf %.2f "$mean_area") %, largest $(printf %.2f "$max_area") % of the client area per tick (goal <= 15 %): $(verdict "$mean_area" 15)"

section "A full-screen frame at the sharp fractional scale (1366 x 768) against the whole-scale frame (goal <= one 50 ms tick)"
"$bin/tarnivel_fractional_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_color=false | tee "$work/fractional"
note "fractional frame $(grep '^fractional frame:' "$work/fractional" | sed 's/^fractional frame: //')"

section "The driver's loop GIFs: size of one period (goal <= 2 MB), writing against composing (goal <= 3x)"
"$bin/tarnivel_gif_bench" "$work" | tee "$work/gif"
while read -r line; do note "loop GIF        $line"; done < "$work/gif"

section "The driver's loop videos: size against the GIF (goal <= 1/4), each frame's PSNR (goal >= 35 dB)"
"$bin/tarnivel_video_bench" "$work" | tee "$work/video"
while read -r line; do note "loop video      $line"; done < "$work/video"

# ---- everything below runs on one private X server ----
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "run_all: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
echo "(display $DISPLAY)"

section "Start-up to the first shown frame against a bare Qt window with one label (goal <= 1.3x)"
hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/startup.json" \
  "$bin/tarnivel_startup_probe" "$bin/bare_window_probe" | grep -Ev '^\s*$'
read -r app_mean app_median < <(jq -r '.results[0] | "\(.mean) \(.median)"' "$work/startup.json")
read -r bare_mean bare_median < <(jq -r '.results[1] | "\(.mean) \(.median)"' "$work/startup.json")
startup=$(ratio "$app_median" "$bare_median")
echo "start-up, tarnivel / bare window: median $startup, mean $(ratio "$app_mean" "$bare_mean") ($runs runs each): $(verdict "$startup" 1.3)"
note "start-up        $startup times the bare window's, medians of $runs runs (goal <= 1.3): $(verdict "$startup" 1.3)"

# Instructions are steadier than wall time on a shared machine: callgrind counts what the
# probe's own process executes up to its first frame (the X server's work is not in it).
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    awk '/Command:/ { pid = $1 } $1 == pid && /Collected :/ { print $NF }'
}
app_ir=$(instructions "$bin/tarnivel_startup_probe")
bare_ir=$(instructions "$bin/bare_window_probe")
echo "instructions to the first frame (callgrind): tarnivel $app_ir, bare window $bare_ir; ratio $(ratio "$app_ir" "$bare_ir")"
note "start-up        $(ratio "$app_ir" "$bare_ir") times the bare window's instructions to the first frame (callgrind)"

section "Peak memory at the first frame against the bare window (goal <= 1.2x)"
peak() {  # median of 9 runs of "Maximum resident set size", KiB
  for _ in $(seq 9); do
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
  done | sort -n | sed -n 5p
}
app_peak=$(peak "$bin/tarnivel_startup_probe")
bare_peak=$(peak "$bin/bare_window_probe")
memory=$(ratio "$app_peak" "$bare_peak")
echo "maximum resident set size (median of 9 runs): tarnivel $app_peak KiB, bare window $bare_peak KiB;" \
     "ratio $memory: $(verdict "$memory" 1.2)"
note "peak memory     $memory times the bare window's at the first frame (goal <= 1.2): $(verdict "$memory" 1.2)"

section "Peak memory after touring every state against the bare window (goal <= 1.2x)"
# Both effects, every level, three cycles of each animation (tarnivel_tour_probe).
tour_peak=$(for _ in $(seq 5); do
  /usr/bin/time -v "$bin/tarnivel_tour_probe" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
done | sort -n | sed -n 3p)
tour=$(ratio "$tour_peak" "$bare_peak")
echo "maximum resident set size after the tour (median of 5 runs): tarnivel $tour_peak KiB, bare window" \
     "$bare_peak KiB; ratio $tour: $(verdict "$tour" 1.2)"
note "peak memory     $tour times the bare window's after touring every state (goal <= 1.2): $(verdict "$tour" 1.2)"

# ---- CPU: the program and the bare window side by side on the display ----
start_window() {  # PID_VAR WIN_VAR executable [arg]: starts it and waits for its window
  local pid_var=$1 win_var=$2 pid win=''
  shift 2
  "$@" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) || true
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "run_all: no window from $1" >&2; exit 1; }
  printf -v "$pid_var" %s "$pid"
  printf -v "$win_var" %s "$win"
}
start_window app app_win "$bin/tarnivel"
start_window bare bare_win "$bin/bare_window_probe" stay
xdotool windowmove --sync "$bare_win" 0 560  # below the program's window, so that clicks reach it

use_perf=no
if command -v perf >/dev/null && perf stat -x, -e task-clock -- true >/dev/null 2>&1; then use_perf=yes; fi
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# measure PID SECONDS: "cpu_ms switches" over the next SECONDS. perf counts every thread,
# including the ones that end meanwhile; without perf, CPU comes in 10 ms ticks and the
# count of switches is not known (-).
measure() {
  local before after out
  before=$(cpu_ticks "$1")
  if [ $use_perf = yes ]; then
    out=$(perf stat -x, -e task-clock,context-switches -p "$1" -- sleep "$2" 2>&1 >/dev/null)
    after=$(cpu_ticks "$1")
    awk -F, '$3 == "task-clock" { ms = ($1 ~ /not counted/) ? 0 : $1 }
             $3 == "context-switches" { cs = ($1 ~ /not counted/) ? 0 : $1 }
             END { printf "%.1f %d\n", ms, cs }' <<<"$out"
  else
    sleep "$2"
    after=$(cpu_ticks "$1")
    echo "$(( (after - before) * 10 )) -"
  fi
}
report() {  # label cpu_ms switches
  awk -v l="$1" -v ms="$2" -v cs="$3" -v s="$seconds" 'BEGIN {
    printf "  %-34s CPU %8.1f ms = %6.3f %% of one core; context switches %s (%s per second)\n",
      l, ms, 100 * ms / (1000 * s), cs, (cs == "-") ? "-" : sprintf("%.2f", cs / s) }'
}

sleep 3  # let both settle after their first frames
# Two spans one after the other: Qt ends the threads of its pool that painted the first
# frame 30 s after their last use, which falls in the first span with the default length.
for span in first second; do
  section "CPU at rest, $span $seconds s after start-up, the start state left alone (perf: $use_perf)"
  measure "$app" "$seconds" >"$work/app_rest" &
  measuring=$!
  measure "$bare" "$seconds" >"$work/bare_rest"
  wait $measuring
  read -r ms cs <"$work/app_rest";  report "tarnivel, start state" "$ms" "$cs"
  read -r bare_ms bare_cs <"$work/bare_rest"; report "bare window" "$bare_ms" "$bare_cs"
  note "at rest         $span $seconds s: $cs context switches, $ms ms CPU (bare window: $bare_cs, $bare_ms ms)"
done
echo "  RSS after start-up (VmRSS): tarnivel $(awk '/^VmRSS/ { print $2 }' /proc/$app/status) KiB," \
     "bare window $(awk '/^VmRSS/ { print $2 }' /proc/$bare/status) KiB"

section "CPU while animating at 1.9 V (the 50 ms timer) for $seconds s"
# elektroluminiscenční jev, then the voltage slider 0 -> 1 -> 2 by keyboard
xdotool windowfocus --sync "$app_win"
xdotool mousemove --window "$app_win" 76 388 click 1 sleep 0.2 key Right sleep 0.2 key Right
sleep 1
measure "$app" "$seconds" >"$work/app_anim" &
measuring=$!
measure "$bare" "$seconds" >"$work/bare_anim"
wait $measuring
read -r ms cs <"$work/app_anim";  report "tarnivel, 1.9 V animation" "$ms" "$cs"
note "1.9 V animation $(awk -v ms="$ms" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * ms / (1000 * s) }') % of one core, $cs context switches in $seconds s ($((seconds * 20)) nominal ticks)"
if [ "$cs" != "-" ]; then
  per_tick=$(awk -v cs="$cs" -v s="$seconds" 'BEGIN { printf "%.2f", cs / (s * 20) }')
  note "1.9 V animation $per_tick context switches a nominal tick (goal <= 2): $(verdict "$per_tick" 2)"
fi
awk -v ms="$ms" -v cs="$cs" -v s="$seconds" 'BEGIN {
  n = s * 1000 / 50
  printf "  per nominal tick (%d ticks): CPU %.3f ms = %.2f %% of the 50 ms interval", n, ms / n, 100 * ms / n / 50
  if (cs != "-") printf "; %.1f context switches", cs / n
  printf "\n"
  if (cs != "-" && cs < n) print "  WARNING: fewer switches than ticks: did the animation start?"
}'
read -r ms cs <"$work/bare_anim"; report "bare window, left alone" "$ms" "$cs"

section "CPU while paused at 1.9 V (P) for $seconds s"
xdotool windowfocus --sync "$app_win" key p
sleep 1
measure "$app" "$seconds" >"$work/app_paused" &
measuring=$!
measure "$bare" "$seconds" >"$work/bare_paused"
wait $measuring
read -r ms cs <"$work/app_paused";  report "tarnivel, paused at 1.9 V" "$ms" "$cs"
read -r bare_ms bare_cs <"$work/bare_paused"; report "bare window, left alone" "$bare_ms" "$bare_cs"
note "paused at 1.9 V $cs context switches, $ms ms CPU in $seconds s (goal: none, as at rest; bare window: $bare_cs, $bare_ms ms)"
xdotool key --window "$app_win" p

section "Tick periods of the real timers on the display ($ticks periods each)"
status=0  # 1 when the ticks did not come as they should (too few, or piled up after the stall)
"$bin/tarnivel_tick_periods" "$ticks" | tee "$work/periods" || status=1
while read -r line; do note "tick periods    $line"; done < <(sed -E 's/ as ratios to the interval//' "$work/periods")

section "Summary"
printf '%s\n' "${summary[@]}"
exit $status
