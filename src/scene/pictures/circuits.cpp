// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two circuit pictures, 190 x 176, black on white. Both share the frame of wires and
// the diode in the top wire with two light arrows above it; the load circuit (Image55)
// has a resistor in the bottom wire and arrows pointing onto the diode (a photodiode),
// the battery circuit (Image48) a battery and arrows pointing away (a light-emitting
// diode).
//
// The wires are two pixels wide: top rows 30-31 and bottom rows 153-154, left x 12-13 and
// right x 177-178; the dash elements lie along their inner sides, so these numbers are
// fixed. The symbols keep to their places but their strokes are ours.
#include <cmath>

#include "scene/pictures/painting.h"

namespace tarnivel::painting {
namespace {

constexpr int kWidth = 190;
constexpr int kHeight = 176;

void PaintFrame(Raster& r, bool battery) {
    Fill(r, 12, 30, 178, 31, kBlack);    // top, through the diode
    Fill(r, 12, 30, 13, 154, kBlack);    // left
    Fill(r, 177, 30, 178, 154, kBlack);  // right
    if (battery) {                       // bottom, broken by the battery's plates
        Fill(r, 12, 153, 93, 154, kBlack);
        Fill(r, 98, 153, 178, 154, kBlack);
    } else {                             // bottom, broken by the resistor
        Fill(r, 12, 153, 70, 154, kBlack);
        Fill(r, 122, 153, 178, 154, kBlack);
    }
}

// A triangle pointing right, anode base at x 83-85 and cathode bar at x 105-107, both on
// rows 19-42. The slanted sides are three rows deep in each column, running from the ends
// of the base to the wire at the bar; the lower side mirrors the upper about row 30.5.
void PaintDiode(Raster& r) {
    Fill(r, 83, 19, 85, 42, kBlack);
    Fill(r, 105, 19, 107, 42, kBlack);
    for (int x = 86; x <= 104; ++x) {
        const int top = static_cast<int>(std::lround(19.0 + (x - 85) * 10.0 / 19.0));
        Fill(r, x, top, x, top + 2, kBlack);
        Fill(r, x, 61 - top - 2, x, 61 - top, kBlack);
    }
}

// One light arrow at 45 degrees in a box of 16 columns by 15 rows whose top-left pixel
// is (x0, y0): a shaft three pixels across in each row and a solid head, at the lower
// right for light falling on the diode, at the upper left for light leaving it.
void PaintArrow(Raster& r, int x0, int y0, bool headLowerRight) {
    constexpr int kW = 16, kH = 15, kHead = 6;
    for (int row = 0; row < kH; ++row) {
        for (int col = 0; col < kW; ++col) {
            const bool shaft = row <= kH - 3 && col >= row && col <= row + 2;
            const bool head = (kW - 1 - col) + (kH - 1 - row) <= kHead;
            if (!shaft && !head) continue;
            // Turning the box half a turn puts the head at the upper left.
            const int x = headLowerRight ? col : kW - 1 - col;
            const int y = headLowerRight ? row : kH - 1 - row;
            r.Set(x0 + x, y0 + y, kBlack);
        }
    }
}

// A rectangle x 68-124, rows 143-164, outline three pixels thick; the bottom wire meets
// its short sides at mid-height.
void PaintResistor(Raster& r) {
    Fill(r, 68, 143, 124, 164, kBlack);
    Fill(r, 71, 146, 121, 161, kWhite);
}

// A long thin plate and a short thick one with their tips, and a plus mark at the long
// (positive) plate.
void PaintBattery(Raster& r) {
    Fill(r, 91, 134, 93, 173, kBlack);
    r.Set(92, 133, kBlack);
    r.Set(92, 174, kBlack);
    Fill(r, 98, 145, 101, 162, kBlack);
    Fill(r, 99, 144, 100, 144, kBlack);
    Fill(r, 99, 163, 100, 163, kBlack);
    Fill(r, 83, 133, 88, 134, kBlack);
    Fill(r, 85, 131, 86, 136, kBlack);
}

}  // namespace

Raster PaintCircuit(PictureId id) {
    const bool battery = id == PictureId::BatteryCircuit;
    Raster r(kWidth, kHeight, kWhite);
    PaintFrame(r, battery);
    PaintDiode(r);
    PaintArrow(r, 72, 1, !battery);
    PaintArrow(r, 85, 1, !battery);
    if (battery) {
        PaintBattery(r);
    } else {
        PaintResistor(r);
    }
    return r;
}

}  // namespace tarnivel::painting
