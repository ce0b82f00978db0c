// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/timer.h"

namespace tarnivel {

// Keeps a timer's enabled flag and interval in step with the service that does the ticking. The
// setters act only on a real change, and the destructor stops an enabled timer, so that a service
// holding its address does not keep it.
Timer::Timer(std::string name, bool enabled, int interval, TimerService& service)
    : name_(std::move(name)), enabled_(false), interval_(interval), service_(service) {
    // enabled_ starts as false so that SetEnabled sees a change here and reaches the service.
    if (enabled) SetEnabled(true);
}

Timer::~Timer() {
    if (enabled_) service_.Stop(*this);
}

void Timer::Start() {
    if (interval_ <= 0) return;  // a timer without a period never ticks
    if (!service_.Start(*this)) {
        enabled_ = false;
        throw ToolkitError(kNoTimersMessage);
    }
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        Start();
    } else {
        service_.Stop(*this);
    }
}

void Timer::SetInterval(int interval) {
    if (interval == interval_) return;
    interval_ = interval;
    if (enabled_) {
        // Stop comes first because Start returns early for an interval of zero or less, which
        // would leave the old period running.
        service_.Stop(*this);
        Start();
    }
}

void Timer::Tick() {
    if (enabled_ && OnTimer) OnTimer();
}

}  // namespace tarnivel
