// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ticks and the current dashes, checked against the timings the numbers give:
// first launches and recycles, first recombinations, how long a photon is seen, and the
// period after which the whole scene repeats.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

// Joins the place and visibility of every scene element with the dash phase into one string, so
// that two moments compare with a single ==. Sizes and pictures are not in it, so a change in
// those alone goes unnoticed.
std::string Snapshot(const TForm1& f) {
    std::ostringstream out;
    for (const Element* e : f.scene.Elements()) out << e->Left() << ',' << e->Top() << ',' << e->Visible() << ';';
    out << f.Phase;
    return out.str();
}

// The first tick already gives 1, since the phase is read after each tick. The eighth wraps to 0,
// and ten ticks are enough to show the count starting again.
TEST(PhaseAndDashes, PhaseRunsOneToSevenThenZero) {
    Program p;
    p.form.ScrollBar1.SetPosition(1);
    std::vector<int> phases;
    for (int i = 0; i < 10; ++i) {
        p.Tick();
        phases.push_back(p.form.Phase);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2}));
}

// Seven ticks carry the dashes furthest from their stored places, two pixels a phase: Image57 goes
// from 35 to 21 and Image61 from 56 to 42, both 14 = 7 * 2. The eighth tick must undo the whole
// shift at once, or the dashes would drift.
TEST(PhaseAndDashes, DashesAtPhaseSeven) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(1);
    p.Tick(7);
    EXPECT_EQ(f.Image57.Left(), 21);
    EXPECT_EQ(f.Image56.Left(), 114);
    EXPECT_EQ(f.Image59.Left(), 146);
    EXPECT_EQ(f.Image60.Left(), 36);
    EXPECT_EQ(f.Image58.Top(), 56);
    EXPECT_EQ(f.Image61.Top(), 42);
    p.Tick();  // phase 0: the stored places
    EXPECT_EQ(f.Image57.Left(), 35);
    EXPECT_EQ(f.Image61.Top(), 56);

    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    // The eight ticks above brought the phase round to 0, so seven more reach phase 7 again, now
    // with the other set of dashes.
    p.Tick(7);
    EXPECT_EQ(f.Image51.Left(), 25);
    EXPECT_EQ(f.Image53.Top(), 42);
    EXPECT_EQ(f.Image49.Left(), 35);
    EXPECT_EQ(f.Image50.Left(), 128);
    EXPECT_EQ(f.Image52.Left(), 114);
    EXPECT_EQ(f.Image54.Top(), 56);
}

TEST(PhotovoltaicTick, FirstTickAfterStart) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(1);
    p.Tick();
    EXPECT_EQ(f.Phase, 1);
    // Both photons are on the line Left + Top = 640 (372 + 268 and 292 + 348), which also runs
    // through the launch point at 268, 372.
    EXPECT_EQ(f.Image1.Bounds(), (Rect{372, 268, 17, 17}));
    EXPECT_EQ(f.Image10.Bounds(), (Rect{292, 348, 17, 17}));
    EXPECT_TRUE(f.Image1.Visible() && f.Image10.Visible());
    EXPECT_FALSE(f.Image3.Visible() || f.Image4.Visible());
    // Image47's partner electron is drawn at 755 after the first tick, and the pair is
    // the first to be recycled, on the second.
    EXPECT_EQ(f.Image39.Left(), 755);
    p.Tick();
    EXPECT_EQ(f.Image47.Left(), 425);
    // The two Lefts of a pair add up to 856: 425 + 431 here at the junction, and 101 + 755 at the
    // ends of the diagram.
    EXPECT_EQ(f.Image39.Left(), 431);
    EXPECT_FALSE(f.Image47.Visible()) << "second sets stay hidden at illumination 1";
}

