#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the application icon's PNG sizes from the SVG beside this script, into
# hicolor/<size>x<size>/apps/. Needs rsvg-convert (Debian package librsvg2-bin). The PNGs
# are committed; run this again after changing the SVG.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
id=cz.tarnivel.Tarnivel
for size in 16 32 48 64 128 256; do
  mkdir -p "$here/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$here/$id.svg" -o "$here/hicolor/${size}x${size}/apps/$id.png"
done
