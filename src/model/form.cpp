// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/form.h"

namespace tarnivel {
namespace {

// Matches the name exactly; an unknown one throws out of the TForm1 constructor, so no form is
// created.
const TimerRow& StoredTimer(std::string_view name) {
    for (const TimerRow& row : StoredTimers()) {
        if (row.name == name) return row;
    }
    throw std::logic_error("no stored timer " + std::string(name));
}

}  // namespace

TForm1::TForm1(TimerService& timers)
    : Timer1(StoredTimer("Timer1"), timers), Timer2(StoredTimer("Timer2"), timers) {
    // Each lambda captures this, so the form must stay at one address; the deleted copy operations
    // ensure that.
    Panel2.OnClick = [this] { Panel2Click(); };
    Panel3.OnClick = [this] { Panel3Click(); };
    ScrollBar1.OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2.OnChange = [this] { ScrollBar2Change(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
}

Timer* TForm1::RunningTimer() {
    // Reuses the const lookup; casting const away is sound because the timers are members of a
    // non-const form.
    return const_cast<Timer*>(static_cast<const TForm1&>(*this).RunningTimer());
}

const Timer* TForm1::RunningTimer() const {
    if (Timer1.Enabled()) return &Timer1;
    if (Timer2.Enabled()) return &Timer2;
    return nullptr;
}

}  // namespace tarnivel
