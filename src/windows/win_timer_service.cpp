// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/win_timer_service.h"

#include <mmsystem.h>

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace tarnivel {

WinTimerService::WinTimerService(HWND window, UINT message) : window_(window), message_(message) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
}

WinTimerService::~WinTimerService() {
    if (waiter_.joinable()) {
        SetEvent(quit_);
        waiter_.join();
    }
    if (raisedResolution_) timeEndPeriod(1);
    if (waitable_ != nullptr) CloseHandle(waitable_);
    if (quit_ != nullptr) CloseHandle(quit_);
}

std::int64_t WinTimerService::Now() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// The waitable timer and its waiting thread are made on the first start; without them
// no timer can be given.
bool WinTimerService::Prepare() {
    if (waitable_ != nullptr) return true;
    waitable_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    highResolution_ = waitable_ != nullptr;
    if (waitable_ == nullptr) waitable_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    if (waitable_ == nullptr) return false;
    quit_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (quit_ == nullptr) return false;
    waiter_ = std::thread([this] { Wait(); });
    return true;
}

void WinTimerService::Wait() {
    const HANDLE handles[] = {quit_, waitable_};
    while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        // One announcement at a time: a late program gets one message, not a queue.
        if (!announced_.exchange(true)) PostMessageW(window_, message_, 0, 0);
    }
}

bool WinTimerService::Arm(Timer& timer, int ms) {
    if (failStarts_ > 0) {
        --failStarts_;
        return false;
    }
    if (!Prepare()) return false;
    const std::int64_t period = Ticks(ms);
    const std::int64_t due = Now() + period;
    auto entry = std::find_if(running_.begin(), running_.end(), [&](const Entry& e) { return e.timer == &timer; });
    if (entry == running_.end()) {
        running_.push_back({&timer, period, due, starts_++});
    } else {
        *entry = {&timer, period, due, starts_++};
    }
    if (!highResolution_ && !raisedResolution_) raisedResolution_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    Arm();
    return true;
}

void WinTimerService::Disarm(Timer& timer) {
    std::erase_if(running_, [&](const Entry& e) { return e.timer == &timer; });
    if (running_.empty() && raisedResolution_) {
        timeEndPeriod(1);
        raisedResolution_ = false;
    }
    Arm();
}

void WinTimerService::Arm() {
    if (waitable_ == nullptr) return;
    if (running_.empty()) {
        CancelWaitableTimer(waitable_);
        return;
    }
    const auto next = std::min_element(running_.begin(), running_.end(),
                                       [](const Entry& a, const Entry& b) { return a.due < b.due; });
    const std::int64_t wait = std::max<std::int64_t>(0, next->due - Now());
    // Relative time in 100 ns units, negative; at least one unit, so that it is relative.
    LARGE_INTEGER when;
    when.QuadPart = -std::max<std::int64_t>(1, wait * 10'000'000 / frequency_);
    SetWaitableTimer(waitable_, &when, 0, nullptr, nullptr, FALSE);
}

void WinTimerService::RunDue() {
    announced_ = false;
    const std::int64_t now = Now();
    std::sort(running_.begin(), running_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    due_.clear();
    for (Entry& entry : running_) {
        if (entry.due > now) continue;
        entry.due += entry.period;
        if (entry.due <= now) entry.due = now + entry.period;
        due_.push_back(entry.timer);
    }
    Arm();
    // A handler may stop or restart any timer; a tick of a timer stopped meanwhile is
    // dropped by the timer itself.
    for (Timer* timer : due_) {
        if (OnDue) OnDue(*timer);
    }
}

}  // namespace tarnivel
