// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite maps as the scene must show them, one character per pixel, and the colour
// of each character. Kept apart from the code that paints the sprites, so the golden
// tests compare the pictures with an independent copy.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "scene/pictures/picture_id.h"
#include "scene/pictures/raster.h"

namespace tarnivel::golden {

// Gives the tests their expected pixels for four small sprites. A test loops over a map up to its
// size, reads the character at rows[y][x], turns it into a colour with Colour, and compares that
// with the painted raster, taking white where Colour returns nullopt. The maps and Colour share
// one alphabet, so a new letter in a map also needs a case there. The bottom-left character of
// each map is '.', which matters because a picture takes its see-through colour from that pixel.
struct SpriteMap {
    PictureId picture;
    // Room for the largest sprite. A 12-pixel map fills the first 12 entries and leaves the last
    // four as empty views, so a loop must stop at size, not at 16.
    std::array<std::string_view, 16> rows;
    // Width and height at once, as the sprites are square. Each used row must hold exactly this
    // many characters, because indexing a string_view does not check its bounds.
    int size;
};

// The ring is not symmetrical: row 2 has three K on the left and two on the right, row 8 two on
// the left and one on the right. Evening it out would change the expected pixels. The bar inside
// covers columns 3 to 8 of rows 5 and 6.
inline constexpr SpriteMap kElectron = {PictureId::Electron,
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
                                        12};

// The inner cross is the electron's bar plus an upright in columns 5 and 6, rows 3 to 8. The ring
// differs from the electron's too: row 2 is symmetrical here, so neither map can be made from the
// other by swapping letters.
inline constexpr SpriteMap kHole = {PictureId::Hole,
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
                                    12};

// Lower-case letters are single pixels of in-between shades, and f to j occur only in this map.
inline constexpr SpriteMap kIncomingPhoton = {PictureId::IncomingPhoton,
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
                                              16};

// The faint shades here are the bluish a to e of the other photon, not tints of red.
inline constexpr SpriteMap kEmittedPhoton = {PictureId::EmittedPhoton,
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
                                             16};

// nullopt for '.', the see-through white.
inline std::optional<Rgb> Colour(char c) {
    // Case matters: 'B' is full blue, while 'b' is almost white. Values read red, green, blue from
    // the high byte down, so 0xfd871c is red 0xfd, green 0x87, blue 0x1c.
    switch (c) {
        case 'K': return 0x000000;
        case 'O': return 0xfd871c;
        case 'A': return 0x0080ff;
        case 'B': return 0x0000ff;
        case 'R': return 0xff0000;
        case 'f': return 0xc8c8ff;
        case 'g': return 0x0808ff;
        case 'h': return 0x1f1fff;
        case 'i': return 0x1e1eff;
        case 'j': return 0x2222ff;
        // From a to e, red and green lie only 1 to 7 steps below white. They still count as
        // colours of their own: the exact comparison tells 0xfefeff from 0xffffff.
        case 'a': return 0xfefeff;
        case 'b': return 0xfdfdff;
        case 'c': return 0xfafaff;
        case 'd': return 0xf9f9ff;
        case 'e': return 0xf8f8ff;
        // Takes '.' and also any character without a case, so a mistyped letter in a map makes the
        // test expect white there.
        default: return std::nullopt;
    }
}

}  // namespace tarnivel::golden
