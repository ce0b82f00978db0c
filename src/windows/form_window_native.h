// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the files of FormWindow share: the window classes they create and the record of
// each control's window. For src/windows only.
#pragma once

#include "windows/form_window.h"

namespace tarnivel {

inline constexpr const wchar_t* kFrameClass = L"TarnivelForm";
inline constexpr const wchar_t* kSceneClass = L"TarnivelScene";
inline constexpr const wchar_t* kPanelClass = L"TarnivelPanel";
// Posted when a message waits in errors_ for the error box.
inline constexpr UINT kErrorMessage = WM_APP + 2;

// The form, the explanation's strip counted, drawn at a whole scale and not reduced.
inline FitPlan WholePlan(int scale) { return {scale, {FormSize().width * scale, FormSize().height * scale}}; }

// The model's colours on Windows: the system colours are the system's.
COLORREF ColorOf(TColor color);

// One control of the stored layout and its window.
struct FormWindow::Native {
    Control control;   // what it is, from the presentation floor
    Element* element;
    ControlKind kind;
    HWND window = nullptr;
    Bevel drawnBevel = Bevel::None;     // buttons: the look last drawn
    TColor drawnColor = TColor::clBtnFace;
    int drawnPosition = 0;              // sliders
};

}  // namespace tarnivel
