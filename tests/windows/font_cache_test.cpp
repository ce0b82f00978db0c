// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a run of text inks, as the window draws it (FontCache::InkOf), and the size a run
// is fitted to its room in: the runs the form shows (captions, labels, a line of the
// explanation, the pace mark) at the sizes the scales and the reductions give, each
// drawn with DrawRun and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/display_list.h"
#include "windows/accessible.h"
#include "windows/font_cache.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {
namespace {

// The first and one past the last inked column of `text` drawn in `font` from x = 40.
FontCache::Ink Drawn(HFONT font, const std::wstring& text) {
    const int width = 40 + 3 * 40 * static_cast<int>(text.size()), height = 120;
    const HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    std::fill(pixels, pixels + static_cast<std::size_t>(width) * height, 0xffffffu);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    DrawRun(dc, 40, 10, text);
    GdiFlush();
    FontCache::Ink ink{0, 0};
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if ((pixels[static_cast<std::size_t>(y) * width + x] & 0xffffffu) != 0xffffffu) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    if (first >= 0) ink = {first - 40, last + 1 - 40};
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

const char* const kRuns[] = {
    "elektroluminiscenční jev", "fotovoltaický jev", "napětí: 1,9V", "Spannung: 1,9 V",
    "oblast prostorového náboje", "Vyšší napětí snižuje bariéru ještě víc: teče větší proud,",
    "pozastaveno, zpomaleno 4x, nejnižší rychlost", "E",
};

TEST(FontCacheTest, TheInkIsWhereTheRunIsDrawn) {
    FontCache fonts;
    for (const FontRole role : {FontRole::Caption, FontRole::Mark}) {
        for (const int pixels : {9, 10, 11, 12, 13, 16, 17, 22, 25, 32, 44}) {
            const HFONT font = fonts.Get(FontFor(role, pixels));
            for (const char* text : kRuns) {
                const FontCache::Ink measured = fonts.InkOf(font, Wide(text));
                const FontCache::Ink drawn = Drawn(font, Wide(text));
                EXPECT_EQ(measured.left, drawn.left) << text << " at " << pixels;
                EXPECT_EQ(measured.right, drawn.right) << text << " at " << pixels;
            }
        }
    }
}

// The largest size whose ink fits: from the start to the room's end, or centred with a
// clear column at both ends; never more than asked for.
TEST(FontCacheTest, ARunIsFittedToItsRoomByItsInk) {
    FontCache fonts;
    for (const char* text : kRuns) {
        const std::wstring run = Wide(text);
        for (const Fit fit : {Fit::FromStart, Fit::Centred}) {
            const CaptionFont wanted = FontFor(FontRole::Caption, 16);
            const FontCache::Ink whole = fonts.InkOf(fonts.Get(wanted), run);
            for (const int room : {whole.right + 10, whole.right, whole.right * 3 / 4, whole.right / 2}) {
                const auto fits = [&](const FontCache::Ink& ink) {
                    return fit == Fit::Centred ? ink.Width() + 2 <= room : ink.right <= room;
                };
                const HFONT fitted = FittingFont(fonts, wanted, run, room, fit);
                LOGFONTW look{};
                GetObjectW(fitted, sizeof(look), &look);
                const int size = -look.lfHeight;
                EXPECT_LE(size, wanted.pixels);
                if (size > 1) {
                    EXPECT_TRUE(fits(fonts.InkOf(fitted, run))) << text << " in " << room;
                }
                if (size < wanted.pixels) {
                    CaptionFont larger = wanted;
                    larger.pixels = size + 1;
                    EXPECT_FALSE(fits(fonts.InkOf(fonts.Get(larger), run))) << text << " in " << room;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnivel
