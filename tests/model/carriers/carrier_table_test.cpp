// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start state after FormCreate, and the carrier reset of the effect buttons.
#include <gtest/gtest.h>

#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

TEST(CarrierTable, FormCreateFillsTheTableFromTheStoredPlaces) {
    Program p;
    const char* names[] = {"Image14", "Image13", "Image12", "Image23", "Image24", "Image25", "Image26", "Image27",
                           "Image35", "Image33", "Image34", "Image37", "Image32", "Image38", "Image36", "Image39",
                           "Image9",  "Image40", "Image8",  "Image41", "Image7",  "Image42", "Image22", "Image43",
                           "Image21", "Image44", "Image20", "Image45", "Image19", "Image46", "Image18", "Image47"};
    const int homes[] = {447, 496, 538, 575, 613, 653, 689, 733, 473, 515, 558, 593, 633, 673, 713, 753,
                         403, 359, 321, 279, 243, 205, 161, 123, 383, 343, 301, 263, 223, 183, 141, 103};
    for (int i = 1; i <= 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.form.Carrier[i]->Name(), names[i - 1]);
        EXPECT_EQ(p.form.HomeLeft[i], homes[i - 1]);
        // Only the first sets are in play at start.
        const bool firstSet = i <= 8 || (i >= 17 && i <= 24);
        EXPECT_EQ(p.form.Carrier[i]->Visible(), firstSet);
        if (i >= 17) {
            EXPECT_EQ(p.form.HomeLeft[i] % 2, 1) << "hole homes are odd";
        }
    }
}

TEST(CarrierTable, StartStateKeepsTheStoredTops) {
    Program p;
    EXPECT_EQ(p.image("Image14").Top(), 176);
    EXPECT_EQ(p.image("Image9").Top(), 210);
    for (int i = 2; i <= 16; ++i) EXPECT_EQ(p.form.Carrier[i]->Top(), 182) << i;
    for (int i = 18; i <= 32; ++i) EXPECT_EQ(p.form.Carrier[i]->Top(), 208) << i;
    EXPECT_FALSE(p.form.Timer1.Enabled());
    EXPECT_FALSE(p.form.Timer2.Enabled());
    EXPECT_EQ(p.form.Phase, 0);
}

TEST(CarrierTable, ResetPutsEveryCarrierHomeOnTheDiagramOnShow) {
    Program p;
    p.form.ScrollBar1.SetPosition(1);
    p.Tick(200);  // pairs recycled, carriers far from home
    p.form.ScrollBar1.SetPosition(2);
    p.Tick(50);   // some second-set carriers shown
    p.form.ScrollBar1.SetPosition(0);
    p.form.ResetCarriers();
    for (int i = 1; i <= 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.form.Carrier[i]->Left(), p.form.HomeLeft[i]);
        const bool firstSet = i <= 8 || (i >= 17 && i <= 24);
        EXPECT_EQ(p.form.Carrier[i]->Visible(), firstSet);
    }
    // On the equilibrium diagram the placement gives the stored Tops back.
    EXPECT_EQ(p.image("Image14").Top(), 176);
    EXPECT_EQ(p.image("Image9").Top(), 210);
    EXPECT_EQ(p.image("Image12").Top(), 182);
    EXPECT_EQ(p.image("Image18").Top(), 208);
}

}  // namespace
}  // namespace tarnivel
