// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture as the program keeps it: each row as runs of one colour, left to right. The
// pictures are a few lines and dots on white, so this is a few kilobytes where a 32-bit
// raster of a band diagram is 1.34 MB, and the compositor paints a run with one fill.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/pictures/picture_id.h"
#include "scene/pictures/raster.h"

namespace tarnivel {

struct Picture {
    struct Run {
        std::int16_t x;
        std::int16_t length;
        Rgb pixel;  // as a raster holds it, 0xffRRGGBB
    };

    int width = 0;
    int height = 0;
    // The colour a transparent element skips, that of the bottom-left pixel, as a raster
    // holds it.
    Rgb seeThroughPixel = 0;
    // Row y is runs[rowStart[y]] .. runs[rowStart[y + 1] - 1]; together they cover it.
    std::vector<std::uint32_t> rowStart;
    std::vector<Run> runs;

    // The colour of a pixel, 0xRRGGBB.
    Rgb At(int x, int y) const;
    Rgb SeeThrough() const { return seeThroughPixel & ~kOpaque; }
};

// The runs of a raster.
Picture Compact(const Raster& raster);

// The picture with that id, painted on first use and kept until the program ends: the one
// copy of it that the program holds.
const Picture& PictureOf(PictureId id);

// The picture with that id as a fresh raster, pixel for pixel.
Raster PictureRaster(PictureId id);

// Where a band diagram's lines lie, in the picture's own columns and rows: what the labels
// of the lines are placed by.
struct BandLines {
    int upperTopP = 0, upperTopN = 0;  // the upper line's top row on the flat P and N parts
    int lowerTopP = 0, lowerTopN = 0;
    int lineDepth = 0;
    int lineLeft = 0, lineRight = 0;    // both lines' first and last column
    int levelTopP = 0, levelTopN = 0;   // the dashed level's top row on each side
    int levelDepth = 0;
    int levelRight = 0;                 // the last column of the dashed level
    bool levelSplit = false;            // false: one level straight across
    bool bent = false;                  // false: the lines run flat across
    int bendLeft = 0, bendRight = 0;    // the columns off the flat rows, where bent
};
BandLines BandLinesOf(PictureId id);

}  // namespace tarnivel
