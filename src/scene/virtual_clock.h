// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A TimerService on virtual time, for the driver and the tests. Each running timer comes
// due one Interval after it was started or restarted, then every Interval; ticks are
// delivered in time order (timers due at the same moment in the order they were
// started), and a handler that restarts or stops a timer is honoured at once.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/timer.h"

namespace tarnivel {

class VirtualClock final : public TimerService {
public:
    bool Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    std::int64_t Now() const { return now_; }
    bool Running(const Timer& timer) const;

    // Lets `ms` milliseconds pass, ticking every timer whose period comes due.
    void Advance(std::int64_t ms);
    // Moves time on to the next due tick of `timer` and delivers it. Returns false, and
    // lets no time pass, when the timer is not running.
    bool TickNext(Timer& timer);

    // The next `count` starts fail as if the system had no timer to give.
    void FailNextStarts(int count) { failStarts_ = count; }

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;
    };
    Entry* Find(const Timer& timer);
    Entry* NextDue(std::int64_t until);
    void Fire(Entry& entry);

    std::vector<Entry> running_;
    std::int64_t now_ = 0;
    std::uint64_t starts_ = 0;
    int failStarts_ = 0;
};

}  // namespace tarnivel
