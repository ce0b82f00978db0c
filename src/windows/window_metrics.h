// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen's and the frame's measures for the window's fit: the dots per inch of a
// window, the whole scale they give, and the room a frame's border and title take.
#pragma once

#include <windows.h>

namespace tarnivel {

// The dots per inch of the screen `window` is on (the system's where Windows 10's
// per-window answer is missing).
int DpiOf(HWND window);

// The whole scale of a screen: 96 dpi is 1, and a fractional one rounds half up (144
// dpi, 150 %, is 2), as the desktop's device pixel ratio does.
int ScaleForDpi(int dpi);

// What a frame of `style` adds around its client area, at `window`'s dpi.
SIZE FrameExtra(HWND window, DWORD style, DWORD exStyle);

}  // namespace tarnivel
