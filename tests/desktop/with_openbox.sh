#!/bin/sh
# Runs a test program on the X display of xvfb-run with openbox managing its windows, so
# that the window gets a real frame. Usage: with_openbox.sh PROGRAM [ARGUMENTS...]
if ! command -v openbox >/dev/null 2>&1; then
  echo "with_openbox.sh: openbox is missing (tools/setup.sh --all installs it)" >&2
  exit 1
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
