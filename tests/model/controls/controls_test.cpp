// The effect buttons and the two sliders: what each change shows, hides, starts and
// stops, and the switch scenarios between the two effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

// Names come out in the order of the list below, not of the scene. Comparing the result with a
// one-name vector checks two things at once: that diagram is shown and the other four are hidden.
std::vector<std::string> ShownDiagrams(const TForm1& f) {
    std::vector<std::string> shown;
    for (const Image* d : {&f.Image2, &f.Image11, &f.Image15, &f.Image30, &f.Image31}) {
        if (d->Visible()) shown.push_back(d->Name());
    }
    return shown;
}

// True when every image has the visibility asked for, so passing false means that all are hidden.
// To check that, expect true for AllShown(list, false). Expecting false for AllShown(list, true)
// would already hold with one image hidden.
bool AllShown(std::initializer_list<const Image*> images, bool shown) {
    for (const Image* i : images) {
        if (i->Visible() != shown) return false;
    }
    return true;
}

TEST(EffectButtons, ClickingTheSelectedEffectChangesNothing) {
    Program p;
    // Building the program leaves changes of its own in the scene. Taking them first means that
    // HasChanges below answers for the click alone.
    p.form.scene.TakeChanges();
    p.form.Panel2.Click();
    EXPECT_FALSE(p.form.scene.HasChanges());
    p.form.Panel3.Click();
    // The first click on Panel3 is a real switch and changes the scene. Its changes are dropped
    // here so that the second click, on the effect now selected, is measured from nothing.
    p.form.scene.TakeChanges();
    p.form.Panel3.Click();
    EXPECT_FALSE(p.form.scene.HasChanges());
}

TEST(EffectButtons, SwitchingToElectroluminescenceAtIlluminationTwo) {
    Program p;
    auto& f = p.form;
    // Level 2 is reached through 1 because the timer starts at level 1. Set straight to 2, the
    // slider would leave Timer2 off and the ticks below would have nothing to run.
    f.ScrollBar1.SetPosition(1);
    f.ScrollBar1.SetPosition(2);
    p.Tick(300);
    std::vector<int> voltageChanges;
    // The recorder takes the place of the form's own handler. An empty list after the click shows
    // that setting a slider to the position it already has raises no change.
    f.ScrollBar2.OnChange = [&] { voltageChanges.push_back(f.ScrollBar2.Position()); };

    f.Panel3.Click();

    EXPECT_TRUE(voltageChanges.empty()) << "the voltage slider was at 0 already";
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 0");
    // The stored caption has one space after the colon, while the one the handler writes for 0 V
    // has two. The exact text therefore tells which of them is on show.
    EXPECT_EQ(f.Label2.Caption(), "napětí: 0V");  // the stored caption: its handler never ran
    EXPECT_EQ(f.ScrollBar1.Position(), 0);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image2"});
    EXPECT_EQ(f.Panel2.Color(), TColor::clBtnFace);
    EXPECT_EQ(f.Panel2.BevelOuter(), Bevel::Raised);
    EXPECT_EQ(f.Panel3.Color(), TColor::clSilver);
    EXPECT_EQ(f.Panel3.BevelOuter(), Bevel::Lowered);
    EXPECT_TRUE(f.Panel4.Visible());
    EXPECT_FALSE(f.Panel5.Visible());
    EXPECT_TRUE(f.Label2.Visible() && f.ScrollBar2.Visible());
    EXPECT_FALSE(f.Label1.Visible() || f.ScrollBar1.Visible());
    EXPECT_TRUE(AllShown({&f.Image5, &f.Image6, &f.Image1, &f.Image3, &f.Image4, &f.Image10}, false));
    EXPECT_TRUE(AllShown({&f.Image56, &f.Image57, &f.Image58, &f.Image59, &f.Image60, &f.Image61}, false));
    EXPECT_EQ(f.Phase, 0);
    // Carriers 1 to 8 and 17 to 24 are the first sets. The switch has to undo both effects of the
    // ticks, the moved Lefts and the visibility, or the new effect would begin from a scattered
    // scene.
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(f.Carrier[i]->Left(), f.HomeLeft[i]) << i;
        EXPECT_EQ(f.Carrier[i]->Visible(), i <= 8 || (i >= 17 && i <= 24)) << i;
    }
}

