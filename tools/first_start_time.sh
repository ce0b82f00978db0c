#!/bin/sh
# Measures the README's first command as a new user meets it: a fresh minimal Debian 12
# root (debootstrap --variant=minbase bookworm), this source tree copied into it, the
# command run there as root, and the seconds until Tarnivel's window shows on a private
# Xvfb display. Run as root from the repository's top folder; needs debootstrap, xvfb and
# xdotool. Everything it makes is under a temporary folder it removes at the end.
#   tools/first_start_time.sh [ROOT_TARBALL]
# ROOT_TARBALL: a tarball of an untouched debootstrap root to start from (saves its minute).
set -eu
top=$(pwd)
runner=""
work=$(mktemp -d /var/tmp/tarnivel-first-start.XXXXXX)
root="$work/root"
mounted=""
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -z "${runner:-}" ] || kill -- "-$runner" 2>/dev/null || true
  for m in $mounted; do umount -l "$m" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

mirror=$(tools/package_check.sh --mirror)
if [ -n "${1:-}" ]; then
  mkdir -p "$root" && tar -C "$root" -xf "$1"
else
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounted="$root/proc $mounted"
mount --bind /dev "$root/dev" && mounted="$root/dev $mounted"
mkdir -p "$root/root/tarnivel"
git ls-files -z | xargs -0 tar -cf - | tar -C "$root/root/tarnivel" -xf -

display=:$(( $$ % 400 + 100 ))
Xvfb "$display" -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
command=$(grep -m1 -E '^\./tools/setup\.sh .*start\.sh' README.md)
echo "+ $command"
before=$(chroot "$root" dpkg-query -W -f='.\n' | wc -l)
start=$(date +%s)
setsid chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  DISPLAY="$display" sh -c "cd /root/tarnivel && $command" >"$work/command.log" 2>&1 &
runner=$!
while ! DISPLAY=$display xdotool search --onlyvisible --name '^Tarnivel$' >/dev/null 2>&1; do
  if ! kill -0 "$runner" 2>/dev/null; then
    tail -20 "$work/command.log"
    echo "first_start_time: the command ended before a window showed" >&2
    exit 1
  fi
  sleep 1
done
end=$(date +%s)
after=$(chroot "$root" dpkg-query -W -f='.\n' | wc -l)
echo "window after $((end - start)) s; the command installed $((after - before)) packages"
grep -E '^(real|user|sys)|Built target' "$work/command.log" || true
kill -- "-$runner" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
runner=""
cd "$top"
