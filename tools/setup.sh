#!/bin/sh
# Installs what building, running and testing Tarnivel needs on Debian 12, and nothing
# that is already there. Runs apt-get as root (through sudo when not root).
set -eu
packages="g++ make cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev valgrind
fonts-liberation xvfb xauth xdotool"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
as_root=""
[ "$(id -u)" = 0 ] || as_root="sudo"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
