// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The polarity signs: a white 39 x 39 square with a black plus (Image5, at the P end) or a
// black minus (Image6, at the N end). Bars 6 pixels thick, centred, 6 pixels clear of
// the square's edges.
#include "scene/pictures/painting.h"

namespace tarnivel::painting {

Raster PaintSign(bool plus) {
    Raster r(39, 39, kWhite);
    Fill(r, 6, 17, 32, 22, kBlack);
    if (plus) Fill(r, 17, 6, 22, 32, kBlack);
    return r;
}

}  // namespace tarnivel::painting
