// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame at a sharp fractional size, for a front end that draws it itself: what
// enlarging the frame by a whole scale (each pixel a block) and then reducing it
// smoothly with a box filter gives, worked out straight from the frame. Each shown pixel
// is the average of the frame's pixels it covers, weighted by how much of it each
// covers; a line one pixel wide stays a line, at least one shown pixel wide.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/geometry.h"
#include "scene/pictures/raster.h"

namespace tarnivel {

// One axis of the reduction: for each shown pixel, the first frame pixel it covers and
// that pixel's share in 256ths; the rest is the next frame pixel's.
struct ReductionAxis {
    std::vector<int> first;
    std::vector<int> share;
};

// The axis for a frame `length` pixels long shown `shown` pixels long, shown >= length.
ReductionAxis ReductionOf(int length, int shown);

// The shown pixels of `area` (in shown pixels), top-down, row after row, into `out`
// (area.width * area.height words, 0xffRRGGBB).
void Reduce(const Raster& frame, const ReductionAxis& across, const ReductionAxis& down, const Rect& area,
            std::uint32_t* out);

}  // namespace tarnivel
