// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How wide and tall the captions' bold serif sets a text, in whole pixels, as every
// edition must leave room for it: the labels' boxes and the explanation's lines come
// from here, and each front end draws its own glyphs inside them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

std::u32string CodePoints(std::string_view utf8);

// At least the width the font draws `utf8` at `pixels` (its em), in pixels.
int TextWidth(std::string_view utf8, int pixels);
int Ascent(int pixels);
int Descent(int pixels);
int LineHeight(int pixels);

// The words of `utf8` in lines no wider than `width` (a word wider alone has a line of
// its own).
std::vector<std::string> WrapText(std::string_view utf8, int pixels, int width);

}  // namespace tarnivel
