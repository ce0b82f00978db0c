#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's two commands as a new user meets them: a fresh minimal Debian 12 root
# (debootstrap --variant=minbase bookworm) with this machine's Debian 12 apt sources, read
# now (tools/package_check.sh --sources), the committed HEAD of this repository cloned into
# it, and the README's two lines that start with ./tools/setup.sh run there one after the
# other, as root, with no display. Reports each command's status, its time and the load
# average meanwhile. The first command passes when it ends at start.sh's advice for a
# machine without a display and the package is then made from its build (cpack -G DEB, as
# the README says it can be): its time is the time to the built window. The second is the
# whole test command, the package check's own nested root included.
#
# The root runs in namespaces of its own: its processes all end with it, its mounts
# vanish with it, and it has its own network (slirp4netns), so the virtual X servers of
# its tests and those of this machine never take each other's display numbers. Of the
# host only the extra CA certificates (/usr/local/share/ca-certificates/*.crt) and the npm
# config (~/.npmrc) go in, for registries behind a proxy that this machine trusts.
# Everything it makes is under one folder in /var/tmp, removed on every exit; the logs
# of the two commands stay in build-fresh/.
#
#   tools/fresh_check.sh           both commands (about half an hour; root or sudo)
#   tools/fresh_check.sh --first   the first command only
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: tools/fresh_check.sh [--first]"

# Inside the namespaces (started below): mount, wait for the network, run the commands.
# Writes "NAME START END STATUS" a line to $work/results.
if [ "${1:-}" = "--in-namespaces" ]; then
  work=$2 mode=$3
  root="$work/root"
  i=0
  until ip -o -4 addr show dev tap0 2>/dev/null | grep -q inet; do
    i=$((i + 1))
    [ "$i" -le 300 ] || { echo "fresh_check: the root's network never came up" >&2; exit 1; }
    sleep 0.1
  done
  ip link set lo up
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  in_root() {
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 "$@" </dev/null
  }
  n=0
  while IFS= read -r command; do
    n=$((n + 1))
    name=first
    [ "$n" = 1 ] || name=second
    echo "+ $command"
    in_root dpkg-query -W -f='.\n' | wc -l >"$work/$name.packages"
    start=$(date +%s)
    status=0
    in_root sh -c "cd /root/tarnivel && $command" >"$work/$name.log" 2>&1 || status=$?
    echo "$name $start $(date +%s) $status" >>"$work/results"
    # The README: the package can be built after either command.
    if [ "$name" = first ]; then
      in_root sh -c "cd /root/tarnivel/build && cpack -G DEB" >"$work/cpack.log" 2>&1 && echo 0 >"$work/cpack.status" ||
        echo 1 >"$work/cpack.status"
    fi
    in_root dpkg-query -W -f='.\n' | wc -l >>"$work/$name.packages"
    [ "$mode" = both ] || break
  done <"$work/commands"
  exit 0
fi

case "${1:-}" in
  "") mode=both ;;
  --first) mode=first ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "$usage" >&2; exit 2; }
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null 2>&1 && exec sudo "$0" "$@"
  echo "fresh_check: run as root or with sudo (it makes a Debian root with debootstrap and chroot)" >&2
  exit 1
fi
for tool in debootstrap slirp4netns unshare ip git; do
  command -v "$tool" >/dev/null 2>&1 || { echo "fresh_check: $tool is missing (tools/setup.sh --all installs it)" >&2; exit 1; }
done

