// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/gdi_drawing.h"

#include "presentation/fit.h"

namespace tarnivel {

// The two system colours are asked of Windows at each call, so a changed colour scheme shows at
// the next paint.
COLORREF ColorOf(TColor color) {
    switch (color) {
        case TColor::clBtnFace: return GetSysColor(COLOR_BTNFACE);
        case TColor::clWindowText: return GetSysColor(COLOR_WINDOWTEXT);
        default: return ColorOf(ColorRgb(color));
    }
}

// COLORREF keeps red in the low byte: 0x102030 becomes 0x00302010. The top byte is masked off, so
// 0xffRRGGBB pixels work too.
COLORREF ColorOf(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

void Fill(HDC dc, int left, int top, int width, int height, COLORREF color) {
    // The stock DC brush takes its colour from the DC, so there is no brush to create or delete.
    SetDCBrushColor(dc, color);
    const RECT r{left, top, left + width, top + height};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Tahoma is on every Windows and comes with Wine.
CaptionFont FontFor(FontRole role, int pixels) {
    switch (role) {
        case FontRole::Caption: return {CaptionFontOf(ControlKind::Label).family, pixels, true};
        case FontRole::Mark: return {"Tahoma", pixels, false};
    }
    return {};
}

HFONT FittingFont(FontCache& fonts, CaptionFont wanted, std::wstring_view run, int room, Fit fit) {
    wanted.pixels = FittingFontSize(wanted.pixels, [&](int size) {
        CaptionFont sized = wanted;
        sized.pixels = size;
        const FontCache::Ink ink = fonts.InkOf(fonts.Get(sized), run);
        // Centred text needs two spare pixels: in a room of 50, ink 48 wide fits and 49 does not.
        return fit == Fit::Centred ? ink.Width() + 2 <= room : ink.right <= room;
    });
    return fonts.Get(wanted);
}

void DrawRun(HDC dc, int x, int y, std::wstring_view text, const RECT* clip) {
    // The length is passed because a string_view need not end in a null.
    ExtTextOutW(dc, x, y, clip != nullptr ? ETO_CLIPPED : 0, clip, text.data(), static_cast<UINT>(text.size()), nullptr);
}

}  // namespace tarnivel