TEST(PhotovoltaicTick, FirstLaunchesFromStart) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(1);
    std::map<std::string, int> firstLaunch;
    for (int tick = 1; tick <= 40; ++tick) {
        p.Tick();
        for (const Image* photon : {&f.Image4, &f.Image1, &f.Image3, &f.Image10}) {
            // A launch is recognised by the photon standing at the launch point when the tick is
            // over. The contains() check keeps the earliest tick if the photon comes by again.
            if (photon->Left() == 268 && photon->Top() == 372 && !firstLaunch.contains(photon->Name())) {
                firstLaunch[photon->Name()] = tick;
            }
        }
    }
    EXPECT_EQ(firstLaunch, (std::map<std::string, int>{{"Image4", 5}, {"Image1", 16}, {"Image3", 25}, {"Image10", 35}}));
}

TEST(PhotovoltaicTick, ALaunchedPhotonIsSeenFromItsSixthStepAndVanishesWhenItsPairIsMade) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(1);
    // Tick 16 is the launch of Image1 found in the test above, so step 1 below is tick 17.
    p.Tick(16);  // Image42 launches Image1
    ASSERT_EQ(f.Image1.Left(), 268);
    std::vector<int> seen;
    for (int step = 1; step <= 37; ++step) {
        p.Tick();
        if (f.Image1.Visible()) seen.push_back(step);
        // At step 36 the hole has reached the left end, 101, and the photon is still in sight.
        // Step 37 hides the photon and puts the hole back at 425, which the checks after the loop
        // see.
        if (step == 36) {
            EXPECT_EQ(f.Image42.Left(), 101);
        }
    }
    // This has to stop the test, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 6);
    EXPECT_EQ(seen.back(), 36);
    EXPECT_EQ(f.Image42.Left(), 425) << "the hole is recycled on the tick its photon vanishes";
    EXPECT_FALSE(f.Image1.Visible());
}

TEST(PhotovoltaicTick, StrongLightBringsTheSecondSetsInAtTheJunction) {
    Program p;
    auto& f = p.form;
    f.ScrollBar1.SetPosition(1);
    f.ScrollBar1.SetPosition(2);
    // One cycle of a pair is 163 ticks, so each second-set pair passes the junction, where it may
    // be shown, within this loop.
    for (int tick = 1; tick <= 163; ++tick) {
        p.Tick();
        for (int i = 9; i <= 16; ++i) {
            // A second-set pair shows up together, hole at 425 and electron at 431.
            EXPECT_EQ(f.Carrier[i]->Visible(), f.Carrier[i + 16]->Visible()) << tick << ' ' << i;
            if (f.Carrier[i]->Visible()) {
                EXPECT_EQ(f.Carrier[i]->Left() + f.Carrier[i + 16]->Left(), 856);
            }
        }
    }
    for (int i = 9; i <= 16; ++i) EXPECT_TRUE(f.Carrier[i]->Visible()) << "all in play within one cycle: " << i;

    // Back to illumination 1: they leave at the ends of the diagram, both of a pair on
    // the same tick, and the first sets are never hidden.
    f.ScrollBar1.SetPosition(1);
    // Sized 17 so that the index is the carrier's own number; entries 0 to 8 stay unused.
    bool wasShown[17] = {};
    for (int i = 9; i <= 16; ++i) wasShown[i] = true;
    for (int tick = 1; tick <= 163; ++tick) {
        p.Tick();
        for (int i = 9; i <= 16; ++i) {
            EXPECT_EQ(f.Carrier[i]->Visible(), f.Carrier[i + 16]->Visible()) << tick << ' ' << i;
            // Catches the very tick a pair goes out. The electron must still stand at 755 and its
            // hole at 101, so the pair is hidden at the ends and not after a jump to the junction.
            if (wasShown[i] && !f.Carrier[i]->Visible()) {
                EXPECT_EQ(f.Carrier[i]->Left(), 755);
                EXPECT_EQ(f.Carrier[i + 16]->Left(), 101);
            }
            wasShown[i] = f.Carrier[i]->Visible();
        }
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(f.Carrier[i]->Visible() && f.Carrier[i + 16]->Visible());
    }
    for (int i = 9; i <= 16; ++i) EXPECT_FALSE(f.Carrier[i]->Visible()) << i;
}

