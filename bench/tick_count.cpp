// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel_tick_count pv|el N: runs N steps of one animation in its busiest state, for
// callgrind to count the instructions of a step (bench/tick_instructions.sh).
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "model/form.h"
#include "scene/virtual_clock.h"

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "pv") != 0 && std::strcmp(argv[1], "el") != 0)) {
        std::cerr << "usage: tarnivel_tick_count pv|el N\n";
        return 2;
    }
    const bool photovoltaic = std::strcmp(argv[1], "pv") == 0;
    const int steps = std::atoi(argv[2]);
    tarnivel::VirtualClock clock;
    tarnivel::TForm1 form(clock);
    form.FormCreate();
    if (!photovoltaic) form.Panel3.Click();
    tarnivel::ScrollBar& slider = photovoltaic ? form.ScrollBar1 : form.ScrollBar2;
    slider.SetPosition(1);
    slider.SetPosition(2);
    for (int i = 0; i < steps; ++i) {
        if (photovoltaic) {
            form.Timer2Timer();
        } else {
            form.Timer1Timer();
        }
        form.scene.TakeChanges();
    }
    std::cout << form.Phase << '\n';
    return 0;
}