TEST(EffectButtons, SwitchingBackFromOnePointNineVolts) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    f.ScrollBar2.SetPosition(2);
    p.Tick(40);
    f.Panel2.Click();

    EXPECT_FALSE(f.Timer1.Enabled());
    // Two spaces after the colon: here the slider did go from 2 to 0, so its handler ran and wrote
    // the caption.
    EXPECT_EQ(f.Label2.Caption(), "napětí:  0V");
    for (const Image* photon : {&f.Image16, &f.Image17, &f.Image28, &f.Image29}) {
        EXPECT_FALSE(photon->Visible());
        EXPECT_EQ(photon->Bounds(), (Rect{250, 360, 17, 17}));
    }
    // The incoming photons are at their start places but stay hidden.
    EXPECT_EQ(f.Image1.Bounds(), (Rect{360, 280, 17, 17}));
    EXPECT_EQ(f.Image3.Bounds(), (Rect{328, 312, 17, 17}));
    EXPECT_EQ(f.Image4.Bounds(), (Rect{400, 240, 17, 17}));
    EXPECT_EQ(f.Image10.Bounds(), (Rect{288, 352, 17, 17}));
    EXPECT_TRUE(AllShown({&f.Image1, &f.Image3, &f.Image4, &f.Image10}, false));
    EXPECT_EQ(f.Panel2.Color(), TColor::clSilver);
    EXPECT_TRUE(f.Panel5.Visible() && !f.Panel4.Visible());
    EXPECT_EQ(f.Phase, 0);

    p.form.ScrollBar1.SetPosition(1);
    // One tick from phase 0. Without the reset in the switch, the phase would go on from the 40
    // ticks run under voltage.
    p.Tick();
    EXPECT_EQ(f.Phase, 1) << "the first tick after a switch is phase 1";
    // Image1 started at 360, 280, so one tick takes it 4 px right and 4 px up.
    EXPECT_EQ(f.Image1.Bounds(), (Rect{364, 276, 17, 17}));
}

TEST(EffectButtons, TheSliderSetToZeroFirstRunsItsHandlerFirst) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    std::string order;
    // From here on the sliders only log their number and the form's own handlers no longer run, so
    // the log holds nothing but the order in which the click sets the sliders to 0.
    f.ScrollBar1.OnChange = [&] { order += '1'; };
    f.ScrollBar2.OnChange = [&] { order += '2'; };
    // Both sliders away from 0 cannot happen through the handlers; the model allows it.
    f.ScrollBar1.SetPosition(2);
    // Drops the '1' logged by the move to 2 just above, which is not part of the click.
    order.clear();
    f.Panel2.Click();
    EXPECT_EQ(order, "12");
}

TEST(IlluminationSlider, EachLevelShowsItsDiagramPhotonsAndDashes) {
    Program p;
    auto& f = p.form;
    // The array behind a named initializer_list lives as long as the list itself, so the list can
    // be used to the end of the test.
    const std::initializer_list<const Image*> signsAndDashes = {&f.Image5,  &f.Image6,  &f.Image56, &f.Image57,
                                                                &f.Image58, &f.Image59, &f.Image60, &f.Image61};
    f.ScrollBar1.SetPosition(1);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image30"});
    EXPECT_TRUE(f.Image1.Visible() && f.Image10.Visible() && !f.Image3.Visible() && !f.Image4.Visible());
    EXPECT_TRUE(AllShown(signsAndDashes, true));
    EXPECT_TRUE(f.Timer2.Enabled());
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 1");
    // Image12 is carrier 3, at its home Left of 538. That is right of the slopes, so its Top is
    // the flat level of the diagram: 182 at equilibrium, 179 here and 176 at level 2.
    EXPECT_EQ(f.Image12.Top(), 179);

    f.ScrollBar1.SetPosition(2);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image31"});
    EXPECT_TRUE(AllShown({&f.Image1, &f.Image3, &f.Image4, &f.Image10}, true));
    EXPECT_TRUE(f.Timer2.Enabled());
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 2");
    EXPECT_EQ(f.Image12.Top(), 176);

    p.Tick(10);
    f.ScrollBar1.SetPosition(0);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image2"});
    EXPECT_TRUE(AllShown(signsAndDashes, false));
    EXPECT_TRUE(AllShown({&f.Image1, &f.Image3, &f.Image4, &f.Image10}, false));
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 0");
    // Carrier 3 left home at 538 and went 20 px in the ten ticks. Level 0 stops the timer but
    // sends nothing home, whereas an effect button puts the carriers back.
    EXPECT_EQ(f.Image12.Left(), 558) << "carriers stop where they are";
}

// Set from code straight to 2 (never a user's move: see LevelMoves below).
TEST(IlluminationSlider, SetFromZeroToTwoShowsTheDiagramButNothingMoves) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(2);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image31"});
    EXPECT_TRUE(AllShown({&f.Image1, &f.Image3, &f.Image4, &f.Image10}, true));
    // The timer, the signs and the dashes are switched on by level 1, while the diagram, the
    // photons and the caption belong to level 2 itself. Coming down to 1 afterwards starts the
    // timer just as coming up does.
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_TRUE(AllShown({&f.Image5, &f.Image6, &f.Image56, &f.Image61}, false));
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 2");
    f.ScrollBar1.SetPosition(1);
    EXPECT_TRUE(f.Timer2.Enabled());
}

TEST(VoltageSlider, EachVoltageSetsTextDiagramAndTimer) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    EXPECT_EQ(f.Label2.Caption(), "napětí: 1,7V");
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image11"});
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 100);
    EXPECT_TRUE(AllShown({&f.Image5, &f.Image6, &f.Image49, &f.Image50, &f.Image51, &f.Image52, &f.Image53,
                          &f.Image54},
                         true));

    // Stops 30 ms into the 100 ms period, so that a restarted period can be told from one that
    // runs on.
    p.clock.Advance(30);
    f.ScrollBar2.SetPosition(2);  // a new interval restarts the period
    EXPECT_EQ(f.Label2.Caption(), "napětí: 1,9V");
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image15"});
    EXPECT_EQ(f.Timer1.Interval(), 50);
    const auto before = f.Phase;
    // Had the new 50 ms been counted from the old start, the tick would fall 20 ms after the
    // change, within these 49. A full new period puts it at exactly 50, one millisecond further
    // on.
    p.clock.Advance(49);
    EXPECT_EQ(f.Phase, before);
    p.clock.Advance(1);
    EXPECT_EQ(f.Phase, before + 1);

    f.ScrollBar2.SetPosition(0);
    EXPECT_EQ(f.Label2.Caption(), "napětí:  0V");
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image2"});
}

TEST(VoltageSlider, SetFromZeroToTwoSetsTheIntervalButStartsNothing) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(2);
    EXPECT_FALSE(f.Timer1.Enabled());
    // Level 2 sets the interval even though the timer is off. Level 1 then sets it back to 100 as
    // it starts the timer.
    EXPECT_EQ(f.Timer1.Interval(), 50);
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image15"});
    EXPECT_TRUE(AllShown({&f.Image5, &f.Image6, &f.Image49, &f.Image16}, false));
    EXPECT_EQ(f.Image14.Top(), 157);  // 447 lies beyond the slope
    f.ScrollBar2.SetPosition(1);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 100);
}

TEST(SliderHandlers, AFailingTimerEndsTheHandlerWhereItStands) {
    Program p;
    auto& f = p.form;
    p.clock.FailNextStarts(1);
    EXPECT_THROW(f.ScrollBar1.SetPosition(1), ToolkitError);
    // What came before the start is kept; what came after did not happen.
    EXPECT_EQ(f.ScrollBar1.Position(), 1);
    // These checks pin the order of steps in the handler: diagram and photons come before the
    // timer start, signs and caption after it. Moving a step across the start changes what a
    // failed start leaves behind.
    EXPECT_TRUE(f.Image30.Visible() && f.Image1.Visible() && f.Image10.Visible());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_FALSE(f.Image5.Visible());
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 0");
    // Moving on works again.
    f.ScrollBar1.SetPosition(0);
    // Going by way of 0 is needed: the slider already stands at 1, and setting 1 again would raise
    // no change. The single failure is used up, so this start succeeds.
    f.ScrollBar1.SetPosition(1);
    EXPECT_TRUE(f.Timer2.Enabled());
}

