// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's time on a fake platform whose clock moves only when told: pause, resume,
// one step and slow motion, alone and under the model's own handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_runner.h"
#include "model/form.h"
#include "scene/paced_timers.h"
#include "support/program.h"

namespace tarnivel {
namespace {

// A platform on virtual time: an armed timer comes due every `ms` from the moment it was
// armed, and its ticks go straight to the timer.
class FakePlatform final : public PacedTimerService {
public:
    std::int64_t now = 0;
    int wakeups = 0;    // periods armed on the platform
    bool refuse = false;

    void Advance(std::int64_t until) {
        for (;;) {
            Armed* next = nullptr;
            for (Armed& a : armed_) {
                if (a.due <= until && (next == nullptr || a.due < next->due)) next = &a;
            }
            if (next == nullptr) break;
            now = next->due;
            next->due += next->ms;
            next->timer->Tick();
        }
        now = until;
    }
    // The wait the platform has for a timer, 0 when it has none.
    int ArmedWait(const Timer& timer) const {
        for (const Armed& a : armed_) {
            if (a.timer == &timer) return a.ms;
        }
        return 0;
    }

protected:
    bool Arm(Timer& timer, int ms) override {
        if (refuse) return false;
        Disarm(timer);
        armed_.push_back({&timer, ms, now + ms});
        ++wakeups;
        return true;
    }
    void Disarm(Timer& timer) override { std::erase_if(armed_, [&](const Armed& a) { return a.timer == &timer; }); }

private:
    struct Armed {
        Timer* timer;
        int ms;
        std::int64_t due;
    };
    std::vector<Armed> armed_;
};

struct PacedTimers : ::testing::Test {
    FakePlatform platform;
    Timer timer{"Timer2", false, 100, platform};
    std::vector<std::int64_t> ticks;