TEST(PhotovoltaicTick, VisiblePhotonsInTheSteadyState) {
    for (int level : {1, 2}) {
        Program p;
        auto& f = p.form;
        f.ScrollBar1.SetPosition(1);
        f.ScrollBar1.SetPosition(level);
        // More than two cycles of 163 ticks, so that the starting layout no longer affects the
        // counts.
        p.Tick(400);
        // Starts from the opposite extremes, four photons being the most there are, so the first
        // tick counted sets both values.
        int fewest = 4, most = 0;
        for (int tick = 0; tick < 163; ++tick) {
            p.Tick();
            int shown = 0;
            for (const Image* photon : {&f.Image4, &f.Image1, &f.Image3, &f.Image10}) shown += photon->Visible();
            fewest = std::min(fewest, shown);
            most = std::max(most, shown);
        }
        EXPECT_EQ(fewest, level == 1 ? 1 : 2) << level;
        EXPECT_EQ(most, level == 1 ? 2 : 4) << level;
    }
}

// The snapshot holds the phase, which repeats every 8 ticks, while a pair takes 163. As 163 is
// odd, the two come together only after 8 * 163 = 1304 ticks.
TEST(PhotovoltaicTick, TheSceneRepeatsEvery1304Ticks) {
    for (int level : {1, 2}) {
        Program p;
        p.form.ScrollBar1.SetPosition(1);
        p.form.ScrollBar1.SetPosition(level);
        p.Tick(1304);  // every pair recycled at least once
        const std::string start = Snapshot(p.form);
        for (int tick = 1; tick <= 1304; ++tick) {
            p.Tick();
            // The last tick is left out because there the snapshot must equal the start. Any
            // earlier match would mean a shorter period.
            if (tick < 1304) {
                ASSERT_NE(Snapshot(p.form), start) << "repeats early, at tick " << tick;
            }
        }
        EXPECT_EQ(Snapshot(p.form), start) << level;
    }
}

TEST(ElectroluminescenceTick, FirstRecombinationsFromHome) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    // Two holes share each photon, so one photon is emitted twice in the run: Image17 at tick 53
    // for Image8 and at tick 74 for Image41.
    const std::map<std::string, std::string> photonOf = {
        {"Image7", "Image16"}, {"Image40", "Image16"}, {"Image8", "Image17"},  {"Image41", "Image17"},
        {"Image9", "Image28"}, {"Image42", "Image28"}, {"Image22", "Image29"}, {"Image43", "Image29"}};
    std::vector<std::pair<int, std::string>> recombinations;
    for (int tick = 1; tick <= 152; ++tick) {
        p.Tick();
        for (int i = 17; i <= 24; ++i) {
            Image& hole = *f.Carrier[i];
            // A recombination shows as the hole set back to the left end, 101. A hole whose home
            // is 101 is not counted, as it would stand there without having met an electron.
            if (hole.Left() == 101 && hole.Left() != f.HomeLeft[i]) {
                recombinations.emplace_back(tick, hole.Name());
                const Image& photon = f.scene.ImageNamed(photonOf.at(hole.Name()));
                EXPECT_EQ(photon.Bounds(), (Rect{417, 221, 17, 17})) << hole.Name();
                EXPECT_TRUE(photon.Visible()) << "shown on the tick of its emission";
                // Carriers 1 to 16 are the electrons and 17 to 32 their holes, so the partner is
                // 16 lower and goes back to the right end on the same tick.
                EXPECT_EQ(f.Carrier[i - 16]->Left(), 755);
            }
        }
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {12, "Image9"}, {34, "Image40"}, {53, "Image8"},   {74, "Image41"},
        {92, "Image7"}, {111, "Image42"}, {133, "Image22"}, {152, "Image43"}};
    EXPECT_EQ(recombinations, expected);
}

