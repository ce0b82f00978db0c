// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A raster of 24-bit RGB colours, row-major, each pixel a 32-bit word 0xffRRGGBB: the
// top byte is always 0xff, so a screen takes the pixels as they are (Qt's Format_RGB32
// expects 0xff there), and At gives the colour back as 0xRRGGBB.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnivel {

using Rgb = std::uint32_t;
inline constexpr Rgb kWhite = 0xffffff;
inline constexpr Rgb kBlack = 0x000000;
// The top byte every pixel of a raster carries.
inline constexpr Rgb kOpaque = 0xff000000;

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Raster() = default;
    Raster(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill | kOpaque) {}

    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] & ~kOpaque; }
    void Set(int x, int y, Rgb c) { pixels[static_cast<std::size_t>(y) * width + x] = c | kOpaque; }
    // A transparent picture skips the colour of its bottom-left pixel.
    Rgb SeeThrough() const { return At(0, height - 1); }
};

}  // namespace tarnivel