    PacedTimers() {
        timer.OnTimer = [this] { ticks.push_back(platform.now); };
    }
    using Ticks = std::vector<std::int64_t>;
};

TEST_F(PacedTimers, PausedNothingTicksAndTheResumeBeginsAFullPeriod) {
    timer.SetEnabled(true);
    platform.Advance(250);
    platform.Pause();
    platform.Advance(1000);   // ten periods paused
    EXPECT_EQ(ticks, (Ticks{100, 200}));
    EXPECT_EQ(platform.ArmedWait(timer), 0);
    platform.Resume();
    platform.Advance(1250);
    EXPECT_EQ(ticks, (Ticks{100, 200, 1100, 1200}));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100);
}

TEST_F(PacedTimers, PauseAndResumeTwiceOrOutOfTurnChangeNothing) {
    platform.Resume();
    timer.SetEnabled(true);
    platform.Pause();
    platform.Pause();
    const int wakeups = platform.wakeups;
    platform.Advance(500);
    platform.Resume();
    platform.Resume();
    EXPECT_EQ(platform.wakeups, wakeups + 1);
    platform.Advance(650);
    EXPECT_EQ(ticks, (Ticks{600}));
}

// A handler that runs while paused (a slider moved, a button clicked) may start, restart
// or stop a timer: the start is held until the resume, the stop is honoured.
TEST_F(PacedTimers, ATimerStartedWhilePausedIsHeldUntilTheResume) {
    platform.Pause();
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(platform.Running(), &timer);
    EXPECT_EQ(platform.wakeups, 0);
    platform.Advance(400);
    EXPECT_TRUE(ticks.empty());
    timer.SetInterval(50);
    platform.Resume();
    platform.Advance(520);
    EXPECT_EQ(ticks, (Ticks{450, 500}));

    platform.Pause();
    timer.SetEnabled(false);
    platform.Resume();
    platform.Advance(2000);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(platform.Running(), nullptr);
}

TEST_F(PacedTimers, AStepPausesAndNamesTheRunningTimerOnly) {
    EXPECT_EQ(platform.Step(), nullptr);   // nothing runs: not even a pause
    EXPECT_FALSE(platform.Paused());

    timer.SetEnabled(true);
    platform.Advance(130);
    Timer* stepped = platform.Step();
    EXPECT_EQ(stepped, &timer);
    EXPECT_TRUE(platform.Paused());
    stepped->Tick();
    EXPECT_EQ(platform.Step(), &timer);   // paused: a step is a tick, nothing more
    platform.Advance(1000);
    EXPECT_EQ(ticks, (Ticks{100, 130}));

    platform.Resume();
    platform.Advance(1150);
    EXPECT_EQ(ticks, (Ticks{100, 130, 1100}));
}

TEST_F(PacedTimers, SlowSpeedsDoubleAndQuadrupleTheWaitAndNothingElse) {
    struct Case {
        int slowdown;
        Ticks expected;
    };
    for (const Case& c : {Case{1, {100, 200, 300, 400}}, Case{2, {200, 400}}, Case{4, {400}}}) {
        SCOPED_TRACE(c.slowdown);
        FakePlatform platform;
        Timer timer("Timer1", false, 100, platform);
        Ticks ticks;
        timer.OnTimer = [&] { ticks.push_back(platform.now); };
        EXPECT_TRUE(platform.SetSlowdown(c.slowdown));
        timer.SetEnabled(true);
        platform.Advance(450);
        EXPECT_EQ(ticks, c.expected);
        EXPECT_EQ(timer.Interval(), 100);
    }
}

// A change of speed begins the running timer's period afresh at its new length; a new
// interval set by a handler is slowed as well; a refused factor changes nothing.
TEST_F(PacedTimers, ASpeedChangeBeginsThePeriodAfresh) {
    timer.SetEnabled(true);
    platform.Advance(150);
    EXPECT_TRUE(platform.SetSlowdown(4));
    platform.Advance(1000);
    EXPECT_EQ(ticks, (Ticks{100, 550, 950}));
    timer.SetInterval(50);   // at 1000: waits 200
    EXPECT_EQ(platform.ArmedWait(timer), 200);
    for (int refused : {0, 3, 8, -1}) EXPECT_FALSE(platform.SetSlowdown(refused));
    EXPECT_EQ(platform.Slowdown(), 4);
    EXPECT_TRUE(platform.SetSlowdown(1));
    platform.Advance(1120);
    EXPECT_EQ(ticks, (Ticks{100, 550, 950, 1050, 1100}));

    platform.Pause();
    EXPECT_TRUE(platform.SetSlowdown(2));   // paused: the new speed waits for the resume
    EXPECT_EQ(platform.ArmedWait(timer), 0);
    platform.Resume();
    EXPECT_EQ(platform.ArmedWait(timer), 100);
}

TEST_F(PacedTimers, ARefusedStartIsAToolkitErrorAndLeavesNothingRunning) {
    platform.refuse = true;
    EXPECT_THROW(timer.SetEnabled(true), ToolkitError);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(platform.Running(), nullptr);
    platform.refuse = false;
    timer.SetEnabled(true);
    EXPECT_EQ(platform.Running(), &timer);
}

std::string State(const TForm1& form) {
    std::ostringstream out;
    PrintState(form, out);
    return out.str();
}

// The model under the teacher's controls: a slider moved while paused runs its handler
// (the picture changes at once) and starts nothing until the resume; a step from there is
// the driver's `tick`, state for state.
TEST(PacedModel, ASliderWhilePausedRunsItsHandlerAndAStepIsOneTick) {
    FakePlatform platform;
    TForm1 form(platform);
    form.FormCreate();
    testing::Program reference;

    platform.Pause();
    form.ScrollBar1.SetPosition(1);
    reference.form.ScrollBar1.SetPosition(1);
    EXPECT_EQ(form.Label1.Caption(), "osvětlení: 1");
    EXPECT_TRUE(form.Timer2.Enabled());
    platform.Advance(5000);
    EXPECT_EQ(State(form), State(reference.form));

    for (int step = 1; step <= 3; ++step) {
        Timer* timer = platform.Step();
        ASSERT_EQ(timer, &form.Timer2);
        timer->Tick();
        reference.Tick(1);
        EXPECT_EQ(State(form), State(reference.form)) << "step " << step;
    }

    platform.Resume();
    platform.Advance(5000 + 250);
    reference.Tick(2);
    EXPECT_EQ(State(form), State(reference.form));
}

}  // namespace
}  // namespace tarnivel
