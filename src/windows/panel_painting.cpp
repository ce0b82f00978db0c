// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormView's panels and captions, as the desktop paints them: a panel's fill and bevel,
// an effect button's with its caption, a label's caption on its colour; and the panels'
// messages: their paint and their controls' notifications. Every caption is one run in
// the largest size of its font at which it fits its room (presentation/fit.h).
#include "windows/form_view.h"

#include <algorithm>
#include <functional>

#include "presentation/fit.h"
#include "presentation/texts.h"
#include "windows/gdi_drawing.h"

namespace tarnivel {
namespace {

// Fill and bevel of a panel `width` x `height` layout pixels: the rings as
// presentation/looks.h lays them out, in the system's light and dark. `across` and
// `down` map a place in the panel, in layout pixels, to the panel's window at the form's
// size on the screen. Returns the inside of the bevel, in device pixels.
RECT PaintBevelled(HDC dc, int width, int height, COLORREF fill, Bevel bevel, int bevelWidth,
                   const std::function<int(int)>& across, const std::function<int(int)>& down) {
    Fill(dc, 0, 0, across(width), down(height), fill);
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DSHADOW);
    const Rect inside = BevelRings(width, height, bevel, bevelWidth, [&](const BevelStroke& s) {
        Fill(dc, across(s.rect.left), down(s.rect.top), across(s.rect.Right()) - across(s.rect.left),
             down(s.rect.Bottom()) - down(s.rect.top), s.light ? light : dark);
    });
    return RECT{across(inside.left), down(inside.top), across(inside.Right()), down(inside.Bottom())};
}

}  // namespace

HFONT FormView::FittingCaptionFont(ControlKind kind, const std::wstring& caption, int room) {
    tarnivel::CaptionFont wanted = CaptionFontOf(kind);
    wanted.pixels = Device(wanted.pixels);
    return FittingFont(fonts_, wanted, caption, room, kind == ControlKind::EffectButton ? Fit::Centred : Fit::FromStart);
}

void FormView::PaintPanel(HWND window, HDC dc) {
    if (const Native* control = ControlOf(window)) {
        const auto& panel = static_cast<const Panel&>(*control->element);
        PaintBevelled(dc, panel.Width(), panel.Height(), ColorOf(panel.Color()), panel.BevelOuter(), panel.BevelWidth(),
                      Across(panel), Down(panel));
    }
}

void FormView::DrawButton(const DRAWITEMSTRUCT& item) {
    const Native* control = ControlOf(item.hwndItem);
    if (control == nullptr) return;
    const auto& panel = static_cast<const Panel&>(*control->element);
    const RECT inside = PaintBevelled(item.hDC, panel.Width(), panel.Height(), ColorOf(panel.Color()),
                                      panel.BevelOuter(), panel.BevelWidth(), Across(panel), Down(panel));
    const std::wstring caption = Wide(Words(panel.Caption()));
    const int saved = SaveDC(item.hDC);
    const HFONT font = FittingCaptionFont(ControlKind::EffectButton, caption, Device(CaptionRoom(panel)));
    SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
    SetTextAlign(item.hDC, TA_LEFT | TA_TOP);
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    const FontCache::Ink ink = fonts_.InkOf(font, caption);
    const int x = inside.left + (inside.right - inside.left - ink.Width()) / 2 - ink.left;
    const int y = inside.top + (inside.bottom - inside.top - metrics.tmHeight) / 2;
    DrawRun(item.hDC, x, y, caption, &inside);
    RestoreDC(item.hDC, saved);
    // Only Tab brings the focus here (a click hands it to the scroll bar on show).
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT ring = inside;
        InflateRect(&ring, -std::max(1, Device(1)), -std::max(1, Device(1)));
        SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
        SetBkColor(item.hDC, ColorOf(panel.Color()));
        DrawFocusRect(item.hDC, &ring);
    }
}

// The label's caption from its top left corner, on the label's colour (Place sized the
// label to the caption in this font).
void FormView::DrawLabel(const DRAWITEMSTRUCT& item) {
    const Native* control = ControlOf(item.hwndItem);
    if (control == nullptr) return;
    const auto& label = static_cast<const Label&>(*control->element);
    const std::wstring caption = Wide(Words(label.Caption()));
    const RECT& box = item.rcItem;
    Fill(item.hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, ColorOf(label.Color()));
    const int saved = SaveDC(item.hDC);
    SelectObject(item.hDC, FittingCaptionFont(ControlKind::Label, caption, Device(CaptionRoom(label))));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
    SetTextAlign(item.hDC, TA_LEFT | TA_TOP);
    DrawRun(item.hDC, box.left, box.top, caption);
    RestoreDC(item.hDC, saved);
}

LRESULT CALLBACK FormView::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnPanel(window, message, wParam, lParam);
}

// The control panel's messages: its paint, and the notifications of its controls.
LRESULT FormView::OnPanel(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(panel, &paint);
            PaintPanel(panel, dc);
            EndPaint(panel, &paint);
            return 0;
        }
        // The form drawn off screen (form_picture.cpp).
        case WM_PRINTCLIENT: PaintPanel(panel, reinterpret_cast<HDC>(wParam)); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                if (Native* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
                    if (control->kind == ControlKind::EffectButton) {
                        Send({Action::ChooseEffect, static_cast<int>(control->control.effect)});
                    }
                }
            }
            return 0;
        case WM_HSCROLL:
            if (Native* control = ControlOf(reinterpret_cast<HWND>(lParam))) Slide(*control, LOWORD(wParam));
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const Native* control = ControlOf(item.hwndItem);
            if (control != nullptr && control->kind == ControlKind::Label) {
                DrawLabel(item);
            } else {
                DrawButton(item);
            }
            return TRUE;
        }
        default: return DefWindowProcW(panel, message, wParam, lParam);
    }
}

}  // namespace tarnivel
