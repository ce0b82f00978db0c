// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/paced_timers.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tarnivel {

int PacedTimerService::Wait(const Timer& timer) const {
    const std::int64_t wait = static_cast<std::int64_t>(timer.Interval()) * slowdown_;
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, INT_MAX));
}

bool PacedTimerService::IsRunning(const Timer& timer) const {
    return std::find(running_.begin(), running_.end(), &timer) != running_.end();
}

bool PacedTimerService::Start(Timer& timer) {
    if (!paused_ && !Arm(timer, Wait(timer))) {
        std::erase(running_, &timer);
        return false;
    }
    if (!IsRunning(timer)) running_.push_back(&timer);
    return true;
}

void PacedTimerService::Stop(Timer& timer) {
    if (!paused_) Disarm(timer);
    std::erase(running_, &timer);
}

void PacedTimerService::Pause() {
    if (paused_) return;
    paused_ = true;
    for (Timer* timer : running_) Disarm(*timer);
}

// A platform that refused a timer here would leave it quiet until its next start; neither
// Qt nor the browser refuses one in practice, and there is no handler to end.
void PacedTimerService::Resume() {
    if (!paused_) return;
    paused_ = false;
    for (Timer* timer : running_) Arm(*timer, Wait(*timer));
}

Timer* PacedTimerService::Step() {
    Timer* timer = Running();
    if (timer != nullptr) Pause();
    return timer;
}

bool PacedTimerService::SetSlowdown(int factor) {
    if (std::find(std::begin(kSlowdowns), std::end(kSlowdowns), factor) == std::end(kSlowdowns)) return false;
    if (factor == slowdown_) return true;
    slowdown_ = factor;
    if (!paused_) {
        for (Timer* timer : running_) Arm(*timer, Wait(*timer));
    }
    return true;
}

}  // namespace tarnivel
