// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The named colours of the toolkit as the scene model keeps them. clBtnFace and
// clWindowText are system colours: they stay symbolic in the model and are resolved
// only when drawn, so comparing a panel's colour with clBtnFace compares constants.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarnivel {

enum class TColor { clBtnFace, clSilver, clSkyBlue, clWhite, clWindowText };

std::string_view ColorName(TColor color);

// 0xRRGGBB. System colours resolve to the classic Windows values; the Qt view uses the
// palette instead.
std::uint32_t ColorRgb(TColor color);

}  // namespace tarnivel
