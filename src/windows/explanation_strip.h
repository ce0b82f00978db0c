// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation's strip under the form: an owner-drawn static text whose window text
// (and name for a screen reader) is the whole explanation, so that a screen reader hears
// each new one (EVENT_OBJECT_NAMECHANGE). It draws the floor's display list of the strip
// (ExplanationDrawing: its ground and the wrapped lines) at the whole scale the scene is
// drawn at, taken to the form on the screen. Every change of its place, size or text
// repaints all of it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "windows/font_cache.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {

class ExplanationStrip {
public:
    // A child of `parent`, empty until SetText. Throws std::runtime_error when the system
    // gives no window.
    ExplanationStrip(HINSTANCE instance, HWND parent);
    ExplanationStrip(const ExplanationStrip&) = delete;
    ExplanationStrip& operator=(const ExplanationStrip&) = delete;
    ~ExplanationStrip();

    HWND Window() const { return window_; }
    const std::string& Text() const { return text_; }

    void SetText(std::string_view text);
    // Its place in the parent, on the screen.
    void Place(const RECT& place);
    // The strip into `dc` at its origin (its WM_DRAWITEM, or the form drawn off screen):
    // the form's colour, and the lines at `scale` taken to the screen by `shown`.
    void Paint(HDC dc, int scale, const ToShown& shown, FontCache& fonts) const;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR data);

    HWND window_ = nullptr;
    std::string text_;
    RECT place_{};
};

}  // namespace tarnivel
