// Seeded random sessions, checking after every event what the program promises in every
// state. The seed is in the failure message, so a failing session can be replayed.
#include <gtest/gtest.h>

#include "support/random_session.h"

namespace tarnivel {
namespace {

TEST(RandomSession, PromisesHoldAfterEveryEvent) {
    for (unsigned seed : {1u, 2u, 3u, 20261215u}) {
        RandomSession session(seed);
        ASSERT_EQ(BrokenInvariant(session.Form()), "");
        std::string last;
        for (int event = 1; event <= 20000; ++event) {
            last = session.Step();
            ASSERT_EQ(BrokenInvariant(session.Form()), "") << "seed " << seed << ", event " << event << ": " << last;
        }
    }
}

TEST(RandomSession, TheCheckCatchesABrokenState) {
    RandomSession session(1);
    TForm1& f = session.Form();
    f.Image30.SetVisible(true);
    EXPECT_EQ(BrokenInvariant(f), "2 band diagrams shown");
    f.Image30.SetVisible(false);
    f.Carrier[17]->SetLeft(402);
    EXPECT_EQ(BrokenInvariant(f), "hole Image9 at 402, 210");
    f.Carrier[17]->SetLeft(403);
    f.Image57.SetLeft(36);
    EXPECT_EQ(BrokenInvariant(f), "dash Image57 at 36, 40");
    f.Image57.SetLeft(35);
    f.ScrollBar1.SetPosition(2);  // 0 -> 2 from code skips the level that starts the animation
    EXPECT_EQ(BrokenInvariant(f), "ScrollBar1 at 2 and the animation stopped");
    f.ScrollBar1.SetPosition(0);
    f.ScrollBar2.SetVisible(true);
    EXPECT_EQ(BrokenInvariant(f), "ScrollBar2 is not hidden at 0");
}

}  // namespace
}  // namespace tarnivel
