#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions per animation step, PlaceCarriers included, counted by callgrind over
# 1304 steps (one whole period of the photovoltaic scene). Usage: bench/tick_instructions.sh [BUILD_DIR]
set -eu
build=${1:-build-bench}
steps=1304
for effect in pv el; do
  case $effect in
    pv) handler='tarnivel::TForm1::Timer2Timer()' ;;
    el) handler='tarnivel::TForm1::Timer1Timer()' ;;
  esac
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect="$handler" \
    "$build/bin/tarnivel_tick_count" $effect $steps >/dev/null 2>&1
  total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  rm -f "$out"
  echo "$handler: $((total / steps)) instructions per step ($total over $steps steps)"
done
