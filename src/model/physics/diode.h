// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The diode physics behind the graph and the meter, in one place: the LED of
// electroluminescence and the solar cell of the photovoltaic effect, as pure functions.
// Voltages in volts, currents in amperes, power in watts, resistance in ohms.
//
//   thermal voltage   U_T = k_B T / e, T = 300 K                     (about 25.85 mV)
//   red LED           I(U) = I_S (exp(U / (n U_T)) - 1), n = 2, I_S such that
//                     I(1.9 V) = 20 mA; the battery's voltage lies across it
//   silicon cell      I(U) = I_L - I_0 (exp(U / (n U_T)) - 1), n = 1, I_0 = 1e-11 A,
//                     I_L = 0, 15, 30 mA at illumination 0, 1, 2; on the load R = 30 ohm
//                     the operating point solves U = I(U) R
//   power             P = U I
#pragma once

#include <optional>

namespace tarnivel {

inline constexpr double kBoltzmann = 1.380649e-23;          // J/K, exact since 2019
inline constexpr double kElementaryCharge = 1.602176634e-19; // C, exact since 2019
inline constexpr double kTemperature = 300.0;                // K

// U_T = k_B T / e, in volts.
double ThermalVoltage();

struct OperatingPoint {
    double volts = 0;
    double amperes = 0;
    double Watts() const { return volts * amperes; }
};

// The red LED (band gap about 1.9 eV).
inline constexpr double kLedIdeality = 2;
inline constexpr double kLedReferenceVolts = 1.9;     // V
inline constexpr double kLedReferenceAmperes = 0.020; // A: I(1.9 V) = 20 mA exactly
// The battery's voltage at each position of the voltage slider: 0, 1.7 and 1.9 V.
inline constexpr double kLedVolts[] = {0.0, 1.7, 1.9};

double LedSaturationCurrent();   // I_S, A
double LedCurrent(double volts);  // A
OperatingPoint LedPoint(double volts);

// The silicon cell (the photovoltaic effect) on the circuit's load.
inline constexpr double kCellIdeality = 1;
inline constexpr double kCellDarkCurrent = 1.0e-11;   // I_0, A
inline constexpr double kCellLoadOhms = 30;           // R, ohm
// The light-generated current at each illumination: 0, 15 and 30 mA.
inline constexpr double kCellLightAmperes[] = {0.0, 0.015, 0.030};

double CellCurrent(double lightAmperes, double volts);   // A; negative beyond U_oc
double OpenCircuitVoltage(double lightAmperes);          // V, where the current is 0
double ShortCircuitCurrent(double lightAmperes);         // A, at 0 V: I_L
// Where the cell's curve meets the load line I = U / R (R > 0).
OperatingPoint CellPointOnLoad(double lightAmperes, double ohms);
// The point of the curve with the most power; none in the dark (no power to give).
std::optional<OperatingPoint> MaximumPowerPoint(double lightAmperes);

}  // namespace tarnivel
