// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/virtual_clock.h"

#include <algorithm>

namespace tarnivel {

// Simulates timers on a millisecond counter. Start files an entry with a due time and a serial
// number; Advance and TickNext keep asking NextDue for the earliest entry and fire it, which sets
// the clock to its due time. They search again after each tick, because a handler may change the
// list.
VirtualClock::Entry* VirtualClock::Find(const Timer& timer) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Entry& e) { return e.timer == &timer; });
    return it == running_.end() ? nullptr : &*it;
}

bool VirtualClock::Running(const Timer& timer) const {
    return std::any_of(running_.begin(), running_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

bool VirtualClock::Start(Timer& timer) {
    if (failStarts_ > 0) {
        --failStarts_;
        // A failed restart also drops the timer's old entry, so the earlier period does not go on
        // ticking.
        Stop(timer);
        return false;
    }
    const std::int64_t due = now_ + timer.Interval();
    if (Entry* e = Find(timer)) {
        e->due = due;
        e->order = starts_++;
    } else {
        running_.push_back({&timer, due, starts_++});
    }
    return true;
}

void VirtualClock::Stop(Timer& timer) {
    std::erase_if(running_, [&](const Entry& e) { return e.timer == &timer; });
}

VirtualClock::Entry* VirtualClock::NextDue(std::int64_t until) {
    Entry* next = nullptr;
    for (Entry& e : running_) {
        if (e.due > until) continue;
        if (next == nullptr || e.due < next->due || (e.due == next->due && e.order < next->order)) next = &e;
    }
    return next;
}

void VirtualClock::Fire(Entry& entry) {
    now_ = entry.due;
    // Set before the tick, so that a Start or Stop in the handler has the last word. An entry due
    // at 100 with interval 50 is next due at 150.
    entry.due += entry.timer->Interval();
    // The handler may start or stop timers, which can move `entry`: use the timer only.
    entry.timer->Tick();
}

void VirtualClock::Advance(std::int64_t ms) {
    const std::int64_t until = now_ + std::max<std::int64_t>(ms, 0);
    while (Entry* e = NextDue(until)) Fire(*e);
    // Skipped when a handler throws: the clock then stays at that tick's due time.
    now_ = until;
}

bool VirtualClock::TickNext(Timer& timer) {
    Entry* e = Find(timer);
    if (e == nullptr) return false;
    // Any other timer due before it ticks first, as it would in real time.
    const std::int64_t due = e->due;
    while (Entry* next = NextDue(due)) {
        if (next->timer == &timer) {
            Fire(*next);
            return true;
        }
        Fire(*next);
    }
    // Reached when another timer's handler stopped this one or moved its due time later.
    return true;
}

}  // namespace tarnivel
