#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web edition's checks: builds build-web/tarnivel.html and its checks build
# (tools/build_web.sh --checks), the desktop driver build/bin/tarnivel-script that the
# page is compared with, installs the JavaScript packages from package-lock.json
# (npm ci), checks that the shipped page holds no fault hook, and runs the tests in tests/web with Node's test runner in Debian's Chromium and
# Firefox ESR (tests/web/browsers.mjs).
#
#   tools/web_checks.sh
#   TARNIVEL_SCRIPT=build-mine/bin/tarnivel-script tools/web_checks.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# An older node than package.json's "engines" allows fails deep inside a test with a
# puzzling message; say so plainly before anything is built.
command -v node >/dev/null 2>&1 || { echo "web_checks.sh: node is missing (tools/setup.sh --all installs it)" >&2; exit 1; }
floor=$(sed -n 's/^ *"node": *">=\([0-9][0-9.]*\)".*/\1/p' package.json)
have=$(node --version | sed 's/^v//')
[ -n "$floor" ] || { echo 'web_checks.sh: package.json has no "engines": {"node": ">=N"}' >&2; exit 1; }
if [ "$(printf '%s\n%s\n' "$floor" "$have" | sort -V | head -n 1)" != "$floor" ]; then
  echo "web_checks.sh: node $have is older than $floor, the oldest the web checks support (package.json's engines)" >&2
  exit 1
fi

./tools/build_web.sh --checks
# The page that ships has none of the checks build's hooks.
./tools/fault_hooks_check.sh build-web/tarnivel.html -- build-web/tarnivel-checks.html

# The driver draws its pictures with the desktop's view (Qt, offscreen). TARNIVEL_SCRIPT
# names a driver built elsewhere instead (a build folder of one's own while build/ is
# busy with other work); the tests take it from there (tests/web/support.mjs).
if [ -z "${TARNIVEL_SCRIPT:-}" ]; then
  [ -f build/CMakeCache.txt ] || cmake --preset desktop >/dev/null
  cmake --build build -j2 --target tarnivel-script
fi

for tool in npm chromium firefox-esr; do
  command -v "$tool" >/dev/null 2>&1 || { echo "web_checks.sh: $tool is missing (tools/setup.sh --all installs it)" >&2; exit 1; }
done
npm ci --no-audit --no-fund --loglevel=error
TARNIVEL_CHROMIUM=$(command -v chromium) TARNIVEL_FIREFOX=$(command -v firefox-esr) node --test tests/web/
