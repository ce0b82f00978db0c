// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fifteen distinct pictures of the scene. Several picture elements can show the
// same picture (all sixteen electrons show Electron).
#pragma once

namespace tarnivel {

enum class PictureId {
    None,
    BandEquilibrium,     // Image2
    BandIllumination1,   // Image30
    BandIllumination2,   // Image31
    BandVoltage17,       // Image11
    BandVoltage19,       // Image15
    Electron,
    Hole,
    IncomingPhoton,
    EmittedPhoton,
    PlusSign,
    MinusSign,
    LoadCircuit,         // Image55: photodiode with load resistor
    BatteryCircuit,      // Image48: light-emitting diode with battery
    DashStripHorizontal,
    DashStripVertical,
};

inline constexpr int kPictureCount = 15;

}  // namespace tarnivel