TEST(ElectroluminescenceTick, TheFirstPairDropsBeforeItMeets) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    std::vector<int> dropped;
    for (int tick = 1; tick <= 12; ++tick) {
        p.Tick();
        if (f.Image14.Top() == 222) dropped.push_back(tick);
    }
    // The drop lasts for the three ticks before tick 12, when the first recombination takes place.
    // By then Top is no longer 222.
    EXPECT_EQ(dropped, (std::vector<int>{9, 10, 11}));
}

TEST(ElectroluminescenceTick, AnEmittedPhotonIsSeenForTwoPointNineSeconds) {
    struct Case {
        int position;
        int ticks;
        Rect last;
    };
    for (const Case c : {Case{1, 29, {305, 333, 17, 17}}, Case{2, 58, {303, 335, 17, 17}}}) {
        Program p;
        auto& f = p.form;
        f.Panel3.Click();
        f.ScrollBar2.SetPosition(1);
        f.ScrollBar2.SetPosition(c.position);
        p.Tick(12);  // Image28 emitted
        ASSERT_TRUE(f.Image28.Visible());
        // The tick of emission counts as the first one seen, so the count starts at 1.
        int shown = 1;
        Rect last = f.Image28.Bounds();
        while (true) {
            p.Tick();
            // Leaves before `last` is updated, so it keeps the final place in which the photon was
            // visible.
            if (!f.Image28.Visible()) break;
            ++shown;
            last = f.Image28.Bounds();
        }
        EXPECT_EQ(shown, c.ticks) << c.position;
        EXPECT_EQ(last, c.last) << c.position;
        // The second position doubles the ticks and halves the interval: 29 * 100 ms and 58 * 50
        // ms are both 2900 ms. The photon covers about the same way, 112 pixels in 28 moves or 114
        // in 57.
        EXPECT_EQ(shown * f.Timer1.Interval(), 2900);
    }
}

TEST(ElectroluminescenceTick, OnlyTheFirstSetsMoveAndPairsMirrorAboutTheJunction) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    p.Tick(400);
    for (int i = 9; i <= 16; ++i) {
        EXPECT_EQ(f.Carrier[i]->Left(), f.HomeLeft[i]);
        EXPECT_EQ(f.Carrier[i + 16]->Left(), f.HomeLeft[i + 16]);
        EXPECT_FALSE(f.Carrier[i]->Visible());
    }
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.Carrier[i]->Left() + f.Carrier[i + 16]->Left(), 856) << i;
}

TEST(ElectroluminescenceTick, SteadyStateRowsAtOnePointNineVolts) {
    Program p;
    auto& f = p.form;
    f.Panel3.Click();
    f.ScrollBar2.SetPosition(1);
    f.ScrollBar2.SetPosition(2);
    // Lets the carriers leave their home rows; the 163 ticks that follow then take every pair
    // through one whole cycle.
    p.Tick(400);
    for (int tick = 0; tick < 163; ++tick) {
        p.Tick();
        for (int i = 1; i <= 8; ++i) {
            const Image& e = *f.Carrier[i];
            const Image& h = *f.Carrier[i + 16];
            if (e.Left() > 446) {
                EXPECT_EQ(e.Top(), 157);
            }
            // The electron goes down one row for every two pixels to the left, by integer
            // division: 158 at Left 443, 162 at Left 435. Lefts 444 to 446 are not checked.
            if (e.Left() >= 435 && e.Left() <= 443) {
                EXPECT_EQ(e.Top(), 157 + (445 - e.Left()) / 2);
            }
            if (e.Left() < 435) {
                EXPECT_TRUE(e.Top() == 220 || e.Top() == 221) << e.Left();
            }
            if (h.Left() < 410) {
                EXPECT_EQ(h.Top(), 231);
            }
            // The hole climbs at the same slope towards the junction: 230 at Left 413, 229 at Left
            // 415. Lefts 410 to 412, where the slope begins, are not checked.
            if (h.Left() >= 413) {
                EXPECT_EQ(h.Top(), 231 - (h.Left() - 411) / 2);
            }
        }
    }
}

}  // namespace
}  // namespace tarnivel
