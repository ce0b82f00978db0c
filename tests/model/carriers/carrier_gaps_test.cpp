// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The carriers ride the band lines of the pictures: the Tops the handlers give are fitted
// to the rows of the band diagrams. Through whole cycles of the four animations, every
// shown carrier keeps a white gap of 0 to 4 rows to the line it rides (the upper line for
// an electron in the conduction band, the lower line for a hole, or for an electron on
// its hole's path) and never overlaps it; where the line is flat under the whole sprite,
// the gap is exactly one row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "model/form.h"
#include "scene/pictures/picture.h"
#include "scene/timer.h"

namespace tarnivel {
namespace {

bool Junction(int x) { return x >= 433 && x <= 435; }

// In picture rows: the first black row of the upper line, the last of the lower line.
int UpperLineTop(const Raster& diagram, int x) {
    for (int y = 100; y < 300; ++y) {
        if (diagram.At(x, y) == kBlack) return y;
    }
    return -1;
}
int LowerLineBottom(const Raster& diagram, int x) {
    for (int y = 299; y >= 100; --y) {
        if (diagram.At(x, y) == kBlack) return y;
    }
    return -1;
}

// Each picture as a raster, made once for the whole test: pixels are read by the million.
const Raster& RasterOf(PictureId id) {
    static std::map<PictureId, Raster> rasters;
    auto it = rasters.find(id);
    if (it == rasters.end()) it = rasters.emplace(id, PictureRaster(id)).first;
    return it->second;
}

struct Gap {
    bool upper;  // rides the upper line
    int rows;    // white rows between sprite and line where they come closest; < 0 overlaps
};

Gap GapToLine(const Image& diagram, const Image& carrier) {
    const Raster& band = RasterOf(diagram.Picture());
    const Raster& sprite = RasterOf(carrier.Picture());
    const int left = carrier.Left(), top = carrier.Top() - diagram.Top();  // top in picture rows
    const int middle = Junction(left + 6) ? 437 : left + 6;
    const bool upper = top + 6 < (UpperLineTop(band, middle) + LowerLineBottom(band, middle)) / 2;
    int gap = 1000;
    for (int col = 0; col < sprite.width; ++col) {
        const int x = left + col;
        if (Junction(x)) continue;
        int first = -1, last = -1;
        for (int row = 0; row < sprite.height; ++row) {
            if (sprite.At(col, row) == sprite.SeeThrough()) continue;
            if (first < 0) first = row;
            last = row;
        }
        if (first < 0) continue;
        gap = std::min(gap, upper ? UpperLineTop(band, x) - (top + last) - 1 : (top + first) - LowerLineBottom(band, x) - 1);
    }
    return {upper, gap};
}

struct Animation {
    const char* name;
    std::function<void(TForm1&)> start;
    void (TForm1::*tick)();
};

TEST(CarrierGaps, CarriersRideTheirLinesThroughWholeCycles) {
    const Animation animations[] = {
        {"illumination 1", [](TForm1& f) { f.ScrollBar1.SetPosition(1); }, &TForm1::Timer2Timer},
        {"illumination 2", [](TForm1& f) { f.ScrollBar1.SetPosition(2); }, &TForm1::Timer2Timer},
        {"1.7 V",
         [](TForm1& f) {
             f.Panel3Click();
             f.ScrollBar2.SetPosition(1);
         },
         &TForm1::Timer1Timer},
        {"1.9 V",
         [](TForm1& f) {
             f.Panel3Click();
             f.ScrollBar2.SetPosition(2);
         },
         &TForm1::Timer1Timer},
    };
    for (const Animation& a : animations) {
        SCOPED_TRACE(a.name);
        ManualTimerService timers;
        TForm1 form(timers);
        form.FormCreate();
        a.start(form);
        // Two full cycles of the hole recycling (163 ticks a pair, 8 pairs).
        for (int tick = 0; tick <= 2 * 1304; ++tick) {
            if (tick > 0) (form.*a.tick)();
            const Image* diagram = nullptr;
            for (const Image* d : {&form.Image2, &form.Image30, &form.Image31, &form.Image11, &form.Image15}) {
                if (d->Visible()) diagram = d;
            }
            ASSERT_NE(diagram, nullptr);
            for (int i = 1; i <= 32; ++i) {
                const Image& carrier = *form.Carrier[i];
                if (!carrier.Visible()) continue;
                const Gap gap = GapToLine(*diagram, carrier);
                const std::string where = "tick " + std::to_string(tick) + ", " + carrier.Name() + " at (" +
                                          std::to_string(carrier.Left()) + ", " + std::to_string(carrier.Top()) +
                                          ") on the " + (gap.upper ? "upper" : "lower") + " line";
                ASSERT_GE(gap.rows, 0) << where;
                ASSERT_LE(gap.rows, 4) << where;
                const bool flat = carrier.Left() + 11 < 395 || carrier.Left() > 470;
                if (flat) {
                    ASSERT_EQ(gap.rows, 1) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnivel
