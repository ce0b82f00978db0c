// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene model's setter rules: what counts as a change, what runs a handler, and what
// the view is told.
#include <gtest/gtest.h>

#include "scene/one_based.h"
#include "scene/scene.h"
#include "scene/timer.h"
#include "scene/virtual_clock.h"

namespace tarnivel {
namespace {

// Checks the scene's elements, sliders and timers through their public setters, then the virtual
// clock that drives timers in tests. Each test builds its own Scene, service or clock, so no state
// passes between them. A setter is expected to compare first and act only on a difference; the
// element tests see this in the change records, the slider test in handler calls and the timer
// tests in calls to the service. The clock tests then work out by hand the exact times at which
// ticks must arrive.
TEST(SceneModel, HoldsEveryStoredElementInLayoutOrder) {
    Scene scene;
    const auto elements = scene.Elements();
    // ASSERT, not EXPECT, since front() and back() below need a list that is not empty.
    ASSERT_EQ(elements.size(), 71u);  // 61 pictures, 6 panels, 2 labels, 2 sliders
    EXPECT_EQ(elements.front()->Name(), "Panel6");
    EXPECT_EQ(elements.back()->Name(), "Image54");
    EXPECT_EQ(scene.Find("Image55")->Parent()->Name(), "Panel5");
    EXPECT_EQ(scene.Find("Panel6")->Parent(), nullptr);
    EXPECT_EQ(scene.Find("Image99"), nullptr);
    // The element exists but is a picture, so the typed lookup throws, whereas Find answers an
    // unknown name with null.
    EXPECT_THROW(scene.PanelNamed("Image1"), std::logic_error);
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) EXPECT_EQ(elements[i]->Index(), i);
}

TEST(SceneModel, SettingTheValueAnElementHasRecordsNothing) {
    Scene scene;
    Image& electron = scene.ImageNamed("Image12");
    Panel& button = scene.PanelNamed("Panel3");
    Label& label = scene.LabelNamed("Label1");
    // These are the values the elements start with; if the layout changes, they must change too.
    electron.SetLeft(538);
    electron.SetTop(182);
    electron.SetVisible(true);
    button.SetColor(TColor::clBtnFace);
    button.SetBevelOuter(Bevel::Raised);
    label.SetCaption("osvětlení: 0");
    EXPECT_FALSE(scene.HasChanges());
}

TEST(SceneModel, ChangesAreReportedOnceWithThePlaceLastDrawn) {
    Scene scene;
    Image& electron = scene.ImageNamed("Image12");
    Image& photon = scene.ImageNamed("Image1");
    // The picture moves three times with another element's change in between, yet gets one record,
    // placed by its first change. The stop at 540 is never reported: only 538,182 before and
    // 542,180 now.
    electron.SetLeft(540);
    photon.SetVisible(true);
    electron.SetTop(180);
    electron.SetLeft(542);

    auto changes = scene.TakeChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].element, &electron);
    EXPECT_EQ(changes[0].boundsBefore, (Rect{538, 182, 17, 17}));
    EXPECT_TRUE(changes[0].visibleBefore);
    EXPECT_EQ(electron.Bounds(), (Rect{542, 180, 17, 17}));
    EXPECT_EQ(changes[1].element, &photon);
    EXPECT_FALSE(changes[1].visibleBefore);

    // The next record starts from what the view was last told.
    electron.SetLeft(544);
    changes = scene.TakeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].boundsBefore, (Rect{542, 180, 17, 17}));
}

TEST(SceneModel, InSceneAddsTheParentPanels) {
    Scene scene;
    const Image& circuit = scene.ImageNamed("Image55");
    // Bounds count from the parent panel's corner; the expected rectangle counts from the scene's,
    // with the size unchanged.
    EXPECT_EQ(Scene::InScene(circuit, circuit.Bounds()), (Rect{552, 256, 185, 185}));
    const Panel& button = scene.PanelNamed("Panel3");
    EXPECT_EQ(Scene::InScene(button, button.Bounds()), (Rect{8, 376, 137, 25}));
}

TEST(SceneModel, ShowingNeedsEveryParentShown) {
    Scene scene;
    EXPECT_TRUE(scene.Find("Image55")->Showing());
    EXPECT_FALSE(scene.Find("Image48")->Showing());  // on the hidden battery-circuit panel
    EXPECT_FALSE(scene.Find("ScrollBar2")->Showing());
}

