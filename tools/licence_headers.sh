#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that has none the copyright and licence header that reuse
# reads (SPDX-FileCopyrightText, SPDX-License-Identifier): GPL-3.0-or-later, the guides
# and notes in docs/ and CONTRIBUTING.md CC-BY-4.0, the AppStream metainfo CC0-1.0. Files
# that cannot carry a comment, or whose every byte is data, are listed in .reuse/dep5
# instead and left alone. Then `reuse lint` (the test "licensing") passes.
#
#   tools/licence_headers.sh        (needs reuse: tools/setup.sh --all)
#
# The whole script is one function, read before it runs: it may give this file its header.
set -eu
main() {
# The tags spelt apart, so that reuse does not read them as this file's own.
licence="SPDX-License""-Identifier"
copyright="SPDX-File""CopyrightText: 2026 The Tarnivel developers"
cd "$(dirname "$0")/.."
command -v reuse >/dev/null 2>&1 || { echo "licence_headers.sh: reuse is missing (tools/setup.sh --all installs it)" >&2; exit 1; }

annotate() {
  reuse annotate --copyright="The Tarnivel developers" --year=2026 --copyright-style=spdx "$@" >/dev/null
}
# What .reuse/dep5 covers.
data='^(README\.md|NEWS|COPYING|LICENSES/|\.reuse/|docs/screenshots/|packaging/icons/(hicolor/|cz\.tarnivel\.Tarnivel\.svg)|package(-lock)?\.json|CMakePresets\.json|po/LINGUAS|packaging/(copyright|changelog)$|src/web/shell\.html|src/windows/tarnivel\.manifest|tests/[a-z_]+/screens/|tests/[a-z_]+/(start_state\.txt|long_session\.script)|tests/presentation/language_choice_cases\.txt|tools/fuzz/(corpus/|dictionary)|tests/node_floor/newer_apis\.mjs)'
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files | grep -v -E "$data" | while read -r f; do
  grep -q -E "^[^A-Za-z]{0,6}$licence:" "$f" || echo "$f"
done >"$list"
pick() { grep -E "$1" "$list" || true; }

docs=$(pick '^(docs/.*\.md|CONTRIBUTING\.md)$')
# shellcheck disable=SC2086
[ -z "$docs" ] || annotate --license=CC-BY-4.0 $docs
# The metainfo's XML declaration stays first; a man page's comment is .\".
for f in $(pick '\.metainfo\.xml\.in$'); do
  sed -i "1a <!-- $copyright -->\\n<!-- $licence: CC0-1.0 -->" "$f"
done
for f in $(pick '\.1$'); do
  sed -i "1i .\\\\\" $copyright\\n.\\\\\" $licence: GPL-3.0-or-later" "$f"
done
# Kinds reuse does not know by their names.
c=$(pick '\.(h|rc)\.in$')
# shellcheck disable=SC2086
[ -z "$c" ] || annotate --license=GPL-3.0-or-later --style=c $c
hash=$(pick '(\.desktop|\.supp|\.nsi|^\.ci/run|\.gitignore)$')
# shellcheck disable=SC2086
[ -z "$hash" ] || annotate --license=GPL-3.0-or-later --style=python $hash
rest=$(grep -v -E '^(docs/.*\.md|CONTRIBUTING\.md)$|\.metainfo\.xml\.in$|\.1$|\.(h|rc)\.in$|\.desktop$|\.supp$|\.nsi$|^\.ci/run$|\.gitignore$' "$list" || true)
# shellcheck disable=SC2086
[ -z "$rest" ] || annotate --license=GPL-3.0-or-later $rest
git ls-files | grep -v -E "$data" | while read -r f; do
  grep -q -E "^[^A-Za-z]{0,6}$licence:" "$f" || echo "licence_headers.sh: $f still has no header" >&2
done
}
main "$@"
exit
