#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program built in ./build, or says plainly how to start it when there is no
# display to show its window on.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/bin/tarnivel"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display here, so Tarnivel's window cannot be shown."
  echo "Start it on a virtual X server instead:  xvfb-run -a $program"
  echo "or see it work without a window:         echo state | $root/build/bin/tarnivel-script"
  exit 1
fi
exec "$program"
