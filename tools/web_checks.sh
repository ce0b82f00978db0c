#!/bin/sh
# The web edition's checks: builds build-web/tarnivel.html and its checks build
# (tools/build_web.sh --checks), the desktop driver build/bin/tarnivel-script that the
# page is compared with, installs the JavaScript packages from package-lock.json
# (npm ci) and runs the tests in tests/web with Node's test runner in Debian's Chromium and
# Firefox ESR (tests/web/browsers.mjs).
#
#   tools/web_checks.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

./tools/build_web.sh --checks

# The driver draws its pictures with the desktop's view (Qt, offscreen).
[ -f build/CMakeCache.txt ] || cmake -S . -B build >/dev/null
cmake --build build -j2 --target tarnivel-script

for tool in npm chromium firefox-esr; do
  command -v "$tool" >/dev/null 2>&1 || { echo "web_checks.sh: $tool is missing (tools/setup.sh --all installs it)" >&2; exit 1; }
done
npm ci --no-audit --no-fund --loglevel=error
TARNIVEL_CHROMIUM=$(command -v chromium) TARNIVEL_FIREFOX=$(command -v firefox-esr) node --test tests/web/
