// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's time: pause, one step and slow motion, over the timers of a platform.
// The model's timers keep their Enabled and Interval as the handlers set them; only the
// moments at which the front end lets a period come due change.
//
//   paused     no period runs on the platform: nothing ticks and nothing wakes the
//              program. A timer started meanwhile is held: it counts as running (a step
//              ticks it) and its first period begins at the resume.
//   resume     every running timer begins a full period, at the current speed, from
//              that moment, as after any start.
//   step       pauses, then names the running timer: the front end delivers that one
//              tick as any other, so a step is the driver's `tick`. With no timer
//              running a step does nothing at all.
//   slow       the platform waits Interval x 2 or x 4. A change of speed begins the
//              running timer's period afresh at its new length.
//
// A platform plugs in with Arm (begin a period of so many milliseconds, repeating) and
// Disarm; its ticks go to the timer as before.
#pragma once

#include <vector>

#include "scene/timer.h"

namespace tarnivel {

class PacedTimerService : public TimerService {
public:
    // How many times longer than its Interval the platform waits for a tick.
    static constexpr int kSlowdowns[] = {1, 2, 4};

    bool Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    bool Paused() const { return paused_; }
    void Pause();
    void Resume();

    // Pauses and returns the timer whose one tick the step is, or nullptr (and nothing
    // changes) when no timer runs.
    Timer* Step();

    int Slowdown() const { return slowdown_; }
    // 1, 2 or 4; any other factor is refused (false) and changes nothing.
    bool SetSlowdown(int factor);

    // The first running timer (held ones included), nullptr when none runs.
    Timer* Running() const { return running_.empty() ? nullptr : running_.front(); }

protected:
    // Begins (or begins afresh) a repeating period of `ms` milliseconds for the timer;
    // false when the system has no timer to give.
    virtual bool Arm(Timer& timer, int ms) = 0;
    virtual void Disarm(Timer& timer) = 0;

private:
    int Wait(const Timer& timer) const;
    bool IsRunning(const Timer& timer) const;

    std::vector<Timer*> running_;   // in the order they were started
    bool paused_ = false;
    int slowdown_ = 1;
};

}  // namespace tarnivel
