// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program at its start state, on a virtual clock: the form built from the stored
// layout with FormCreate run, as the window would show it first.
#pragma once

#include <string>

#include "model/form.h"
#include "scene/virtual_clock.h"

namespace tarnivel::testing {

struct Program {
    VirtualClock clock;
    TForm1 form{clock};

    Program() { form.FormCreate(); }

    Image& image(const std::string& name) { return form.scene.ImageNamed(name); }

    // Delivers `count` ticks of whichever timer runs (one runs at a time).
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            if (Timer* t = form.RunningTimer()) clock.TickNext(*t);
        }
    }
};

}  // namespace tarnivel::testing
