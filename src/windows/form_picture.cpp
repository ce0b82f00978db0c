// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormView's picture of the form, drawn off screen into a bitmap exactly as the windows
// paint themselves: the scene's frame and the labels as PaintScene puts them on the
// screen, then every control on show, parents before children, painted by its own
// window procedure and put at its place, and the explanation's strip. Nothing is read
// back from the screen, so a hidden or covered window gives the same picture: the
// window's "Uložit obrázek…" and the Windows driver's `png` both come from here.
#include "windows/form_view.h"

#include <algorithm>

namespace tarnivel {
namespace {

// Whether a control would be seen: it and every window up to the scene are on show (the
// frame itself may be hidden).
bool OnShow(HWND window, HWND scene) {
    for (HWND w = window; w != nullptr && w != scene; w = GetParent(w)) {
        if ((GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) == 0) return false;
    }
    return true;
}

}  // namespace

Raster FormView::ClientImage() {
    Mirror();
    // The words in force may have changed without a change of the model (the driver's
    // `lang` between two pictures).
    for (const auto& control : controls_) MirrorControl(*control);
    ShowOverlays();

    const int width = Device(kSceneWidth);
    const int height = Device(FormHeight());
    BITMAPINFO info = frameInfo_;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    void* bits = nullptr;
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = memory != nullptr ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (bitmap == nullptr || bits == nullptr) {
        if (memory != nullptr) DeleteDC(memory);
        return {};
    }
    const HGDIOBJ old = SelectObject(memory, bitmap);
    PaintScene(memory, RECT{0, 0, width, height});
    for (const auto& control : controls_) {
        if (!OnShow(control->window, scene_)) continue;
        RECT place{};
        GetWindowRect(control->window, &place);
        MapWindowPoints(nullptr, scene_, reinterpret_cast<POINT*>(&place), 2);
        // Each control into a bitmap of its own size: a control clips its painting to its
        // client rectangle in device coordinates, so it must find it at the origin.
        const int w = place.right - place.left;
        const int h = place.bottom - place.top;
        const HDC own = CreateCompatibleDC(memory);
        const HBITMAP ownBitmap = CreateCompatibleBitmap(memory, w, h);
        if (own != nullptr && ownBitmap != nullptr) {
            const HGDIOBJ before = SelectObject(own, ownBitmap);
            // A scroll bar paints into the device context that WM_PAINT carries in wParam,
            // as Windows' and Wine's do; Wine's answers WM_PRINTCLIENT with nothing, and
            // paints only while its window is on show (the driver's is, off the screens).
            if (control->kind == ControlKind::Slider) {
                SendMessageW(control->window, WM_PAINT, reinterpret_cast<WPARAM>(own), 0);
            } else {
                SendMessageW(control->window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own), PRF_CLIENT | PRF_ERASEBKGND);
            }
            BitBlt(memory, place.left, place.top, w, h, own, 0, 0, SRCCOPY);
            SelectObject(own, before);
        }
        if (ownBitmap != nullptr) DeleteObject(ownBitmap);
        if (own != nullptr) DeleteDC(own);
    }
    if (strip_) {
        POINT before{};
        SetViewportOrgEx(memory, 0, Device(kSceneHeight), &before);
        strip_->Paint(memory, scale_, Shown(), fonts_);
        SetViewportOrgEx(memory, before.x, before.y, nullptr);
    }
    GdiFlush();
    Raster picture;
    picture.width = width;
    picture.height = height;
    const auto* words = static_cast<const Rgb*>(bits);
    picture.pixels.assign(words, words + static_cast<std::size_t>(width) * height);
    for (Rgb& pixel : picture.pixels) pixel |= kOpaque;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return picture;
}

}  // namespace tarnivel
