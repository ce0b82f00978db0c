// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's timers on Windows' high-resolution waitable timers. Each running model
// timer has a due time on the performance counter: one Interval after its start (a new
// interval starts the period afresh), then every Interval; a timer that fell behind (the
// machine slept, a long handler) gives one tick and goes on from then, never a pile of
// late ticks. One waitable timer is armed for the earliest due time; a small waiting
// thread turns its signal into one posted message, so ticks come from whatever message
// loop runs (the program's own, the error box's, a window move's), never inside a
// handler. SetTimer would give ticks only every 15.6 ms, 62.5 ms for 50 ms. Pause, one
// step and slow motion are the PacedTimerService's: it arms this one with the periods.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "scene/paced_timers.h"

namespace tarnivel {

class WinTimerService final : public PacedTimerService {
public:
    // Ticks are announced to `window` with the message `message`; the window calls
    // RunDue() when it gets it.
    WinTimerService(HWND window, UINT message);
    WinTimerService(const WinTimerService&) = delete;
    WinTimerService& operator=(const WinTimerService&) = delete;
    ~WinTimerService() override;

    // Where the announcements go, once the window exists.
    void SetWindow(HWND window) { window_ = window; }

    // Delivers every tick that is due, through OnDue, and arms the next.
    void RunDue();
    std::function<void(Timer&)> OnDue;

    // The next `count` starts fail as if the system had no timer to give.
    void FailNextStarts(int count) { failStarts_ = count; }

    // Whether the waitable timer has high resolution by itself; otherwise the system's
    // timer resolution is raised to 1 ms while a timer runs.
    bool HighResolution() const { return highResolution_; }

protected:
    bool Arm(Timer& timer, int ms) override;
    void Disarm(Timer& timer) override;

private:
    struct Entry {
        Timer* timer;
        std::int64_t period;    // performance counter ticks
        std::int64_t due;
        std::uint64_t order;    // start order, for timers due at the same moment
    };
    std::int64_t Now() const;
    std::int64_t Ticks(int ms) const { return ms * frequency_ / 1000; }
    bool Prepare();
    void Arm();
    void Wait();

    HWND window_;
    UINT message_;
    std::int64_t frequency_ = 1;
    HANDLE waitable_ = nullptr;
    HANDLE quit_ = nullptr;
    bool highResolution_ = false;
    bool raisedResolution_ = false;
    std::thread waiter_;
    std::atomic<bool> announced_{false};
    std::vector<Entry> running_;
    std::vector<Timer*> due_;
    std::uint64_t starts_ = 0;
    int failStarts_ = 0;
};

}  // namespace tarnivel
