// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_timer_service.h"

#include <emscripten.h>

#include <algorithm>

// The page's scheduler, handed to the module as Module.timers.
EM_JS(void, tarnivel_js_timer_start, (int id, int interval), { Module["timers"].start(id, interval); });
EM_JS(void, tarnivel_js_timer_stop, (int id), { Module["timers"].stop(id); });

namespace tarnivel {

int WebTimerService::IdOf(Timer& timer) {
    const auto it = std::find(timers_.begin(), timers_.end(), &timer);
    if (it != timers_.end()) return static_cast<int>(it - timers_.begin()) + 1;
    timers_.push_back(&timer);
    return static_cast<int>(timers_.size());
}

Timer* WebTimerService::ById(int id) const {
    if (id < 1 || id > static_cast<int>(timers_.size())) return nullptr;
    return timers_[id - 1];
}

// An injected failure refuses a held start (while paused) as well as a live one.
bool WebTimerService::Start(Timer& timer) {
    if (failStarts_ > 0) {
        --failStarts_;
        Stop(timer);
        return false;
    }
    return PacedTimerService::Start(timer);
}

bool WebTimerService::Arm(Timer& timer, int ms) {
    tarnivel_js_timer_start(IdOf(timer), ms);
    return true;
}

void WebTimerService::Disarm(Timer& timer) { tarnivel_js_timer_stop(IdOf(timer)); }

}  // namespace tarnivel