work=$(mktemp -d /var/tmp/tarnivel-fresh-check.XXXXXX)
root="$work/root"
logs="$top/build-fresh"
bootstrap=""
namespaces=""
slirp=""
sampler=""
cleanup() {
  status=$?
  # debootstrap runs in a session of its own, so that a signal to this script alone
  # stops it too. unshare ignores INT and TERM while its child runs; killed, it takes
  # the root's first process and with it every process of the root's namespaces.
  [ -z "$bootstrap" ] || kill -- "-$bootstrap" 2>/dev/null || true
  [ -z "$namespaces" ] || kill -KILL "$namespaces" 2>/dev/null || true
  for p in $sampler $slirp; do kill "$p" 2>/dev/null || true; done
  for p in $bootstrap $sampler $namespaces $slirp; do wait "$p" 2>/dev/null || true; done
  # The root's own mounts went with its namespace; these are any that debootstrap left
  # when it was stopped half-way, deepest first.
  for m in $(awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  if grep -q " $work/" /proc/mounts; then
    echo "fresh_check: a mount under $work is left; not removing it" >&2
    status=1
  else
    rm -rf "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "fresh_check: $*" >&2
  exit 1
}
load() { cut -d ' ' -f 1-3 /proc/loadavg; }

head=$(git -C "$top" rev-parse HEAD)
echo "fresh_check: $(git -C "$top" log -1 --format='%h %s' "$head")"
[ -z "$(git -C "$top" status --porcelain --untracked-files=no)" ] ||
  echo "fresh_check: note: uncommitted changes are not in the check, only HEAD"
"$top/tools/package_check.sh" --sources >"$work/sources.list"
mirror=$(awk '$3 == "bookworm" { print $2; exit }' "$work/sources.list")
[ -n "$mirror" ] || fail "no Debian 12 (bookworm) source in this machine's apt sources"

echo "fresh_check: making a minimal Debian 12 root from $mirror (load $(load))"
setsid debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 &
bootstrap=$!
wait "$bootstrap" || { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
bootstrap=""
cp "$work/sources.list" "$root/etc/apt/sources.list"
echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"  # slirp4netns's DNS forwarder
for crt in /usr/local/share/ca-certificates/*.crt; do
  [ -f "$crt" ] || continue
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp "$crt" "$root/usr/local/share/ca-certificates/"
done
home=${HOME:-/root}
[ -z "${SUDO_USER:-}" ] || home=$(getent passwd "$SUDO_USER" | cut -d : -f 6)
[ ! -f "$home/.npmrc" ] || cp "$home/.npmrc" "$root/root/.npmrc"
git clone -q --no-checkout "$top" "$root/root/tarnivel"
git -C "$root/root/tarnivel" checkout -q "$head"
grep -E '^\./tools/setup\.sh( |$)' "$root/root/tarnivel/README.md" >"$work/commands" || true
[ "$(wc -l <"$work/commands")" = 2 ] ||
  fail "README.md has $(wc -l <"$work/commands") lines starting with ./tools/setup.sh, not 2"

mkdir -p "$logs"
rm -f "$logs/first.log" "$logs/second.log"
: >"$work/results"

# The load average every 30 s while the commands run ("SECONDS LOAD").
(while :; do echo "$(date +%s) $(cut -d ' ' -f 1 /proc/loadavg)"; sleep 30; done) >"$work/load" &
sampler=$!

unshare --mount --pid --net --fork --kill-child sh "$0" --in-namespaces "$work" "$mode" &
namespaces=$!
# slirp4netns must join the new network namespace, never this machine's own.
own=$(readlink /proc/self/ns/net)
i=0
while [ "$(readlink "/proc/$namespaces/ns/net" 2>/dev/null || echo "$own")" = "$own" ]; do
  i=$((i + 1))
  [ "$i" -le 100 ] || fail "the root's network namespace did not appear"
  sleep 0.1
done
slirp4netns --configure --mtu=65520 --disable-host-loopback "$namespaces" tap0 >"$work/slirp4netns.log" 2>&1 &
slirp=$!
echo "fresh_check: running the README's commands in the root (load $(load))"
inner=0
wait "$namespaces" || inner=$?
namespaces=""

passed=0
while read -r name start end status; do
  seconds=$((end - start))
  cp "$work/$name.log" "$logs/$name.log"
  loads=$(awk -v a="$start" -v b="$end" '$1 >= a && $1 <= b { n++; s += $2; if ($2 > m) m = $2 }
    END { if (n) printf "load average %.1f on the mean, %.1f at most", s / n, m; else print "load not sampled" }' "$work/load")
  installed=$(($(sed -n 2p "$work/$name.packages") - $(sed -n 1p "$work/$name.packages")))
  if [ "$name" = first ]; then
    command=$(sed -n 1p "$work/commands")
    # Without a display start.sh ends the command with its advice and status 1.
    if ! grep -q "^There is no display here" "$work/first.log" || [ ! -x "$root/root/tarnivel/build/bin/tarnivel" ]; then
      verdict="FAILED with status $status after $seconds s"
    elif [ "$(cat "$work/cpack.status" 2>/dev/null)" = 0 ]; then
      verdict="passed: the window built after $seconds s, start.sh gave its no-display advice, cpack -G DEB made the package"
      passed=$((passed + 1))
    else
      cp "$work/cpack.log" "$logs/cpack.log" 2>/dev/null || true
      verdict="FAILED: the window built after $seconds s, but cpack -G DEB after it failed (build-fresh/cpack.log)"
    fi
  else
    command=$(sed -n 2p "$work/commands")
    if [ "$status" = 0 ]; then
      verdict="passed after $((seconds / 60)) min $((seconds % 60)) s"
      passed=$((passed + 1))
    else
      verdict="FAILED with status $status after $((seconds / 60)) min $((seconds % 60)) s"
    fi
  fi
  echo
  echo "+ $command"
  case "$verdict" in FAILED*) tail -40 "$work/$name.log" ;; esac
  grep -E 'tests passed, .* failed out of|^=== deep checks: all|^# (pass|fail) |package check passed' "$work/$name.log" || true
  echo "fresh_check: the $name command $verdict ($installed packages installed, $loads; log: build-fresh/$name.log)"
done <"$work/results"

expected=2
[ "$mode" = both ] || expected=1
[ "$inner" = 0 ] || fail "the root's namespaces ended with status $inner"
[ "$passed" = "$expected" ] || fail "$passed of $expected commands passed"
echo "fresh_check: all $expected passed on a fresh Debian 12 root"
