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

bool WebTimerService::Start(Timer& timer) {
    const int id = IdOf(timer);
    if (failStarts_ > 0) {
        --failStarts_;
        tarnivel_js_timer_stop(id);
        return false;
    }
    tarnivel_js_timer_start(id, timer.Interval());
    return true;
}

void WebTimerService::Stop(Timer& timer) { tarnivel_js_timer_stop(IdOf(timer)); }

}  // namespace tarnivel
