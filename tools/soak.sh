#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Soak of the real window: runs tarnivel on a private Xvfb display for DURATION_SECONDS
# while xdotool plays a random user (clicks on both effect buttons, keys, slider drags,
# window resizes), and samples the process's resident set size once a second.
#
# Before sampling, a fixed tour shows every state once. Fails (status 1) when the program
# dies, when a second top-level window of it appears (an error box), or when the resident
# set grows: after the warm-up and again at the end the window is given back its first
# size and its resident set read three times a second apart; the end's median against
# the warm-up's, more than 10 % and more than 2 MiB. (The resident set follows the
# window's size, which the random user changes: only the same size compares.) Status 2:
# it could not be set up.
#
# Usage: tools/soak.sh [DURATION_SECONDS] (default 20)
# Environment: TARNIVEL_BIN (default build/bin/tarnivel), SOAK_SEED (default random),
#              SOAK_WARMUP (seconds not judged, default 5), SOAK_RSS_LOG (keep the samples).
set -u

duration=${1:-20}
case $duration in '' | *[!0-9]*) echo "usage: $0 [DURATION_SECONDS]" >&2; exit 2 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${TARNIVEL_BIN:-$root/build/bin/tarnivel}
seed=${SOAK_SEED:-$(( $(date +%s%N) % 32768 ))}
warmup=${SOAK_WARMUP:-5}
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "soak: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$bin" ] || { echo "soak: no program at $bin (build it first)" >&2; exit 2; }

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid='' app_pid='' sampler_pid=''
cleanup() {
  [ -n "$sampler_pid" ] && kill "$sampler_pid" 2>/dev/null
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ -n "${SOAK_RSS_LOG:-}" ] && [ -f "$work/rss" ]; then cp "$work/rss" "$SOAK_RSS_LOG"; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM

# A display of our own: Xvfb picks a free number and writes it to fd 3 when ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "soak: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work

"$bin" >"$work/app.log" 2>&1 &
app_pid=$!
win=''
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "soak: the window did not appear" >&2; cat "$work/app.log" >&2; exit 2; }
xdotool windowfocus --sync "$win" 2>/dev/null

# A first tour through every state (both effects at levels 1 and 2, so every band diagram
# and circuit), before any sample: each picture is made the first time it is shown, and
# that one-off growth is not what the soak looks for.
arrow_right=(mousemove --window "$win" $((168 + 89 - 6)) $((408 + 8)) click 1 sleep 0.3)
xdotool mousemove --window "$win" 70 388 click 1 sleep 0.3 "${arrow_right[@]}" "${arrow_right[@]}" \
        mousemove --window "$win" 70 348 click 1 sleep 0.3 "${arrow_right[@]}" "${arrow_right[@]}" 2>/dev/null
sleep 1

# With SOAK_RSS_LOG, once a second: the sample number and VmRSS in KiB, to look at; the
# verdict reads the resident set itself, at the window's first size.
if [ -n "${SOAK_RSS_LOG:-}" ]; then
  (
    t=0
    while rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null) && [ -n "$rss" ]; do
      echo "$t $rss"
      sleep 1
      t=$((t + 1))
    done
  ) >"$work/rss" &
  sampler_pid=$!
fi

alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# The controls, in client coordinates (the client area sits at the window's top-left).
panel2=(8 336 137 25)
panel3=(8 376 137 25)
slider=(168 408 89 17)
keys=(Right Left Home End Tab Page_Up Page_Down)
RANDOM=$seed
# An integer in [lo, hi]: $((lo + RANDOM % (hi - lo + 1))), written out in place so that
# RANDOM advances in this shell and a seed gives one sequence of actions.
click_in() {  # x y w h
  xdotool mousemove --window "$win" $(($1 + 2 + RANDOM % ($3 - 4))) $(($2 + 2 + RANDOM % ($4 - 4))) click 1
}

# The window's first size, given back before each reading of the resident set.
read -r first_width first_height < <(xdotool getwindowgeometry --shell "$win" 2>/dev/null |
  awk -F= '/^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 } END { print w, h }')
# The median of three readings of VmRSS (KiB) a second apart, at the window's first size.
rss_at_first_size() {
  xdotool windowsize "$win" "$first_width" "$first_height" 2>/dev/null
  sleep 1
  local readings=()
  for _ in 1 2 3; do
    readings+=("$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null)")
    sleep 1
  done
  printf '%s\n' "${readings[@]}" | sort -n | sed -n 2p
}

