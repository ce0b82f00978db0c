// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's painting of the panels and the effect buttons, as the desktop paints them
// (fill and bevel, the button's caption), and the panels' messages: their paint, their
// controls' notifications and the labels' colours.
#include "windows/form_window.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "windows/form_window_native.h"
#include "presentation/fit.h"
#include "presentation/texts.h"

namespace tarnivel {
COLORREF ColorOf(TColor color) {
    switch (color) {
        case TColor::clBtnFace: return GetSysColor(COLOR_BTNFACE);
        case TColor::clWindowText: return GetSysColor(COLOR_WINDOWTEXT);
        default: {
            const std::uint32_t rgb = ColorRgb(color);
            return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
        }
    }
}

namespace {

void Fill(HDC dc, int left, int top, int width, int height, COLORREF color) {
    SetDCBrushColor(dc, color);
    const RECT r{left, top, left + width, top + height};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Fill and bevel of a panel, in layout pixels drawn at `scale` device pixels each: the
// rings as presentation/looks.h lays them out, in the system's light and dark. Returns
// the inside of the bevel, in device pixels.
// `across` and `down` map a place in the panel, in layout pixels, to the panel's window,
// at the form's size on the screen.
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

void FormWindow::PaintPanel(HWND window, HDC dc) {
    for (const auto& control : controls_) {
        if (control->window != window) continue;
        const auto& panel = static_cast<const Panel&>(*control->element);
        PaintBevelled(dc, panel.Width(), panel.Height(), ColorOf(panel.Color()), panel.BevelOuter(), panel.BevelWidth(),
                      Across(panel), Down(panel));
    }
}

void FormWindow::DrawButton(const DRAWITEMSTRUCT& item) {
    for (const auto& control : controls_) {
        if (control->window != item.hwndItem) continue;
        const auto& panel = static_cast<const Panel&>(*control->element);
        const RECT inside = PaintBevelled(item.hDC, panel.Width(), panel.Height(), ColorOf(panel.Color()),
                                          panel.BevelOuter(), panel.BevelWidth(), Across(panel), Down(panel));
        const std::wstring caption = Wide(Words(panel.Caption()));
        const HGDIOBJ old =
            SelectObject(item.hDC, FittingFont(item.hDC, ControlKind::EffectButton, caption, Device(CaptionRoom(panel))));
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
        // Each character at the place its measured width gives it: left to itself, Wine
        // draws a bold caption wider than it measures, and the last letters would fall
        // outside the bevel.
        const int length = static_cast<int>(caption.size());
        std::vector<int> ends(static_cast<std::size_t>(length) + 1, 0);
        SIZE extent{};
        GetTextExtentExPointW(item.hDC, caption.c_str(), length, 0, nullptr, ends.data(), &extent);
        std::vector<INT> advances(static_cast<std::size_t>(length), 0);
        for (int i = 0; i < length; ++i) advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
        TEXTMETRICW metrics{};
        GetTextMetricsW(item.hDC, &metrics);
        const int x = inside.left + (inside.right - inside.left - extent.cx) / 2;
        const int y = inside.top + (inside.bottom - inside.top - metrics.tmHeight) / 2;
        ExtTextOutW(item.hDC, x, y, ETO_CLIPPED, &inside, caption.c_str(), static_cast<UINT>(length), advances.data());
        SelectObject(item.hDC, old);
        // Only Tab brings the focus here (a click hands it to the scroll bar on show).
        if ((item.itemState & ODS_FOCUS) != 0) {
            RECT ring = inside;
            InflateRect(&ring, -std::max(1, Device(1)), -std::max(1, Device(1)));
            SetTextColor(item.hDC, ColorOf(TColor::clWindowText));
            SetBkColor(item.hDC, ColorOf(panel.Color()));
            DrawFocusRect(item.hDC, &ring);
        }
    }
}

LRESULT CALLBACK FormWindow::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnPanel(window, message, wParam, lParam);
}

// The control panel's messages: its paint, and the notifications of its controls.
LRESULT FormWindow::OnPanel(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto controlOf = [this](HWND window) -> Native* {
        for (const auto& control : controls_) {
            if (control->window == window) return control.get();
        }
        return nullptr;
    };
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
                if (Native* control = controlOf(reinterpret_cast<HWND>(lParam))) PressButton(*control);
            }
            return 0;
        case WM_HSCROLL:
            if (Native* control = controlOf(reinterpret_cast<HWND>(lParam))) Slide(*control, LOWORD(wParam));
            return 0;
        case WM_DRAWITEM: DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CTLCOLORSTATIC: {
            const Native* control = controlOf(reinterpret_cast<HWND>(lParam));
            const TColor color = control != nullptr && control->kind == ControlKind::Label
                                     ? static_cast<const Label&>(*control->element).Color()
                                     : TColor::clSkyBlue;
            const COLORREF fill = ColorOf(color);
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, fill);
            SetTextColor(dc, ColorOf(TColor::clWindowText));
            for (const auto& [c, brush] : brushes_) {
                if (c == fill) return reinterpret_cast<LRESULT>(brush);
            }
            brushes_.emplace_back(fill, CreateSolidBrush(fill));
            return reinterpret_cast<LRESULT>(brushes_.back().second);
        }
        default: return DefWindowProcW(panel, message, wParam, lParam);
    }
}

}  // namespace tarnivel
