// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/physics/diode.h"

#include <cmath>
#include <functional>

namespace tarnivel {
namespace {

// The root of `f`, which falls from f(low) >= 0 to f(high) <= 0, by bisection: it always
// converges, whatever the curve's steepness, to the last bit that tells two volts apart.
double FallingRoot(const std::function<double(double)>& f, double low, double high) {
    for (int i = 0; i < 200 && low < high; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (f(middle) > 0 ? low : high) = middle;
    }
    return low + (high - low) / 2;
}

double CellSlopeVolts() { return kCellIdeality * ThermalVoltage(); }

}  // namespace

double ThermalVoltage() { return kBoltzmann * kTemperature / kElementaryCharge; }

double LedSaturationCurrent() {
    return kLedReferenceAmperes / std::expm1(kLedReferenceVolts / (kLedIdeality * ThermalVoltage()));
}

double LedCurrent(double volts) {
    return LedSaturationCurrent() * std::expm1(volts / (kLedIdeality * ThermalVoltage()));
}

OperatingPoint LedPoint(double volts) { return {volts, LedCurrent(volts)}; }

double CellCurrent(double lightAmperes, double volts) {
    return lightAmperes - kCellDarkCurrent * std::expm1(volts / CellSlopeVolts());
}

double OpenCircuitVoltage(double lightAmperes) {
    return CellSlopeVolts() * std::log1p(lightAmperes / kCellDarkCurrent);
}

double ShortCircuitCurrent(double lightAmperes) { return lightAmperes; }

OperatingPoint CellPointOnLoad(double lightAmperes, double ohms) {
    if (lightAmperes <= 0) return {};
    // Between 0 V (all of I_L flows) and U_oc (none does) the curve crosses the load line.
    const double volts = FallingRoot([&](double u) { return CellCurrent(lightAmperes, u) - u / ohms; }, 0,
                                     OpenCircuitVoltage(lightAmperes));
    return {volts, volts / ohms};
}

std::optional<OperatingPoint> MaximumPowerPoint(double lightAmperes) {
    if (lightAmperes <= 0) return std::nullopt;
    // dP/dU = I(U) + U I'(U) falls from I_L at 0 V to below 0 at U_oc.
    const double slope = CellSlopeVolts();
    const double volts = FallingRoot(
        [&](double u) { return CellCurrent(lightAmperes, u) - u * kCellDarkCurrent * std::exp(u / slope) / slope; }, 0,
        OpenCircuitVoltage(lightAmperes));
    return OperatingPoint{volts, CellCurrent(lightAmperes, volts)};
}

}  // namespace tarnivel
