#!/bin/sh
# Whether a program or page holds a fault hook that only tests may use (failing timer
# starts): `strings` of each SHIPPED file must find none, and of each TEST_BUILD file
# (the same program built for the tests) must find one, so that the search is known to
# see them. Texts are looked for in one-byte and in UTF-16 (a Windows program's
# L"..." strings).
#
#   tools/fault_hooks_check.sh SHIPPED... -- TEST_BUILD...
set -eu
hooks='FAIL_TIMER_STARTS|failNextTimerStarts|fail_next_timer_starts'
found() { { strings -a "$1"; strings -a -el "$1"; } | grep -E -q "$hooks"; }
status=0
shipped=1
for file in "$@"; do
  if [ "$file" = "--" ]; then shipped=0; continue; fi
  [ -f "$file" ] || { echo "fault_hooks_check: $file is missing" >&2; exit 1; }
  if [ $shipped = 1 ] && found "$file"; then
    echo "fault_hooks_check: $file ships a fault hook: $({ strings -a "$file"; strings -a -el "$file"; } | grep -E -o "$hooks" | sort -u | tr '\n' ' ')" >&2
    status=1
  elif [ $shipped = 0 ] && ! found "$file"; then
    echo "fault_hooks_check: no fault hook found in the test build $file: the search is blind" >&2
    status=1
  fi
done
[ $status = 0 ] && echo "fault_hooks_check: no fault hook in $(echo "$*" | sed 's/ --.*//')"
exit $status
