// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The current dash strips: red dashes 8 pixels long every 16 pixels, 97 of them, starting
// at the strip's first pixel, then white. The elements show only the first 41 to 110
// pixels of a strip and move it 2 pixels a phase, so the dashes run along the wires.
//
// The horizontal strip keeps its bottom-left pixel white, so that white is its
// see-through colour although the column above it is red.
#include "scene/pictures/painting.h"

namespace tarnivel::painting {
namespace {

constexpr Rgb kRed = 0xff0000;
constexpr int kStripLength = 3000;   // horizontal strip width
constexpr int kStripTall = 1552;     // vertical strip height
constexpr int kStripDepth = 15;
constexpr int kDashes = 97;
constexpr int kDashPeriod = 16;
constexpr int kDashLength = 8;

}  // namespace

Raster PaintHorizontalDashStrip() {
    Raster r(kStripLength, kStripDepth, kWhite);
    for (int k = 0; k < kDashes; ++k) {
        Fill(r, k * kDashPeriod, 0, k * kDashPeriod + kDashLength - 1, kStripDepth - 1, kRed);
    }
    r.Set(0, kStripDepth - 1, kWhite);
    return r;
}

Raster PaintVerticalDashStrip() {
    Raster r(kStripDepth, kStripTall, kWhite);
    for (int k = 0; k < kDashes; ++k) {
        Fill(r, 0, k * kDashPeriod, kStripDepth - 1, k * kDashPeriod + kDashLength - 1, kRed);
    }
    return r;
}

}  // namespace tarnivel::painting
