// What the picture painters share: filling rectangles on a raster, pixel maps written as
// strings, and one painter per group of pictures. Each painter returns a fresh raster;
// PictureOf keeps the results as runs.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "scene/pictures/picture_id.h"
#include "scene/pictures/raster.h"

namespace tarnivel::painting {

// Fills columns x0..x1 and rows y0..y1, both ends included.
inline void Fill(Raster& r, int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) r.Set(x, y, c);
    }
}

// A character to colour; '.' is white.
struct Ink {
    char symbol;
    Rgb color;
};

// Paints a map of equal-length rows, one character per pixel, with its top-left pixel
// at (x0, y0). Characters without ink leave the raster as it is.
void PaintMap(Raster& r, int x0, int y0, std::initializer_list<std::string_view> rows,
              std::span<const Ink> inks);

Raster PaintBandDiagram(PictureId id);
Raster PaintElectron();
Raster PaintHole();
Raster PaintIncomingPhoton();
Raster PaintEmittedPhoton();
Raster PaintSign(bool plus);
Raster PaintCircuit(PictureId id);
Raster PaintHorizontalDashStrip();
Raster PaintVerticalDashStrip();

}  // namespace tarnivel::painting
