// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows edition's adapter of the display lists (presentation/display_list.h): the
// labels on the diagram and the explanation's strip, drawn with GDI. Every place is the
// list's, at the whole scale the scene is drawn at, taken to the form on the screen
// (ToShown); each text is one run in its role's font, in the largest size that fits from
// its left to its box's right edge, clipped to its box; each sprite is the scene's own
// picture, each of its pixels the block of the screen it falls on.
#pragma once

#include <windows.h>

#include <vector>

#include "presentation/display_list.h"
#include "windows/font_cache.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {

void PaintDisplayList(HDC dc, const DisplayList& list, const ToShown& shown, FontCache& fonts);

// The areas of the screen that `before` and `after` differ in.
std::vector<RECT> StaleOnScreen(const DisplayList& before, const DisplayList& after, const ToShown& shown);

}  // namespace tarnivel
