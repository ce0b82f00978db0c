// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meter: the diode's operating point in the state on show (model/physics/diode.h),
// the LED at the battery's voltage or the cell on the circuit's load at the light on
// show.
#pragma once

#include <string>

#include "model/form.h"
#include "model/physics/diode.h"

namespace tarnivel {

OperatingPoint MeterPoint(const TForm1& form);

// The driver's line, the same in every language: "meter: U=1.900 V, I=20.00 mA,
// P=38.00 mW" (volts to three decimals, milliamperes and milliwatts to two).
std::string MeterReport(const TForm1& form);

}  // namespace tarnivel
