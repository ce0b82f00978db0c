// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace mark: where the window's title cannot be seen (full screen), the teacher's
// pause and slow motion stand in a box in a corner ("pozastaveno", "zpomaleno 2x"), with
// or without the explanation's strip, large enough to read from the back of a classroom:
// on a screen of 768 rows the box is 29 rows high. Every edition takes its look and place
// from here and draws it in its own font.
#pragma once

#include <cstdint>

#include "presentation/fit.h"
#include "scene/geometry.h"

namespace tarnivel {

struct PaceMarkLook {
    int letters;          // the font's pixel size
    int padding;          // between the letters and the box's edge, on every side
    std::uint32_t ink;    // 0xRRGGBB
    std::uint32_t box;
};

// The look on a screen `rows` device pixels high.
PaceMarkLook MarkLookFor(int rows);

// The box's height for that look: the letters' line (their pixel size and a fifth) and
// the padding.
int MarkHeight(const PaceMarkLook& look);

// Where a box of `box` stands in a room of `room` with the form at `form`: the room's top
// left corner, a little in, when the box fits in the margin beside or above the form
// there; else over the form's own top left corner.
Rect PlaceMark(PixelSize box, Rect form, PixelSize room);

}  // namespace tarnivel
