// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The phase counter and the current dashes. Each dash element shows a strip of red
// dashes 8 px long with 8 px gaps; shifting it 2 px per phase through eight phases moves
// the pattern one whole period of 16 px and then snaps back, so the dashes seem to flow
// without end. In the load circuit they run anticlockwise, in the battery circuit
// clockwise. At phase 0 every dash stands at its stored place.
#include "model/form.h"

namespace tarnivel {

void TForm1::AdvancePhase() {
    Phase = Phase == 7 ? 0 : Phase + 1;
}

void TForm1::SetLoadDashes(int n) {
    Image56.SetLeft(128 - 2 * n);  // top wire, right half: to the left
    Image57.SetLeft(35 - 2 * n);   // top wire, left half: to the left
    Image59.SetLeft(132 + 2 * n);  // bottom wire, right part: to the right
    Image60.SetLeft(22 + 2 * n);   // bottom wire, left part: to the right
    Image58.SetTop(42 + 2 * n);    // left wire: down
    Image61.SetTop(56 - 2 * n);    // right wire: up
}

void TForm1::SetBatteryDashes(int n) {
    Image49.SetLeft(21 + 2 * n);   // top wire, left half: to the right
    Image50.SetLeft(114 + 2 * n);  // top wire, right half: to the right
    Image51.SetLeft(39 - 2 * n);   // bottom wire, left part: to the left
    Image52.SetLeft(128 - 2 * n);  // bottom wire, right part: to the left
    Image53.SetTop(56 - 2 * n);    // left wire: up
    Image54.SetTop(42 + 2 * n);    // right wire: down
}

}  // namespace tarnivel
