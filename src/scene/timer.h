// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Timers as plain objects. A timer only keeps Enabled and Interval; the ticking itself is
// the work of a TimerService that the front end provides: real QTimers in the window, a
// virtual clock in the driver and the tests.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "scene/layout.h"

namespace tarnivel {

class Timer;

// An error of the toolkit raised inside a handler. It ends the handler; whoever
// dispatched the event shows it and the program goes on.
class ToolkitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kNoTimersMessage = "Not enough timers available";

class TimerService {
public:
    virtual ~TimerService() = default;
    // Starts (or restarts) the period of the timer: its next tick comes one full
    // Interval from now. Returns false when the system has no timer to give.
    virtual bool Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
};

// Always succeeds and never ticks: for models that are driven by hand.
class ManualTimerService final : public TimerService {
public:
    bool Start(Timer&) override { return true; }
    void Stop(Timer&) override {}
};

class Timer {
public:
    Timer(std::string name, bool enabled, int interval, TimerService& service);
    Timer(const TimerRow& stored, TimerService& service)
        : Timer(std::string(stored.name), stored.enabled, stored.interval, service) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    int Interval() const { return interval_; }

    // Setting the value a timer already has does nothing. Starting a timer that the
    // service cannot give throws ToolkitError; the timer then stays disabled, so that a
    // later attempt tries again.
    void SetEnabled(bool enabled);
    // A new interval restarts the period of a running timer from this moment.
    void SetInterval(int interval);

    std::function<void()> OnTimer;

    // Called by the service when a period comes due. A tick of a timer that has been
    // stopped meanwhile is dropped, so a handler never runs for a stopped timer.
    void Tick();

private:
    void Start();

    std::string name_;
    bool enabled_;
    int interval_;
    TimerService& service_;
};

}  // namespace tarnivel