TEST(ScrollBarModel, ANewPositionRunsTheHandlerBeforeTheSetterReturns) {
    Scene scene;
    ScrollBar& slider = scene.ScrollBarNamed("ScrollBar1");
    std::vector<int> seen;
    // Reading the position inside the handler shows that the new value is stored before the
    // handler runs.
    slider.OnChange = [&] { seen.push_back(slider.Position()); };

    slider.SetPosition(0);  // the position it has: nothing
    slider.SetPosition(2);  // 0 -> 2 in one change: one call
    slider.SetPosition(2);
    slider.SetPosition(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    // Positions run from 0 to 2. A refused one throws and leaves the old position in place, as the
    // last check shows.
    EXPECT_THROW(slider.SetPosition(3), std::out_of_range);
    EXPECT_THROW(slider.SetPosition(-1), std::out_of_range);
    EXPECT_EQ(slider.Position(), 1);
}

class CountingService : public TimerService {
public:
    bool Start(Timer&) override {
        // Counted before the outcome is known, so a refused start counts as well.
        ++starts;
        return !fail;
    }
    void Stop(Timer&) override { ++stops; }
    int starts = 0;
    int stops = 0;
    bool fail = false;
};

TEST(TimerModel, SettingTheValueItHasDoesNothing) {
    CountingService service;
    Timer timer("Timer2", false, 100, service);
    timer.SetEnabled(false);
    timer.SetInterval(100);
    EXPECT_EQ(service.starts + service.stops, 0);

    timer.SetEnabled(true);
    timer.SetEnabled(true);
    EXPECT_EQ(service.starts, 1);
    timer.SetInterval(100);
    EXPECT_EQ(service.starts, 1);
    // Only starts are checked from here on, which leaves open whether a restart calls Stop first.
    timer.SetInterval(50);  // a new interval restarts the period
    EXPECT_EQ(service.starts, 2);
    timer.SetEnabled(false);
    timer.SetInterval(100);  // a stopped timer just keeps the new interval
    EXPECT_EQ(service.starts, 2);
    EXPECT_EQ(timer.Interval(), 100);
}

TEST(TimerModel, AFailedStartRaisesTheToolkitErrorAndLeavesTheTimerOff) {
    CountingService service;
    service.fail = true;
    Timer timer("Timer2", false, 100, service);
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try {
        timer.SetEnabled(true);
        FAIL() << "no error raised";
    } catch (const ToolkitError& e) {
        EXPECT_STREQ(e.what(), "Not enough timers available");
    }
    // If the timer still counted as enabled, the next SetEnabled(true) would be no change and
    // would not try again.
    EXPECT_FALSE(timer.Enabled());
    service.fail = false;
    timer.SetEnabled(true);  // a later attempt tries again
    EXPECT_TRUE(timer.Enabled());
}

TEST(TimerModel, ATickOfAStoppedTimerIsDropped) {
    ManualTimerService service;
    Timer timer("Timer1", false, 100, service);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    // Tick is called directly, so the timer itself must drop it; of the three calls only the
    // middle one finds it enabled.
    timer.Tick();
    timer.SetEnabled(true);
    timer.Tick();
    timer.SetEnabled(false);
    timer.Tick();
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualClock, TicksComeOneIntervalAfterEnablingAndANewIntervalRestartsThePeriod) {
    VirtualClock clock;
    Timer timer("Timer1", false, 100, clock);
    std::vector<std::int64_t> at;
    // Now() inside a handler must be the tick's due time, not the end of the Advance under way.
    timer.OnTimer = [&] { at.push_back(clock.Now()); };

    clock.Advance(30);
    timer.SetEnabled(true);  // due at 130, 230, ...
    clock.Advance(250);      // now 280
    EXPECT_EQ(at, (std::vector<std::int64_t>{130, 230}));
    timer.SetInterval(50);   // due at 330, 380
    // Ends at 380, exactly when the second tick is due, so a tick due at the end still counts.
    clock.Advance(100);
    EXPECT_EQ(at, (std::vector<std::int64_t>{130, 230, 330, 380}));
    timer.SetEnabled(false);
    clock.Advance(1000);
    EXPECT_EQ(at.size(), 4u);
    // 30 + 250 + 100 + 1000: time passes even when no timer runs.
    EXPECT_EQ(clock.Now(), 1380);
}

TEST(VirtualClock, DeliversTicksInTimeOrderAndHonoursAHandlerThatStopsATimer) {
    VirtualClock clock;
    Timer slow("slow", false, 100, clock);
    Timer fast("fast", false, 30, clock);
    std::string order;
    slow.OnTimer = [&] { order += 'S'; };
    fast.OnTimer = [&] {
        order += 'F';
        // Stops the other timer in the middle of an Advance. Its tick at 200 must then not come,
        // or the order would end in another S.
        if (clock.Now() >= 120) slow.SetEnabled(false);
    };
    slow.SetEnabled(true);
    fast.SetEnabled(true);
    clock.Advance(200);  // F30 F60 F90 S100 F120(stops slow) F150 F180
    EXPECT_EQ(order, "FFFSFFF");
}

TEST(VirtualClock, TickNextMovesTimeToTheNextDueTick) {
    VirtualClock clock;
    Timer timer("Timer2", false, 100, clock);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    EXPECT_FALSE(clock.TickNext(timer));
    timer.SetEnabled(true);
    // The tick stays due at 100, so the first TickNext moves time by 60 and the second by a full
    // 100.
    clock.Advance(40);
    EXPECT_TRUE(clock.TickNext(timer));
    EXPECT_EQ(clock.Now(), 100);
    EXPECT_TRUE(clock.TickNext(timer));
    EXPECT_EQ(clock.Now(), 200);
    EXPECT_EQ(ticks, 2);
}

TEST(VirtualClock, InjectedFailuresFailTheNextStarts) {
    VirtualClock clock;
    Timer timer("Timer2", false, 100, clock);
    // One failure is used up by the first start, so the second succeeds.
    clock.FailNextStarts(1);
    EXPECT_THROW(timer.SetEnabled(true), ToolkitError);
    EXPECT_FALSE(clock.Running(timer));
    timer.SetEnabled(true);
    EXPECT_TRUE(clock.Running(timer));
}

// Where assertions are on (the sanitizer build of the deep checks), an index outside the
// carrier table stops the program at once instead of touching memory beside it.
#ifndef NDEBUG
TEST(OneBasedDeathTest, AnIndexOutsideStopsTheProgram) {
    OneBased<int, 32> table;
    // The highest valid index, since the table counts from 1 to 32.
    table[32] = 1;
    // The text is a pattern that the dying process's error output must match, so the failed check
    // has to mention First here and Last below.
    EXPECT_DEATH(table[0] = 1, "First");
    EXPECT_DEATH(table[33] = 1, "Last");
}
#endif

}  // namespace
}  // namespace tarnivel
