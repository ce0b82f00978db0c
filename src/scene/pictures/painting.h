// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the picture painters share: filling rectangles on a raster or a span canvas, pixel
// maps written as strings, and one painter per group of pictures. Each painter returns a
// fresh raster, or for the large band diagrams a span canvas; PictureOf keeps the results
// as runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "scene/pictures/picture.h"
#include "scene/pictures/picture_id.h"
#include "scene/pictures/raster.h"

namespace tarnivel::painting {

// A large picture of a few lines on one colour, painted without a whole raster: the
// spans painted on its rows in painting order, a later one over an earlier one. Compact
// makes the runs row by row through one row of pixels, so a band diagram touches a few
// kilobytes where its raster would be 1.34 MB.
struct SpanCanvas {
    struct Span {
        std::int16_t y;
        std::int16_t x0;
        std::int16_t x1;  // included
        Rgb color;
    };

    int width = 0;
    int height = 0;
    Rgb background = kWhite;
    std::vector<Span> spans;

    SpanCanvas(int w, int h, Rgb fill) : width(w), height(h), background(fill) {}
    void Set(int x, int y, Rgb c) { FillRow(y, x, x, c); }
    void FillRow(int y, int x0, int x1, Rgb c) {
        spans.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(x0), static_cast<std::int16_t>(x1), c});
    }
};

Picture Compact(const SpanCanvas& canvas);

// Fills columns x0..x1 and rows y0..y1, both ends included.
inline void Fill(Raster& r, int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) r.Set(x, y, c);
    }
}
inline void Fill(SpanCanvas& r, int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) r.FillRow(y, x0, x1, c);
}

// A character to colour; '.' is white.
struct Ink {
    char symbol;
    Rgb color;
};

// Paints a map of equal-length rows, one character per pixel, with its top-left pixel
// at (x0, y0). Characters without ink leave the picture as it is.
template <class Canvas>
void PaintMap(Canvas& r, int x0, int y0, std::initializer_list<std::string_view> rows, std::span<const Ink> inks) {
    int y = y0;
    for (std::string_view row : rows) {
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            for (const Ink& ink : inks) {
                if (ink.symbol == row[i]) r.Set(x0 + i, y, ink.color);
            }
        }
        ++y;
    }
}

// A band diagram on a raster (pixel for pixel, for checking) or as the program keeps it,
// painted straight as runs; the two give the same pixels.
Raster PaintBandDiagram(PictureId id);
Picture PaintBandDiagramRuns(PictureId id);
Raster PaintElectron();
Raster PaintHole();
Raster PaintIncomingPhoton();
Raster PaintEmittedPhoton();
Raster PaintSign(bool plus);
Raster PaintCircuit(PictureId id);
Raster PaintHorizontalDashStrip();
Raster PaintVerticalDashStrip();

}  // namespace tarnivel::painting
