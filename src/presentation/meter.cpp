// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/meter.h"

#include <charconv>

#include "presentation/controls.h"

namespace tarnivel {
namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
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
