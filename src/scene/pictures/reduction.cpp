// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/pictures/reduction.h"

#include <algorithm>

namespace tarnivel {

ReductionAxis ReductionOf(int length, int shown) {
    ReductionAxis axis;
    axis.first.resize(static_cast<std::size_t>(std::max(shown, 0)));
    axis.share.resize(axis.first.size());
    // In units of 1 / shown of a frame pixel: shown pixel d covers [d * length, (d + 1) *
    // length), frame pixel p covers [p * shown, (p + 1) * shown); a shown pixel is at
    // most one frame pixel wide, so it covers at most two.
    for (int d = 0; d < shown; ++d) {
        const long long from = static_cast<long long>(d) * length;
        const long long to = from + length;
        const int p = static_cast<int>(from / shown);
        const long long inFirst = std::min(to, static_cast<long long>(p + 1) * shown) - from;
        axis.first[static_cast<std::size_t>(d)] = std::min(p, length - 1);
        axis.share[static_cast<std::size_t>(d)] = static_cast<int>((inFirst * 256 + length / 2) / length);
    }
    return axis;
}

void Reduce(const Raster& frame, const ReductionAxis& across, const ReductionAxis& down, const Rect& area,
            std::uint32_t* out) {
    const auto pixel = [&frame](int x, int y) {
        return frame.pixels[static_cast<std::size_t>(std::min(y, frame.height - 1)) * frame.width +
                            std::min(x, frame.width - 1)];
    };
    // Two pixels by a share of 256, red and blue at once, then green.
    const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t share) {
        const std::uint32_t other = 256 - share;
        const std::uint32_t redBlue = (((a & 0xff00ffu) * share + (b & 0xff00ffu) * other + 0x800080u) >> 8) & 0xff00ffu;
        const std::uint32_t green = (((a & 0x00ff00u) * share + (b & 0x00ff00u) * other + 0x008000u) >> 8) & 0x00ff00u;
        return kOpaque | redBlue | green;
    };
    for (int y = area.top; y < area.Bottom(); ++y) {
        const int fy = down.first[static_cast<std::size_t>(y)];
        const int sy = down.share[static_cast<std::size_t>(y)];
        for (int x = area.left; x < area.Right(); ++x) {
            const int fx = across.first[static_cast<std::size_t>(x)];
            const int sx = across.share[static_cast<std::size_t>(x)];
            const std::uint32_t here = pixel(fx, fy);
            const std::uint32_t right = sx == 256 ? here : pixel(fx + 1, fy);
            const std::uint32_t below = sy == 256 ? here : pixel(fx, fy + 1);
            const std::uint32_t across = sx == 256 || sy == 256 ? here : pixel(fx + 1, fy + 1);
            if (here == right && here == below && here == across) {
                *out++ = here;   // most of the scene: one colour
                continue;
            }
            const std::uint32_t top = mix(here, right, static_cast<std::uint32_t>(sx));
            *out++ = sy == 256 ? top : mix(top, mix(below, across, static_cast<std::uint32_t>(sx)), static_cast<std::uint32_t>(sy));
        }
    }
}

}  // namespace tarnivel
