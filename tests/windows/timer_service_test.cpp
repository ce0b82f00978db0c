// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The waitable-timer service on the real clock, under Wine: the first tick comes one
// interval after a start, a new interval starts the period afresh, and a timer that fell
// far behind gives one tick, not a pile. (How precisely the ticks keep time is measured
// by bench/windows/tick_precision.cpp.)
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "windows/win_timer_service.h"

namespace tarnivel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr UINT kTick = WM_APP + 7;

class TimerServiceTest : public testing::Test {
protected:
    TimerServiceTest()
        : window(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
          service(window, kTick),
          timer("Timer1", false, 50, service) {
        timer.OnTimer = [this] { ticks.push_back(Clock::now()); };
        service.OnDue = [](Timer& t) { t.Tick(); };
    }
    ~TimerServiceTest() override { DestroyWindow(window); }

    // Runs the message loop until `count` ticks have come or `limit` has passed.
    void Pump(std::size_t count, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (ticks.size() < count && Clock::now() < end) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == kTick) service.RunDue();
            }
        }
    }
    double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    HWND window;
    WinTimerService service;
    Timer timer;
    std::vector<Clock::time_point> ticks;
};

TEST_F(TimerServiceTest, TheFirstTickComesOneIntervalAfterTheStart) {
    const auto start = Clock::now();
    timer.SetEnabled(true);
    Pump(1, std::chrono::seconds(2));
    ASSERT_EQ(ticks.size(), 1u);
    // Never before one interval; on a busy machine somewhat after it.
    EXPECT_GE(Ms(ticks.front() - start), 49.0);
    EXPECT_LT(Ms(ticks.front() - start), 150.0);
}

TEST_F(TimerServiceTest, ANewIntervalStartsThePeriodAfresh) {
    timer.SetEnabled(true);
    Pump(1, std::chrono::seconds(2));
    const auto restart = Clock::now();
    timer.SetInterval(200);
    Pump(2, std::chrono::seconds(2));
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_GE(Ms(ticks[1] - restart), 199.0);
    EXPECT_LT(Ms(ticks[1] - restart), 300.0);
}

TEST_F(TimerServiceTest, ALateTimerGivesOneTickAndGoesOnFromThen) {
    timer.SetEnabled(true);
    Sleep(600);  // twelve periods pass with no message loop
    Pump(1, std::chrono::seconds(1));
    const auto late = Clock::now();
    Pump(100, std::chrono::milliseconds(30));
    EXPECT_EQ(ticks.size(), 1u);
    Pump(2, std::chrono::seconds(1));
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_GE(Ms(ticks[1] - late), 45.0);
    EXPECT_LT(Ms(ticks[1] - late), 150.0);
}

TEST_F(TimerServiceTest, AStartTheSystemRefusesIsAToolkitError) {
    service.FailNextStarts(1);
    EXPECT_THROW(timer.SetEnabled(true), ToolkitError);
    EXPECT_FALSE(timer.Enabled());
    timer.SetEnabled(true);
    Pump(1, std::chrono::seconds(1));
    EXPECT_EQ(ticks.size(), 1u);
}

}  // namespace
}  // namespace tarnivel
