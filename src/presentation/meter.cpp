// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/meter.h"

#include <cmath>
#include <cstdlib>

#include "presentation/controls.h"

namespace tarnivel {
namespace {

// `value` rounded to `decimals` places, with a point: "1.900". Integers only, so that it
// reads the same from every library (no locale, no floating-point formatting).
std::string Fixed(double value, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = std::llround(std::abs(value) * static_cast<double>(scale));
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return (value < 0 && units != 0 ? "-" : "") + std::to_string(units / scale) + "." + fraction;
}

}  // namespace

OperatingPoint MeterPoint(const TForm1& form) {
    const int level = ShownSlider(form).Position();
    if (EffectOnShow(form) == Effect::Electroluminescence) return LedPoint(kLedVolts[level]);
    return CellPointOnLoad(kCellLightAmperes[level], kCellLoadOhms);
}

std::string MeterReport(const TForm1& form) {
    const OperatingPoint point = MeterPoint(form);
    return "meter: U=" + Fixed(point.volts, 3) + " V, I=" + Fixed(point.amperes * 1e3, 2) +
           " mA, P=" + Fixed(point.Watts() * 1e3, 2) + " mW";
}

}  // namespace tarnivel
