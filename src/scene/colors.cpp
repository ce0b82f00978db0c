// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/colors.h"

namespace tarnivel {

// Two switches turn the scene model's symbolic colours into a name or a fixed 0xRRGGBB word,
// without asking any desktop palette.
std::string_view ColorName(TColor color) {
    switch (color) {
        case TColor::clBtnFace: return "clBtnFace";
        case TColor::clSilver: return "clSilver";
        case TColor::clSkyBlue: return "clSkyBlue";
        case TColor::clWhite: return "clWhite";
        case TColor::clWindowText: return "clWindowText";
    }
    return "?";
}

// The top byte stays 0 here, so the compositor ORs in the opaque byte before it fills a panel.
std::uint32_t ColorRgb(TColor color) {
    switch (color) {
        case TColor::clBtnFace: return 0xf0f0f0;
        case TColor::clSilver: return 0xc0c0c0;
        case TColor::clSkyBlue: return 0xa6caf0;
        case TColor::clWhite: return 0xffffff;
        case TColor::clWindowText: return 0x000000;
    }
    return 0;
}

}  // namespace tarnivel
