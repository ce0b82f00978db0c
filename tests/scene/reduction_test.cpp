// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame at a fractional size: each frame pixel keeps a shown pixel that is more its
// own than anything else (a one-pixel line stays a line), and a shown pixel between two
// is their mix by how much of each it covers.
#include <gtest/gtest.h>

#include "scene/pictures/reduction.h"

namespace tarnivel {
namespace {

TEST(Reduction, EveryFramePixelKeepsAShownPixelMostlyItsOwn) {
    struct Case {
        int length, shown;
    };
    for (const Case c : {Case{865, 1366}, Case{441, 696}, Case{865, 1000}, Case{441, 881}, Case{865, 2594}}) {
        const ReductionAxis axis = ReductionOf(c.length, c.shown);
        std::vector<int> best(static_cast<std::size_t>(c.length), 0);
        for (int d = 0; d < c.shown; ++d) {
            const int p = axis.first[static_cast<std::size_t>(d)];
            const int share = axis.share[static_cast<std::size_t>(d)];
            ASSERT_GE(share, 0);
            ASSERT_LE(share, 256);
            best[static_cast<std::size_t>(p)] = std::max(best[static_cast<std::size_t>(p)], share);
            if (p + 1 < c.length) best[static_cast<std::size_t>(p + 1)] = std::max(best[static_cast<std::size_t>(p + 1)], 256 - share);
        }
        for (int p = 0; p < c.length; ++p) EXPECT_GT(best[static_cast<std::size_t>(p)], 128) << c.length << " -> " << c.shown << ": " << p;
    }
}

TEST(Reduction, AShownPixelBetweenTwoIsTheirMix) {
    Raster frame(2, 1, kBlack);
    frame.Set(1, 0, kWhite);
    const ReductionAxis across = ReductionOf(2, 3);
    const ReductionAxis down = ReductionOf(1, 1);
    std::uint32_t out[3] = {};
    Reduce(frame, across, down, {0, 0, 3, 1}, out);
    EXPECT_EQ(out[0], kOpaque | kBlack);
    EXPECT_EQ(out[1], kOpaque | 0x808080u);
    EXPECT_EQ(out[2], kOpaque | kWhite);
    // A part alone is that part of the whole.
    std::uint32_t middle = 0;
    Reduce(frame, across, down, {1, 0, 1, 1}, &middle);
    EXPECT_EQ(middle, out[1]);
}

}  // namespace
}  // namespace tarnivel
