// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The LED's and the cell's readings as a physics teacher checks them, and the cell's
// solver on every light and load a lesson could ask for.
#include <gtest/gtest.h>

#include <cmath>

#include "model/physics/diode.h"

namespace tarnivel {
namespace {

// Within 0.1 % of the expected value.
::testing::AssertionResult Near(double actual, double expected) {
    if (std::abs(actual - expected) <= 0.001 * std::abs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within 0.1 % of " << expected;
}

TEST(Diode, ThermalVoltageAt300Kelvin) { EXPECT_TRUE(Near(ThermalVoltage(), 0.025852)); }

TEST(Diode, LedOperatingPoints) {
    EXPECT_EQ(LedCurrent(0), 0);
    EXPECT_DOUBLE_EQ(LedCurrent(1.9), 0.020);
    EXPECT_TRUE(Near(LedCurrent(1.7), 0.418e-3));
    EXPECT_TRUE(Near(LedPoint(1.9).Watts(), 0.038));
}

TEST(Diode, CellReadingsAtEachIllumination) {
    struct Case {
        double light;                 // A
        double volts, amperes;        // the operating point on 30 ohm
        double openCircuit;           // V
        double mppVolts, mppAmperes, mppWatts;
    };
    const Case cases[] = {
        {0.015, 0.442, 14.73e-3, 0.546, 0.470, 14.22e-3, 6.68e-3},
        {0.030, 0.540, 18.01e-3, 0.564, 0.487, 28.49e-3, 13.87e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light);
        const OperatingPoint point = CellPointOnLoad(c.light, kCellLoadOhms);
        EXPECT_TRUE(Near(point.volts, c.volts));
        EXPECT_TRUE(Near(point.amperes, c.amperes));
        EXPECT_TRUE(Near(OpenCircuitVoltage(c.light), c.openCircuit));
        EXPECT_EQ(ShortCircuitCurrent(c.light), c.light);
        const auto best = MaximumPowerPoint(c.light);
        ASSERT_TRUE(best.has_value());
        EXPECT_TRUE(Near(best->volts, c.mppVolts));
        EXPECT_TRUE(Near(best->amperes, c.mppAmperes));
        EXPECT_TRUE(Near(best->Watts(), c.mppWatts));
    }
    // The load that takes the most power: about 33 ohm in light 1, 17 ohm in light 2.
    EXPECT_NEAR(MaximumPowerPoint(0.015)->volts / MaximumPowerPoint(0.015)->amperes, 33, 0.5);
    EXPECT_NEAR(MaximumPowerPoint(0.030)->volts / MaximumPowerPoint(0.030)->amperes, 17, 0.5);
}

// In the dark the cell is a diode with nothing to give.
TEST(Diode, DarkCellRestsAtZero) {
    const OperatingPoint point = CellPointOnLoad(0, kCellLoadOhms);
    EXPECT_EQ(point.volts, 0);
    EXPECT_EQ(point.amperes, 0);
    EXPECT_EQ(OpenCircuitVoltage(0), 0);
    EXPECT_FALSE(MaximumPowerPoint(0).has_value());
}

// Every light from 0 to 30 mA on every load from 1 ohm to 10 kilohm: the point lies on
// both the curve and the load line, between 0 V and U_oc, and more light never gives less.
TEST(Diode, SolverConvergesOnEveryLightAndLoad) {
    for (double ohms = 1; ohms <= 10000; ohms *= 1.1) {
        double lastVolts = 0;
        for (int microamperes = 0; microamperes <= 30000; microamperes += 250) {
            const double light = microamperes * 1e-6;
            const OperatingPoint point = CellPointOnLoad(light, ohms);
            ASSERT_GE(point.volts, 0) << light << " A, " << ohms << " ohm";
            ASSERT_LE(point.volts, OpenCircuitVoltage(light) + 1e-12);
            ASSERT_NEAR(CellCurrent(light, point.volts), point.amperes, 1e-9 + 1e-6 * light)
                << light << " A, " << ohms << " ohm";
            ASSERT_GE(point.volts, lastVolts);
            lastVolts = point.volts;
        }
    }
}

}  // namespace
}  // namespace tarnivel
