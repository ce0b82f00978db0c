// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Real arithmetic of the handlers: extended precision, and conversion to an integer by
// rounding to the nearest integer with ties to even (210.5 -> 210, 175.5 -> 176,
// -0.5 -> 0).
#pragma once

#include <cmath>

namespace tarnivel {

using Real = long double;

inline int Round(Real x) {
    Real whole = std::floor(x);
    const Real fraction = x - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
    return static_cast<int>(whole);
}

}  // namespace tarnivel
