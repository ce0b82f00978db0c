// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Band placement: carriers only move sideways; PlaceCarriers puts each one at the height
// that belongs to its Left on the band diagram on show. Electrons ride one white row
// above the conduction-band edge, holes hang one white row below the valence-band edge,
// and near the junction both follow the bend of the bands. Divisions are real and every
// result is rounded to the nearest integer, ties to even, exactly where written.
//
// Each block runs only while its diagram is shown; exactly one is shown at a time.
#include "model/form.h"
#include "scene/rounding.h"

namespace tarnivel {
namespace {

// Equilibrium: flat bands far from the junction, a slope of 1/2 across it.
void PlaceEquilibrium(TForm1& f) {
    for (int i = 1; i <= 16; ++i) {
        Image& e = *f.Carrier[i];
        const int L = e.Left();
        e.SetTop(L >= 460 ? 182 : Round(Real(L - 460) / 2 + 182));
    }
    for (int i = 17; i <= 32; ++i) {
        Image& h = *f.Carrier[i];
        const int L = h.Left();
        h.SetTop(L <= 398 ? 208 : Round(Real(L - 398) / 2 + 208));
    }
}

// 1.7 V: flat bands; an electron that has come within 12 px of its hole drops to the
// hole's level, where they recombine.
void PlaceVoltage17(TForm1& f) {
    for (int i = 1; i <= 8; ++i) {
        Image& e = *f.Carrier[i];
        e.SetTop(e.Left() - f.Carrier[i + 16]->Left() >= 12 ? 168 : 222);
    }
    for (int i = 17; i <= 24; ++i) f.Carrier[i]->SetTop(222);
}

// 1.9 V: the bands bend the other way; holes climb to the junction, electrons slide
// down to it, and an electron close to its hole takes the hole's path.
void PlaceVoltage19(TForm1& f) {
    const auto holePath = [](int L) { return 231 - Round(Real(L - 411) / 2); };
    for (int i = 17; i <= 24; ++i) {
        Image& h = *f.Carrier[i];
        const int L = h.Left();
        h.SetTop(L < 410 ? 231 : holePath(L));
    }
    for (int i = 1; i <= 8; ++i) {
        Image& e = *f.Carrier[i];
        const int L = e.Left();
        e.SetTop(L > 446 ? 157 : Round(Real(445 - L) / 2) + 157);
    }
    for (int i = 1; i <= 8; ++i) {
        Image& e = *f.Carrier[i];
        const int L = e.Left();
        if (L - f.Carrier[i + 16]->Left() < 12) e.SetTop(holePath(L));
    }
}

// Under light: a new electron appears at the junction on the holes' path (it is still in
// the valence band) and jumps up to the conduction band once it is past Left 434.
// `slope` is 5/10 at illumination 1 and 3/10 at illumination 2; the three electron
// tests run in turn, each on the current Left.
struct LitBands {
    int slopeNumerator;   // tenths
    int holeKnee;         // Left where the holes' slope starts
    int holeFlatTop;
    int electronKnee;     // Left where the electrons' slope ends on the N side
    int electronFlatTop;
};

void PlaceLit(TForm1& f, const LitBands& b) {
    const auto holePath = [&](int L) { return Round(Real(b.slopeNumerator) * (L - b.holeKnee) / 10 + b.holeFlatTop); };
    for (int i = 1; i <= 16; ++i) {
        Image& e = *f.Carrier[i];
        if (e.Left() < 435) e.SetTop(holePath(e.Left()));
        if (e.Left() > 434 && e.Left() < b.electronKnee) {
            e.SetTop(Round(Real(b.slopeNumerator) * (e.Left() - b.electronKnee) / 10 + b.electronFlatTop));
        }
        if (e.Left() > b.electronKnee - 1) e.SetTop(b.electronFlatTop);
    }
    for (int i = 17; i <= 32; ++i) {
        Image& h = *f.Carrier[i];
        const int L = h.Left();
        h.SetTop(L <= b.holeKnee ? b.holeFlatTop : holePath(L));
    }
}

constexpr LitBands kIllumination1{5, 405, 211, 455, 179};
constexpr LitBands kIllumination2{3, 398, 214, 460, 176};

}  // namespace

void TForm1::PlaceCarriers() {
    if (Image2.Visible()) PlaceEquilibrium(*this);
    if (Image11.Visible()) PlaceVoltage17(*this);
    if (Image15.Visible()) PlaceVoltage19(*this);
    if (Image30.Visible()) PlaceLit(*this, kIllumination1);
    if (Image31.Visible()) PlaceLit(*this, kIllumination2);
}

}  // namespace tarnivel
