// A picture: a fixed 24-bit RGB raster, row-major, colours as 0xRRGGBB.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/pictures/picture_id.h"

namespace tarnivel {

using Rgb = std::uint32_t;
inline constexpr Rgb kWhite = 0xffffff;
inline constexpr Rgb kBlack = 0x000000;

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Raster() = default;
    Raster(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void Set(int x, int y, Rgb c) { pixels[static_cast<std::size_t>(y) * width + x] = c; }
    // A transparent picture skips the colour of its bottom-left pixel.
    Rgb SeeThrough() const { return At(0, height - 1); }
};

// The picture with that id, built on first use and kept until the program ends.
const Raster& PictureRaster(PictureId id);

}  // namespace tarnivel
