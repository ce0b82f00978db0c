#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the release files of the commit checked out, each edition built from a clean
# clone of it (nothing from this folder's builds or changes goes in), and writes dist/:
#   tarnivel_VERSION_amd64.deb   the Debian package (cpack -G DEB)
#   tarnivel.html                the web edition, one self-contained page
#   tarnivel.exe                 the Windows edition, portable
#   tarnivel-setup.exe           the Windows installer
#   tarnivel-VERSION.tar.gz      the source (git archive)
#   release-notes-VERSION.txt    this version's part of NEWS
#   SHA256SUMS                   checked with: cd dist && sha256sum -c SHA256SUMS
#
#   tools/release.sh
#
# The version is project()'s in CMakeLists.txt. Needs what tools/setup.sh, --web and
# --windows install (it runs them) and git; the clone and its builds are in build-release/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

[ $# -eq 0 ] || { echo "usage: tools/release.sh" >&2; exit 2; }
fail() { echo "release.sh: $*" >&2; exit 1; }
step() { echo "== $* ($(date +%T))"; }

version=$(sed -n 's/^project(Tarnivel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
git rev-parse --verify -q HEAD >/dev/null || fail "not a git checkout: the release is made from a commit"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  fail "changes not committed would be left out of the release; commit or stash them first"
grep -q "^Version $version " NEWS || fail "NEWS says nothing of version $version"

./tools/setup.sh
./tools/setup.sh --web
./tools/setup.sh --windows

commit=$(git rev-parse HEAD)
work="$root/build-release"
rm -rf "$work" dist
mkdir -p "$work" dist
step "a clean clone of $commit"
git clone -q --no-local --no-checkout "$root" "$work/tarnivel"
git -C "$work/tarnivel" checkout -q --detach "$commit"
clone="$work/tarnivel"

launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
step "the Debian package"
(cd "$clone" && cmake -S . -B build -DTARNIVEL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher >/dev/null &&
  cmake --build build -j2 --target tarnivel tarnivel-script && cd build && cpack -G DEB >/dev/null)
cp "$clone/build/tarnivel_${version}_amd64.deb" dist/

step "the web page"
(cd "$clone" && ./tools/build_web.sh)
cp "$clone/build-web/tarnivel.html" dist/

step "the Windows programs"
(cd "$clone" && ./tools/build_windows.sh)
cp "$clone/build-windows/tarnivel.exe" "$clone/build-windows/tarnivel-setup.exe" dist/

step "the source and the notes"
git -C "$clone" archive --format=tar.gz --prefix="tarnivel-$version/" -o "$root/dist/tarnivel-$version.tar.gz" "$commit"
# This version's part of NEWS: from its heading to the next one.
awk -v heading="Version $version " 'index($0, heading) == 1 { on = 1 } on && /^Version / && index($0, heading) != 1 { exit } on' \
  NEWS >"dist/release-notes-$version.txt"

(cd dist && sha256sum -- * >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
step "done"
ls -l dist
