// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace mark where the title cannot be seen (full screen): a child window of the
// frame above the form's windows, its window text the words ("pozastaveno", "zpomaleno
// 2x, nejnižší rychlost"), drawn in the look the presentation floor gives for the
// screen's height (presentation/pace_mark.h: dark letters on a light box, 29 rows high on
// 768). Clicks go through it to whatever lies beneath.
//
// Where: in the top left corner of the white margin around the form when it fits there
// (the floor's place, or nearer the corner where the margin is narrower than that);
// else over the bottom right corner of the explanation's strip, so that the scene and
// its panel stay uncovered; with neither, over the form's corner as the floor says.
// Wherever it appears, changes or goes, what it covered is painted again.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "windows/font_cache.h"

namespace tarnivel {

class PaceMarkWindow {
public:
    // Hidden at first. Throws std::runtime_error when the system gives no window.
    PaceMarkWindow(HINSTANCE instance, HWND frame);
    PaceMarkWindow(const PaceMarkWindow&) = delete;
    PaceMarkWindow& operator=(const PaceMarkWindow&) = delete;

    HWND Window() const { return window_; }

    // Shows `words` (hides the mark when empty) in the frame's client area `room`, where
    // `form` is the scene and its panel and `strip` the explanation's strip (empty when
    // there is none), all in the frame's client coordinates.
    void Show(std::string_view words, const RECT& room, const RECT& form, const RECT& strip);
    void Hide();

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    void Uncover(const RECT& covered) const;

    HWND frame_;
    HWND window_ = nullptr;
    FontCache fonts_;
    HFONT font_ = nullptr;
    std::wstring words_;
    RECT place_{};
    int padding_ = 0;
    COLORREF ink_ = 0;
    COLORREF box_ = 0;
};

}  // namespace tarnivel
