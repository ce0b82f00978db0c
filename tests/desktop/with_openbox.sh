#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on the X display of xvfb-run with openbox managing its windows, so
# that the window gets a real frame. Usage: with_openbox.sh PROGRAM [ARGUMENTS...]
# openbox is ready once it answers for the desktops (xdotool get_desktop needs a window
# manager); the program starts only then, so that it is framed from its first show.
for tool in openbox xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "with_openbox.sh: $tool is missing (tools/setup.sh --all installs it)" >&2; exit 1; }
done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
tries=0
until xdotool get_desktop >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "with_openbox.sh: openbox did not start" >&2
    kill "$wm" 2>/dev/null
    exit 1
  fi
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
