// Seeded random sessions: clicks on both buttons, slider moves (jumps 0 -> 2 and 2 -> 0
// included) and ticks, checking after every step what the program promises in every
// state. The seed is printed on failure, so a failing session can be replayed.
#include <gtest/gtest.h>

#include <random>

#include "support/invariants.h"
#include "support/program.h"

namespace tarnivel {
namespace {

using testing::BrokenInvariant;
using testing::Program;

TEST(RandomSession, InvariantsHoldAfterEveryEvent) {
    for (unsigned seed : {1u, 2u, 3u, 20261215u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Program p;
        auto& f = p.form;
        ASSERT_EQ(BrokenInvariant(f), "");
        for (int event = 0; event < 20000; ++event) {
            switch (random() % 6) {
                case 0: f.Panel2.Click(); break;
                case 1: f.Panel3.Click(); break;
                case 2:
                case 3: {
                    ScrollBar& slider = f.ScrollBar1.Visible() ? f.ScrollBar1 : f.ScrollBar2;
                    slider.SetPosition(static_cast<int>(random() % 3));
                    break;
                }
                case 4: p.clock.Advance(random() % 500); break;
                default:
                    if (f.Timer1.Enabled() || f.Timer2.Enabled()) p.Tick(1 + static_cast<int>(random() % 200));
            }
            const std::string broken = BrokenInvariant(f);
            ASSERT_EQ(broken, "") << "after event " << event;
        }
    }
}

}  // namespace
}  // namespace tarnivel
