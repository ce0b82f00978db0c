// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the photovoltaic animation, every 100 ms while the junction is lit.
// Photons fly up and to the right towards the junction; electrons drift to the N side
// and holes to the P side; a hole that leaves the P side (Left below 100) is recycled
// into a new electron-hole pair at the junction (hole 425, electron 431). A hole passing
// Left 173 launches a photon from (268, 372): 37 steps later the photon reaches the
// junction and leaves its visible range just as that hole's new pair shows up.
#include "model/form.h"

namespace tarnivel {
namespace {

bool InPhotonRange(const Image& photon) { return photon.Left() >= 290 && photon.Left() <= 414; }

}  // namespace

void TForm1::Timer2Timer() {
    AdvancePhase();
    SetLoadDashes(Phase);

    for (Image* photon : {&Image4, &Image1, &Image3, &Image10}) {
        photon->SetLeft(photon->Left() + 4);
        photon->SetTop(photon->Top() - 4);
    }

    // A photon keeps the visibility of this place until the next tick, launched or not.
    if (ScrollBar1.Position() == 2) {
        Image4.SetVisible(InPhotonRange(Image4));
        Image3.SetVisible(InPhotonRange(Image3));
    } else {
        Image4.SetVisible(false);
        Image3.SetVisible(false);
    }
    Image1.SetVisible(InPhotonRange(Image1));
    Image10.SetVisible(InPhotonRange(Image10));

    for (int i = 1; i <= 16; ++i) Carrier[i]->SetLeft(Carrier[i]->Left() + 2);
    for (int i = 17; i <= 32; ++i) {
        Carrier[i]->SetLeft(Carrier[i]->Left() - 2);
        if (Carrier[i]->Left() < 100) {
            Carrier[i]->SetLeft(425);
            Carrier[i - 16]->SetLeft(431);
        }
    }

    // Strong light brings the second sets in as their pairs are made at the junction;
    // otherwise they leave at the ends of the diagram and stay away.
    if (ScrollBar1.Position() == 2) {
        for (int i = 9; i <= 16; ++i) {
            if (Carrier[i]->Left() == 431) Carrier[i]->SetVisible(true);
        }
        for (int i = 25; i <= 32; ++i) {
            if (Carrier[i]->Left() == 425) Carrier[i]->SetVisible(true);
        }
    } else {
        for (int i = 9; i <= 16; ++i) {
            if (Carrier[i]->Left() > 753) Carrier[i]->SetVisible(false);
        }
        for (int i = 25; i <= 32; ++i) {
            if (Carrier[i]->Left() < 102) Carrier[i]->SetVisible(false);
        }
    }

    // Each photon has four holes that launch it, in this order.
    const struct {
        Image* hole;
        Image* photon;
    } launches[] = {
        {&Image46, &Image4}, {&Image47, &Image4}, {&Image45, &Image4}, {&Image44, &Image4},
        {&Image43, &Image1}, {&Image42, &Image1}, {&Image41, &Image1}, {&Image40, &Image1},
        {&Image18, &Image3}, {&Image19, &Image3}, {&Image20, &Image3}, {&Image21, &Image3},
        {&Image22, &Image10}, {&Image7, &Image10}, {&Image8, &Image10}, {&Image9, &Image10},
    };
    for (const auto& launch : launches) {
        if (launch.hole->Left() == 173) {
            launch.photon->SetTop(372);
            launch.photon->SetLeft(268);
        }
    }

    PlaceCarriers();
}

}  // namespace tarnivel
