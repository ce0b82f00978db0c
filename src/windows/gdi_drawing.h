// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the form's windows draw with GDI besides the scene's frame: colours, filled
// rectangles, and text. Text goes out a whole run at a time (one ExtTextOut for a
// caption, a label or a line, the glyphs at the system's own spacing), in the largest
// size of its font at which the run as drawn fits the room the presentation floor left
// for it (FittingFontSize). Placed glyph by glyph at the floor's widths instead, words
// fall apart under Wine ("r ovnováze").
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "model/form.h"
#include "presentation/display_list.h"
#include "presentation/looks.h"
#include "scene/geometry.h"
#include "windows/font_cache.h"

namespace tarnivel {

// The model's colours on Windows: the system colours are the system's.
COLORREF ColorOf(TColor color);
// 0xRRGGBB as GDI takes it.
COLORREF ColorOf(std::uint32_t rgb);

void Fill(HDC dc, int left, int top, int width, int height, COLORREF color);

// A place in device pixels at the whole scale the scene is drawn at, on the screen: the
// same place unless the form is reduced.
struct ToShown {
    int shown;   // the scene's width on the screen
    int drawn;   // and at the whole scale
    int operator()(int x) const { return static_cast<int>(static_cast<long long>(x) * shown / drawn); }
    RECT operator()(const Rect& r) const {
        return RECT{(*this)(r.left), (*this)(r.top), (*this)(r.Right()), (*this)(r.Bottom())};
    }
    int Pixels(int pixels) const { return (*this)(pixels) > 1 ? (*this)(pixels) : 1; }
};

// The font of a role (display_list.h) at `pixels`: the captions' bold serif, the pace
// mark's plain sans serif.
CaptionFont FontFor(FontRole role, int pixels);

// How a run must fit its room: from where it is drawn to its last inked column, or,
// centred in its room, with a clear column at both ends.
enum class Fit { FromStart, Centred };

// `wanted` at its size, or where `run` as drawn would not fit `room`, at the next
// smaller size where it does.
HFONT FittingFont(FontCache& fonts, CaptionFont wanted, std::wstring_view run, int room, Fit fit = Fit::FromStart);

// `text` in the font selected into `dc`, one run from (x, y) as the DC's text alignment
// takes it, clipped to `clip` when given.
void DrawRun(HDC dc, int x, int y, std::wstring_view text, const RECT* clip = nullptr);

}  // namespace tarnivel
