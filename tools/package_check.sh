#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package check: builds Tarnivel's Debian package from ./build (cpack -G DEB), runs
# lintian, desktop-file-validate and appstreamcli over it, then installs it in a throwaway
# minimal Debian 12 root made with debootstrap from the mirror this machine's apt uses:
# apt-get must pull every dependency, tarnivel-script runs from the PATH, tarnivel's window
# shows on a virtual X server, the icon, desktop entry, metainfo and man pages lie where
# they belong, and after apt-get purge nothing of the package is left. Every mount it
# makes is undone and the root removed, also when a step fails.
#   tools/package_check.sh            the whole check (root; needs tools/setup.sh --all)
#   tools/package_check.sh --mirror   prints the Debian mirror it would use, nothing else
#   tools/package_check.sh --sources  prints this machine's Debian 12 apt sources, one line each
# BUILD names another build folder than ./build.
set -eu

# This machine's Debian 12 sources, one-line or deb822, as one-line entries
# ("deb URI SUITE COMPONENTS") for the suites bookworm, bookworm-updates and bookworm-security.
sources() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                       line = "deb " $i " " $(i + 1)
                       for (j = i + 2; j <= NF && $j !~ /^#/; j++) line = line " " $j
                       if ($(i + 1) ~ /^bookworm(-updates|-security)?$/) print line }'
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { types = ""; uris = ""; suites = ""; components = ""; enabled = "yes"
           for (n = 1; n <= NF; n++) {
             if ($n ~ /^Types:/) types = $n
             if ($n ~ /^URIs:/) uris = $n
             if ($n ~ /^Suites:/) suites = $n
             if ($n ~ /^Components:/) { components = $n; sub(/^Components:[ \t]*/, "", components) }
             if ($n ~ /^Enabled:/) enabled = $n
           }
           if (types !~ /[ \t]deb([ \t]|$)/ || enabled ~ /[ \t]no/) next
           nu = split(uris, u, /[ \t]+/); ns = split(suites, s, /[ \t]+/)
           for (a = 2; a <= nu; a++) for (b = 2; b <= ns; b++)
             if (s[b] ~ /^bookworm(-updates|-security)?$/) print "deb " u[a] " " s[b] " " components
         }' "$f"
  done
}

# The first Debian mirror of bookworm in this machine's apt sources.
mirror() {
  found=$(sources | awk '$3 == "bookworm" { print $2; exit }')
  echo "${found:-http://deb.debian.org/debian}"
}

case "${1:-}" in
  --mirror) mirror; exit 0 ;;
  --sources) sources; exit 0 ;;
esac
if [ "$(id -u)" != 0 ]; then
  echo "package_check: run as root (it makes a Debian root with debootstrap and chroot)" >&2
  exit 1
fi

top=$(pwd)
build=${BUILD:-build}
id=cz.tarnivel.Tarnivel
started=$(date +%s)
work=$(mktemp -d /var/tmp/tarnivel-package-check.XXXXXX)
root="$work/root"
mounted=""
window=""
cleanup() {
  status=$?
  [ -z "$window" ] || kill "$window" 2>/dev/null || true
  # Ours first, then any that debootstrap left when it was stopped half-way, deepest first.
  for m in $mounted $(awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  if grep -q " $work/" /proc/mounts; then
    echo "package_check: a mount under $work is left; not removing it" >&2
    status=1
  else
    rm -rf "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "package_check: $*" >&2
  exit 1
}
step() {
  echo "package_check: $* ($(($(date +%s) - started)) s)"
}

step "building the package in $build"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2
rm -f "$build"/tarnivel_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/tarnivel_*_*.deb)
[ "$(echo "$deb" | wc -l)" = 1 ] || fail "expected one package, found: $deb"
version=$(dpkg-deb -f "$deb" Version)
echo "$deb: $(dpkg-deb -f "$deb" Package) $version, depends: $(dpkg-deb -f "$deb" Depends)"

step "lintian"
linted=0
lintian --fail-on error --info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || linted=1
grep -v '^running with root privileges' "$work/lintian.txt" || true
[ "$linted" = 0 ] || fail "lintian found errors"

step "validating the desktop entry and the metainfo"
mkdir -p "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
desktop-file-validate "$work/contents/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$work/contents/usr/share/metainfo/$id.metainfo.xml"

