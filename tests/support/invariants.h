// What the program promises in every state its handlers reach. Returns an empty string
// when all hold, else the first that does not.
#pragma once

#include <string>

#include "app/form.h"

namespace tarnivel::testing {

// The checks run from the scene as a whole down to single carriers, and the first failure returns
// at once, so a message says nothing about the later rules.
inline std::string BrokenInvariant(const TForm1& f) {
    int diagrams = 0;
    for (const Image* d : {&f.Image2, &f.Image11, &f.Image15, &f.Image30, &f.Image31}) diagrams += d->Visible();
    if (diagrams != 1) return std::to_string(diagrams) + " band diagrams shown";

    // Panel5 decides the scene, and the checks below are read against it. Equal flags on Panel4
    // and Panel5 mean both circuits are shown or both are hidden.
    const bool photovoltaic = f.Panel5.Visible();
    if (f.Panel4.Visible() == photovoltaic) return "both or neither circuit shown";
    if (f.Timer1.Enabled() && f.Timer2.Enabled()) return "both timers run";
    if (photovoltaic && f.Timer1.Enabled()) return "Timer1 runs in the photovoltaic scene";
    if (!photovoltaic && f.Timer2.Enabled()) return "Timer2 runs in the electroluminescence scene";
    const ScrollBar& hidden = photovoltaic ? f.ScrollBar2 : f.ScrollBar1;
    const ScrollBar& shown = photovoltaic ? f.ScrollBar1 : f.ScrollBar2;
    if (hidden.Visible() || hidden.Position() != 0) return hidden.Name() + " not hidden at 0";
    if (!shown.Visible()) return shown.Name() + " hidden";
    if (f.Timer1.Enabled() && f.ScrollBar2.Position() == 0) return "Timer1 runs at 0 V";

    // Only carriers 17 to 32 must keep an odd Left. A step of an odd number of pixels would break
    // this, for example 101 to 104.
    for (int i = 17; i <= 32; ++i) {
        if (f.Carrier[i]->Left() % 2 == 0) return f.Carrier[i]->Name() + " at an even Left";
    }
    if (f.Phase < 0 || f.Phase > 7) return "Phase " + std::to_string(f.Phase);
    return {};
}

}  // namespace tarnivel::testing
