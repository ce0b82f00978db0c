// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/display_painting.h"

#include <variant>

#include "windows/accessible.h"

namespace tarnivel {
namespace {

// Paints a display list with GDI, item by item in list order, so that a later item covers an
// earlier one. Each place goes through ToShown to screen pixels before a fill, a text run or a
// sprite is drawn there. StaleOnScreen takes the areas in which two lists differ through the same
// mapping, so they match what was painted.
void DrawSprite(HDC dc, PictureId id, const RECT& target) {
    const Picture& picture = PictureOf(id);
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    for (int y = 0; y < picture.height; ++y) {
        // Each edge is multiplied before it is divided, so a block ends where the next begins: 3
        // rows on a height of 10 give 0 to 3, 3 to 6 and 6 to 10.
        const int top = target.top + y * height / picture.height;
        const int bottom = target.top + (y + 1) * height / picture.height;
        for (int x = 0; x < picture.width; ++x) {
            const Rgb pixel = picture.At(x, y);
            if (pixel == picture.SeeThrough()) continue;
            const int left = target.left + x * width / picture.width;
            const int right = target.left + (x + 1) * width / picture.width;
            Fill(dc, left, top, right - left, bottom - top, ColorOf(static_cast<std::uint32_t>(pixel & 0xffffffu)));
        }
    }
}

void DrawTextItem(HDC dc, const TextItem& text, const ToShown& shown, FontCache& fonts) {
    const std::wstring run = Wide(text.text);
    const RECT box = shown(text.box);
    const int left = shown(text.left);
    SelectObject(dc, FittingFont(fonts, FontFor(text.font, shown.Pixels(text.pixels)), run, box.right - left));
    SetTextColor(dc, ColorOf(text.color));
    DrawRun(dc, left, shown(text.baseline), run, &box);
}

}  // namespace

void PaintDisplayList(HDC dc, const DisplayList& list, const ToShown& shown, FontCache& fonts) {
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    // Text items give their baseline, not their top, as the vertical place.
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (const DrawItem& item : list) {
        if (const auto* fill = std::get_if<FillItem>(&item)) {
            const RECT r = shown(fill->rect);
            Fill(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, ColorOf(fill->color));
        } else if (const auto* text = std::get_if<TextItem>(&item)) {
            DrawTextItem(dc, *text, shown, fonts);
        } else {
            const auto& sprite = std::get<SpriteItem>(item);
            DrawSprite(dc, sprite.picture, shown(sprite.rect));
        }
    }
    // Puts back the caller's font, colours and alignment; a cached font left selected could not be
    // deleted by FontCache.
    RestoreDC(dc, saved);
}

std::vector<RECT> StaleOnScreen(const DisplayList& before, const DisplayList& after, const ToShown& shown) {
    std::vector<RECT> stale;
    for (const Rect& area : StaleAreas(before, after)) stale.push_back(shown(area));
    return stale;
}

}  // namespace tarnivel
