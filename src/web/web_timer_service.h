// The model's timers in the browser. The period itself is kept by the page's scheduler
// (timers.js): the first tick one Interval after a start, a restart begins the period
// afresh, and a late timer (a hidden tab, a machine that slept) gives one tick, not a
// pile of them. This side only numbers the timers and forwards starts and stops; a tick
// comes back through the page's C API.
#pragma once

#include <vector>

#include "scene/timer.h"

namespace tarnivel {

class WebTimerService final : public TimerService {
public:
    bool Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    // The timer with the number the scheduler was given, or nullptr.
    Timer* ById(int id) const;

    // The next `count` starts fail as if the browser had no timer to give, so that the
    // page's error dialog can be seen and tested.
    void FailNextStarts(int count) { failStarts_ = count; }

private:
    int IdOf(Timer& timer);

    std::vector<Timer*> timers_;  // id - 1
    int failStarts_ = 0;
};

}  // namespace tarnivel
