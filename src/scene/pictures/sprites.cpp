// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The carrier and photon sprites, pixel by pixel. '.' is white, the see-through colour of
// the transparent elements that show them; the near-white tints a-e of the photons are
// painted like any other colour, so they show as light dots where a photon crosses a line.
#include "scene/pictures/painting.h"

namespace tarnivel::painting {
namespace {

constexpr Rgb kOrange = 0xfd871c;
constexpr Rgb kAzure = 0x0080ff;
constexpr Rgb kBlue = 0x0000ff;
constexpr Rgb kRed = 0xff0000;

constexpr Ink kElectronInks[] = {{'K', kBlack}, {'O', kOrange}};
constexpr Ink kHoleInks[] = {{'K', kBlack}, {'A', kAzure}};
// Blue with its shades f-j at the arrowhead and along the zig-zag, and the near-white
// tints a-e shared by both photons.
constexpr Ink kIncomingInks[] = {
    {'B', kBlue},     {'f', 0xc8c8ff}, {'g', 0x0808ff}, {'h', 0x1f1fff}, {'i', 0x1e1eff}, {'j', 0x2222ff},
    {'a', 0xfefeff}, {'b', 0xfdfdff}, {'c', 0xfafaff}, {'d', 0xf9f9ff}, {'e', 0xf8f8ff},
};
constexpr Ink kEmittedInks[] = {
    {'R', kRed}, {'a', 0xfefeff}, {'b', 0xfdfdff}, {'c', 0xfafaff}, {'d', 0xf9f9ff}, {'e', 0xf8f8ff},
};

}  // namespace

// An orange disc with a black rim and a black minus bar.
Raster PaintElectron() {
    Raster r(12, 12, kWhite);
    PaintMap(r, 0, 0,
             {
                 "...KKKKKK...",
                 "..KKKKKKKK..",
                 ".KKKOOOOOKK.",
                 ".KKOOOOOOKK.",
                 "KKOOOOOOOOKK",
                 "KKOKKKKKKOKK",
                 "KKOKKKKKKOKK",
                 "KKOOOOOOOOKK",
                 ".KKOOOOOOOK.",
                 ".KKKOOOOKKK.",
                 "..KKKKKKKK..",
                 "...KKKKKK...",
             },
             kElectronInks);
    return r;
}

// An azure disc with a black rim and a black plus.
Raster PaintHole() {
    Raster r(12, 12, kWhite);
    PaintMap(r, 0, 0,
             {
                 "...KKKKKK...",
                 "..KKKKKKKK..",
                 ".KKKAAAAKKK.",
                 ".KKAAKKAAKK.",
                 "KKAAAKKAAAKK",
                 "KKAKKKKKKAKK",
                 "KKAKKKKKKAKK",
                 "KKAAAKKAAAKK",
                 ".KKAAKKAAAK.",
                 ".KKKAAAAKKK.",
                 "..KKKKKKKK..",
                 "...KKKKKK...",
             },
             kHoleInks);
    return r;
}

// A blue zig-zag from the bottom-left corner to an arrowhead in the top-right corner:
// light travelling up and to the right.
Raster PaintIncomingPhoton() {
    Raster r(16, 16, kWhite);
    PaintMap(r, 0, 0,
             {
                 "..............BB",
                 "...........a.BBf",
                 "...........BBgh.",
                 "............BBB.",
                 "......c....BB.B.",
                 ".....d.....B....",
                 "......BBB..B....",
                 ".....B..BBB.....",
                 "....aB..........",
                 ".....BB.........",
                 "b.....B.........",
                 ".BiBe.B.........",
                 "B..BBB..........",
                 "j...............",
                 "BB..............",
                 ".B..............",
             },
             kIncomingInks);
    return r;
}

// A red zig-zag from the top-right corner to a solid arrowhead in the bottom-left corner:
// light travelling down and to the left.
Raster PaintEmittedPhoton() {
    Raster r(16, 16, kWhite);
    PaintMap(r, 0, 0,
             {
                 "..........b.RRR.",
                 "...........R..RR",
                 "...........R....",
                 "...........RR...",
                 "........a..eR...",
                 ".....d.RRR..R...",
                 "....c.R..RRR....",
                 "......R.........",
                 "......RR........",
                 ".......R........",
                 ".......R........",
                 ".aR.RRR.........",
                 "..RRR...........",
                 ".RRR............",
                 ".RRRR...........",
                 ".R..............",
             },
             kEmittedInks);
    return r;
}

}  // namespace tarnivel::painting