mirror=$(mirror)
step "making a minimal Debian 12 root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mounted="$root/proc $mounted"
mount --bind /dev "$root/dev"
mounted="$root/dev $mounted"
in_root() {
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/before.txt"
find "$root" -xdev -path "$root/proc" -prune -o -path "$root/dev" -prune -o -path "$root/tmp" -prune \
  -o -path "$root/var" -prune -o -print | sort >"$work/files-before.txt"

step "installing $(basename "$deb") with apt-get"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
# The root is thrown away after the check, so dpkg need not wait for the disk.
in_root sh -c "cd /tmp && apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io ./$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { tail -30 "$work/install.log"; fail "apt-get install failed"; }
echo "pulled $(($(in_root dpkg-query -W -f='.\n' | wc -l) - $(wc -l <"$work/before.txt"))) packages"

step "checking the installed files"
for f in /usr/bin/tarnivel /usr/bin/tarnivel-script \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/man/man1/tarnivel.1.gz /usr/share/man/man1/tarnivel-script.1.gz \
  /usr/share/doc/tarnivel/copyright; do
  [ -f "$root$f" ] || fail "$f is missing"
done
for size in 16 32 48 64 128 256; do
  f=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$root$f" ] || fail "$f is missing"
  file "$root$f" | grep -q "PNG image data, $size x $size" || fail "$f is not a $size x $size PNG"
done
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo names another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo launches another desktop entry"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release $version"
for page in tarnivel tarnivel-script; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH' || fail "$page.1 is not a man page"
done

step "running tarnivel-script from the PATH"
printf 'slide ScrollBar1 1\ntick 5\nstate\npng /tmp/frame.png\n' | in_root tarnivel-script >"$work/state.txt" ||
  fail "tarnivel-script failed"
grep -qx 'Label1 174 58 shown osvětlení: 1' "$work/state.txt" || fail "tarnivel-script printed an unexpected state"
grep -qx 'Timer2 on 100' "$work/state.txt" || fail "tarnivel-script's timer is not running"
file "$root/tmp/frame.png" | grep -q 'PNG image data, 865 x 441' || fail "png wrote no 865 x 441 picture"
# A program that knows --help must say its version; one that does not yet is only noted.
for program in tarnivel-script tarnivel; do
  if ! in_root "$program" --help >/dev/null 2>&1; then
    echo "package_check: note: $program has no --help and --version in this build"
  elif in_root "$program" --version >"$work/version.txt" 2>&1 && grep -q "$version" "$work/version.txt"; then
    echo "$program --version: $(head -n 1 "$work/version.txt")"
  else
    fail "$program --version does not print $version: $(head -n 3 "$work/version.txt")"
  fi
done

step "starting tarnivel on a virtual X server"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  root=$1
  cp "$XAUTHORITY" "$root/tmp/xauthority"
  chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    XAUTHORITY=/tmp/xauthority tarnivel >"$root/tmp/window.log" 2>&1 &
  program=$!
  echo "$program" >"$root/tmp/window.pid"
  if timeout 30 xdotool search --sync --onlyvisible --name "^Tarnivel\$" >/dev/null; then
    shown=0
  else
    shown=1
    cat "$root/tmp/window.log" >&2
  fi
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  exit $shown
' window "$root" || fail "tarnivel showed no window"
echo "the window showed"

step "purging the package"
in_root dpkg -L tarnivel | sort >"$work/package-files.txt"
in_root apt-get purge -y -qq tarnivel >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge failed"; }
in_root apt-get autoremove --purge -y -qq >>"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get autoremove failed"; }
if in_root dpkg-query -W -f='${Status}\n' tarnivel 2>/dev/null | grep -q .; then
  fail "dpkg still knows tarnivel: $(in_root dpkg-query -W -f='${Status}' tarnivel)"
fi
left=""
while read -r f; do
  [ -d "$root$f" ] && continue
  [ -e "$root$f" ] && left="$left $f"
done <"$work/package-files.txt"
[ -z "$left" ] || fail "left after purge:$left"
find "$root" -xdev -path "$root/proc" -prune -o -path "$root/dev" -prune -o -path "$root/tmp" -prune \
  -o -path "$root/var" -prune -o -print | sort >"$work/files-after.txt"
extra=$(comm -13 "$work/files-before.txt" "$work/files-after.txt" | grep -v -e '/__pycache__' -e '^$' || true)
if [ -n "$extra" ]; then
  echo "$extra" | head -20 >&2
  fail "files outside /var and /tmp that the root did not have before"
fi
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/after.txt"
cmp -s "$work/before.txt" "$work/after.txt" || {
  comm -3 "$work/before.txt" "$work/after.txt" | head -20 >&2
  fail "the root's packages differ from before the install"
}
step "package check passed"
