// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the electroluminescence animation: every 100 ms at 1.7 V, every 50 ms at
// 1.9 V. The first-set electrons drift left into the junction and the first-set holes
// right; a hole past Left 425 has met its electron and recombined: the hole goes back
// to the P end (101), its electron to the N end (755), and a photon is emitted at the
// junction (417, 221) and travels down and to the left, round(4 / position) px a tick
// in each direction, so it crosses the screen at the same speed at both voltages. A
// photon is seen while its Top is above 336.
#include "model/form.h"
#include "scene/rounding.h"

namespace tarnivel {

void TForm1::Timer1Timer() {
    AdvancePhase();
    SetBatteryDashes(Phase);

    for (int i = 1; i <= 8; ++i) Carrier[i]->SetLeft(Carrier[i]->Left() - 2);
    for (int i = 17; i <= 24; ++i) {
        Carrier[i]->SetLeft(Carrier[i]->Left() + 2);
        if (Carrier[i]->Left() > 425) {
            Carrier[i]->SetLeft(101);
            Carrier[i - 16]->SetLeft(755);
        }
    }

    // The timer runs only at position 1 or 2: position 0 stops it first, and a tick of a
    // stopped timer is never delivered.
    for (Image* photon : {&Image16, &Image17, &Image28, &Image29}) {
        photon->SetLeft(photon->Left() - Round(Real(4) / ScrollBar2.Position()));
        photon->SetTop(photon->Top() + Round(Real(4) / ScrollBar2.Position()));
    }

    // Each photon is emitted by the recombination of one of two holes.
    const struct {
        Image* hole;
        Image* photon;
    } emissions[] = {
        {&Image7, &Image16}, {&Image8, &Image17}, {&Image9, &Image28}, {&Image22, &Image29},
        {&Image40, &Image16}, {&Image41, &Image17}, {&Image42, &Image28}, {&Image43, &Image29},
    };
    for (const auto& emission : emissions) {
        if (emission.hole->Left() == 101) {
            emission.photon->SetLeft(417);
            emission.photon->SetTop(221);
        }
    }

    for (Image* photon : {&Image16, &Image17, &Image28, &Image29}) photon->SetVisible(photon->Top() < 336);

    PlaceCarriers();
}

}  // namespace tarnivel