declare -A done_count=([click]=0 [key]=0 [drag]=0 [resize]=0)
failure=''
# The random user for `$1` seconds.
play() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    alive || { failure=crash; break; }
    windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
    if [ "$windows" -gt 1 ]; then failure=box; break; fi
    r=$((RANDOM % 100))
    if [ $r -lt 15 ]; then
      click_in "${panel2[@]}"; kind=click
    elif [ $r -lt 30 ]; then
      click_in "${panel3[@]}"; kind=click
    elif [ $r -lt 62 ]; then
      xdotool key "${keys[RANDOM % ${#keys[@]}]}"; kind=key
    elif [ $r -lt 72 ]; then
      click_in "${slider[@]}"; kind=click  # an arrow, the track or the thumb
    elif [ $r -lt 92 ]; then
      # Press anywhere on the slider, move a few times (also beyond its ends), release.
      y=$((slider[1] + 3 + RANDOM % (slider[3] - 6)))
      args=(mousemove --window "$win" $((slider[0] + 2 + RANDOM % (slider[2] - 4))) $y mousedown 1)
      for ((i = RANDOM % 4; i >= 0; i--)); do
        args+=(sleep 0.02 mousemove --window "$win" $((slider[0] - 20 + RANDOM % (slider[2] + 40))) $y)
      done
      xdotool "${args[@]}" mouseup 1; kind=drag
    else
      if [ $((RANDOM % 4)) -eq 0 ]; then
        xdotool windowsize "$win" 865 441
      else
        xdotool windowsize "$win" $((120 + RANDOM % 1081)) $((80 + RANDOM % 821))
      fi
      kind=resize
    fi 2>/dev/null
    done_count[$kind]=$((done_count[$kind] + 1))
    sleep 0.0$((1 + RANDOM % 9))
  done
}

play "$warmup"
before=''
[ -z "$failure" ] && before=$(rss_at_first_size)
[ -z "$failure" ] && play $((duration > warmup ? duration - warmup : 0))
after=''
[ -z "$failure" ] && alive && after=$(rss_at_first_size)
[ -z "$failure" ] && ! alive && failure=crash
[ -z "$failure" ] && [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -gt 1 ] && failure=box
hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null)
cpu=$(awk '{ printf "%.1f", ($14 + $15) / 100 }' "/proc/$app_pid/stat" 2>/dev/null)
kill "$sampler_pid" 2>/dev/null
wait "$sampler_pid" 2>/dev/null
sampler_pid=''

actions=$((done_count[click] + done_count[key] + done_count[drag] + done_count[resize]))
echo "soak: $duration s on $DISPLAY, seed $seed: $actions actions (${done_count[click]} clicks," \
     "${done_count[key]} keys, ${done_count[drag]} slider drags, ${done_count[resize]} resizes);" \
     "program CPU ${cpu:-?} s"

# The resident set at the window's first size, after the warm-up and at the end.
if [ -n "$before" ] && [ -n "$after" ]; then
  verdict=$(awk -v first="$before" -v last="$after" -v warm="$warmup" 'BEGIN {
    growth = last - first
    printf "%s RSS at the window'"'"'s first size, after %d s warm-up and at the end: %.1f MiB, %.1f MiB (%+.1f %%, %+.2f MiB)\n",
      (growth > first * 0.10 && growth > 2048) ? "grew" : "flat", warm, first / 1024, last / 1024,
      100 * growth / first, growth / 1024
  }')
else
  verdict="few no reading of the resident set at the window's first size"
fi
echo "${verdict#* }"
[ -n "$hwm" ] && echo "peak RSS (VmHWM) $(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
if grep -qv 'XDG_RUNTIME_DIR' "$work/app.log"; then
  echo "program output:"; sed 's/^/  /' "$work/app.log" | head -n 20
fi

case ${failure:-${verdict%% *}} in
  crash)
    wait "$app_pid"; status=$?; app_pid=''
    echo "FAIL: the program died (status $status)"; exit 1 ;;
  box)
    echo "FAIL: a second window appeared (an error box):"
    for w in $(xdotool search --onlyvisible --pid "$app_pid"); do echo "  $(xdotool getwindowname "$w")"; done
    exit 1 ;;
  grew) echo "FAIL: the resident set grew"; exit 1 ;;
  few) echo "FAIL: the resident set could not be read at the window's first size"; exit 1 ;;
  *) echo "pass" ;;
esac
