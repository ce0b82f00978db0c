// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's timers in the browser. The period itself is kept by the page's scheduler
// (timers.js): the first tick one wait after a start, a restart begins the period
// afresh, and a late timer (a hidden tab, a machine that slept) gives one tick, not a
// pile of them. This side numbers the timers and forwards starts and stops, with the
// teacher's time (scene/paced_timers.h) in between: while paused the scheduler holds no
// timeout at all, slowed it waits the interval two or four times over. A tick comes back
// through the page's C API.
#pragma once

#include <vector>

#include "scene/paced_timers.h"

namespace tarnivel {

class WebTimerService final : public PacedTimerService {
public:
    bool Start(Timer& timer) override;

    // The timer with the number the scheduler was given, or nullptr.
    Timer* ById(int id) const;

    // The next `count` starts fail as if the browser had no timer to give, so that the
    // page's error dialog can be seen and tested.
    void FailNextStarts(int count) { failStarts_ = count; }

protected:
    bool Arm(Timer& timer, int ms) override;
    void Disarm(Timer& timer) override;

private:
    int IdOf(Timer& timer);

    std::vector<Timer*> timers_;  // id - 1
    int failStarts_ = 0;
};

}  // namespace tarnivel
