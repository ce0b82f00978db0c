// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_form/palette_colors.h"

namespace tarnivel {

// The button face and window text follow the palette passed in, and so the user's theme; any other
// colour has a fixed RGB value.
QColor ToQColor(TColor color, const QPalette& palette) {
    switch (color) {
        case TColor::clBtnFace: return palette.color(QPalette::Button);
        case TColor::clWindowText: return palette.color(QPalette::WindowText);
        default: return QColor::fromRgb(ColorRgb(color));
    }
}

}  // namespace tarnivel