// Everything a slider move can change that shows: each element's place, visibility,
// caption and position, the timers and the phase. A stopped timer's interval does not
// show (its next start sets it afresh): 2 -> 0 at 1.9 V leaves Timer1 at 50 ms, single
// steps leave it at 100.
std::string Snapshot(const TForm1& f) {
    std::string out;
    for (const Element* e : f.scene.Elements()) {
        out += e->Name() + ' ' + std::to_string(e->Left()) + ' ' + std::to_string(e->Top()) +
               (e->Visible() ? " shown" : " hidden");
        // The casts here and below rely on Kind() having been checked first, since static_cast
        // does no check of its own.
        if (e->Kind() == ElementKind::Label) out += ' ' + static_cast<const Label&>(*e).Caption();
        if (e->Kind() == ElementKind::Slider) out += ' ' + std::to_string(static_cast<const ScrollBar&>(*e).Position());
        out += '\n';
    }
    for (const Timer* t : {&f.Timer1, &f.Timer2}) {
        out += t->Name() + (t->Enabled() ? " on " + std::to_string(t->Interval()) : std::string(" off")) + '\n';
    }
    return out + "Phase " + std::to_string(f.Phase) + '\n';
}

// A user's move that skips a level ends in the scene that single steps reach, and keeps
// ticking as they do; only 0 -> 2 passes through 1 (2 -> 0 never needed to).
TEST(LevelMoves, AJumpIsTheSceneOfSingleSteps) {
    struct Case {
        bool voltage;
        int from, to;
        std::vector<int> reached;  // the position at each run of the change handler
    };
    const Case cases[] = {
        {false, 0, 2, {1, 2}}, {false, 2, 0, {0}}, {false, 1, 2, {2}}, {false, 2, 1, {1}},
        {true, 0, 2, {1, 2}},  {true, 2, 0, {0}},  {true, 1, 2, {2}},  {true, 2, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.voltage ? "voltage " : "illumination ") + std::to_string(c.from) + " -> " +
                     std::to_string(c.to));
        // Two programs with a clock each, brought to the same state and then moved differently, so
        // any difference between the snapshots comes from the move.
        Program jumped, stepped;
        const auto reach = [&](Program& p, int from) {
            if (c.voltage) p.form.Panel3.Click();
            ScrollBar& slider = c.voltage ? p.form.ScrollBar2 : p.form.ScrollBar1;
            // Climbs one level at a time, so the timer is running for a start at 1 or 2. For a
            // start at 0 the loop does nothing.
            for (int level = 1; level <= from; ++level) p.form.MoveLevel(slider, level);
            p.clock.Advance(130);  // under way, mid-period
            return &slider;
        };
        ScrollBar* jumping = reach(jumped, c.from);
        ScrollBar* stepping = reach(stepped, c.from);

        std::vector<int> reached;
        // The capture copies the form's handler before the assignment replaces it, so the recorder
        // calls the original and not itself. It is installed after reach(), which keeps the climb
        // out of the list.
        jumping->OnChange = [&, handler = jumping->OnChange] {
            reached.push_back(jumping->Position());
            handler();
        };
        jumped.form.MoveLevel(*jumping, c.to);
        const int step = c.to > c.from ? 1 : -1;
        // Ending one step past the target serves both directions: 0 to 2 visits 1 and 2, 2 to 0
        // visits 1 and 0, and a move between neighbours visits just the target.
        for (int level = c.from + step; level != c.to + step; level += step) stepped.form.MoveLevel(*stepping, level);

        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(Snapshot(jumped.form), Snapshot(stepped.form));
        EXPECT_EQ(jumped.form.RunningTimer() != nullptr, c.to > 0);
        // Equal scenes right after the move could still drift apart if the timers ran differently.
        // At 1.7 V this second holds 10 ticks, at 1.9 V 20, and both programs must end them alike.
        jumped.clock.Advance(1000);
        stepped.clock.Advance(1000);
        EXPECT_EQ(Snapshot(jumped.form), Snapshot(stepped.form));
    }
}

// A timer that cannot start at 1 is reported once; the move still ends at 2, as the
// user's second step would have.
TEST(LevelMoves, AJumpWithoutATimerStillReachesTwo) {
    Program p;
    auto& f = p.form;
    p.clock.FailNextStarts(1);
    // The start fails while the move passes through 1, yet the exception comes out only once the
    // slider has reached 2. The caller gets the error and the final state together.
    EXPECT_THROW(f.MoveLevel(f.ScrollBar1, 2), ToolkitError);
    EXPECT_EQ(f.ScrollBar1.Position(), 2);
    EXPECT_EQ(f.Label1.Caption(), "osvětlení: 2");
    EXPECT_EQ(ShownDiagrams(f), std::vector<std::string>{"Image31"});
    // The one failure was spent at level 1, so a start tried at level 2 would have worked. The
    // timer being off shows that level 2 tries none.
    EXPECT_FALSE(f.Timer2.Enabled());
}

}  // namespace
}  // namespace tarnivel
