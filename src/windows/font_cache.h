// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts of one window's text, each made once by the look it was asked for (family,
// size in pixels, weight) and kept until the window goes; and how wide a run of text is
// drawn in one of them.
//
// That width is the run's ink as the system draws it, measured by drawing it off screen
// once: the font's own measures (GetTextExtentPoint32, the character widths) are the
// outlines' advances, and at small sizes Wine draws a bold face's hinted glyphs wider
// than that (11-pixel "elektroluminiscenční jev": 116 pixels measured, 131 inked), so a
// caption fitted by its measures would be cut at its end.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "presentation/looks.h"

namespace tarnivel {

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // `wanted` at `wanted.pixels` (the em, not points), in the system's face of that
    // family; where the captions' family is missing, a serif of the same widths.
    HFONT Get(const CaptionFont& wanted);

    // Where `text` drawn in `font` (one of these) inks, from the point it is drawn from.
    struct Ink {
        int left = 0;    // the first inked column
        int right = 0;   // one past the last
        int Width() const { return right - left; }
    };
    Ink InkOf(HFONT font, std::wstring_view text);

private:
    struct Made {
        std::wstring family;
        int pixels;
        bool bold;
        HFONT font;
    };
    std::vector<Made> fonts_;
    std::map<std::pair<HFONT, std::wstring>, Ink> inks_;
    HDC measuring_ = nullptr;
    HBITMAP canvas_ = nullptr;
    void* pixels_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
};

}  // namespace tarnivel
