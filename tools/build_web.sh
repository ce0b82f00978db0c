#!/bin/sh
# Builds the web edition: build-web/tarnivel.html, one self-contained file (the script and
# the wasm inline) that opens from disk with no network. With --checks it also writes
# build-web/tarnivel-checks.html, the same page with the random sessions' promises linked
# in, which the browser tests use.
#
#   tools/build_web.sh [--checks]
#
# Installs what it needs through tools/setup.sh --web (emscripten, node-acorn, nodejs).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

targets="tarnivel_web_html"
for arg in "$@"; do
  case "$arg" in
    --checks) targets="tarnivel_web_html tarnivel_web_checks_html" ;;
    *) echo "usage: tools/build_web.sh [--checks]" >&2; exit 2 ;;
  esac
done

./tools/setup.sh --web
for tool in emcmake emcc node; do
  command -v "$tool" >/dev/null 2>&1 || { echo "build_web.sh: $tool is missing (tools/setup.sh --web installs it)" >&2; exit 1; }
done

# The preset "web" (CMakePresets.json): Debian's emscripten, smallest code optimised
# across the whole program at the link. Debian keeps emscripten's cache frozen in
# /usr/share/emscripten, so the preset unsets EM_CACHE; the JavaScript optimiser needs
# acorn, which Debian installs for its own node, and a node from elsewhere finds it
# through the preset's NODE_PATH.
cmake --preset web >/dev/null
# shellcheck disable=SC2086
cmake --build --preset web --target $targets
echo "build-web/tarnivel.html: $(wc -c < build-web/tarnivel.html) bytes, $(gzip -9 -c build-web/tarnivel.html | wc -c) gzipped"
