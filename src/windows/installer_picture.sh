#!/bin/sh
# The picture on the installer's welcome and finish pages (NSIS wants 164 x 314, a BMP):
# the application icon on a band that fades from the icon's dark blue to its light
# blue, drawn at build time with Debian's netpbm (tools/setup.sh --windows).
#
#   installer_picture.sh ICON_128_PNG OUTPUT_BMP
set -eu
[ $# = 2 ] || { echo "usage: installer_picture.sh ICON_128_PNG OUTPUT_BMP" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngtopam -alphapam "$1" > "$work/icon.pam"
pamgradient '#1f3b57' '#1f3b57' '#dbe9f7' '#dbe9f7' 164 314 > "$work/band.pam"
# The icon centred, a third of its height below the top.
pamcomp -align=center -yoff=48 "$work/icon.pam" "$work/band.pam" | pamtopnm > "$work/picture.ppm"
ppmtobmp -bpp=24 "$work/picture.ppm" > "$work/picture.bmp" 2>/dev/null
mv "$work/picture.bmp" "$2"
