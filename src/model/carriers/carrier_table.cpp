// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The carrier table: the 32 carrier sprites by index, so that placement, the effect
// buttons and both ticks can treat them in loops. Electrons 1-16, holes 17-32; electron
// i and hole i + 16 form a pair. The second sets (9-16, 25-32) come into play only
// under strong light.
#include "model/form.h"

namespace tarnivel {

void TForm1::FormCreate() {
    Image* const carriers[] = {
        &Image14, &Image13, &Image12, &Image23, &Image24, &Image25, &Image26, &Image27,  // electrons, first set
        &Image35, &Image33, &Image34, &Image37, &Image32, &Image38, &Image36, &Image39,  // electrons, second set
        &Image9,  &Image40, &Image8,  &Image41, &Image7,  &Image42, &Image22, &Image43,  // holes, first set
        &Image21, &Image44, &Image20, &Image45, &Image19, &Image46, &Image18, &Image47,  // holes, second set
    };
    for (int i = 1; i <= 32; ++i) Carrier[i] = carriers[i - 1];
    for (int i = 1; i <= 32; ++i) HomeLeft[i] = Carrier[i]->Left();
    for (int i = 9; i <= 16; ++i) Carrier[i]->SetVisible(false);
    for (int i = 25; i <= 32; ++i) Carrier[i]->SetVisible(false);
    // The stored Tops stand until the first placement.
}

void TForm1::ResetCarriers() {
    for (int i = 1; i <= 32; ++i) Carrier[i]->SetLeft(HomeLeft[i]);
    PlaceCarriers();
    for (int i = 1; i <= 8; ++i) Carrier[i]->SetVisible(true);
    for (int i = 9; i <= 16; ++i) Carrier[i]->SetVisible(false);
    for (int i = 17; i <= 24; ++i) Carrier[i]->SetVisible(true);
    for (int i = 25; i <= 32; ++i) Carrier[i]->SetVisible(false);
}

}  // namespace tarnivel
