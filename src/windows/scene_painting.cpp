// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormView's scene on the screen: the compositor's frame at a whole scale k, each scene
// pixel a k x k block (SetDIBitsToDevice at 1, StretchDIBits above), or reduced to the
// size on show, every shown pixel the frame's pixels it covers by their shares (Reduce,
// worked out for the area painted only); then the labels over it.
#include "windows/form_view.h"

#include <algorithm>

#include "windows/display_painting.h"

namespace tarnivel {

void FormView::PaintScene(HDC dc, const RECT& area) {
    const Raster& frame = compositor_.Frame();
    if (Reduced()) {
        // GDI's HALFTONE reduction of the whole enlarged frame costs several frames' time
        // under Wine, whatever the area.
        const Rect r = Rect{static_cast<int>(area.left), static_cast<int>(area.top),
                            static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)}
                           .Intersected({0, 0, Device(kSceneWidth), Device(kSceneHeight)});
        if (!r.Empty()) {
            reduced_.resize(static_cast<std::size_t>(r.width) * r.height);
            Reduce(frame, across_, down_, r, reduced_.data());
            BITMAPINFO info = frameInfo_;
            info.bmiHeader.biWidth = r.width;
            info.bmiHeader.biHeight = -r.height;
            SetDIBitsToDevice(dc, r.left, r.top, r.width, r.height, 0, 0, 0, r.height, reduced_.data(), &info,
                              DIB_RGB_COLORS);
        }
    } else {
        // The layout pixels the area touches, drawn as k x k blocks.
        const int left = area.left / scale_;
        const int top = area.top / scale_;
        const int right = std::min(frame.width, static_cast<int>((area.right + scale_ - 1) / scale_));
        const int bottom = std::min(frame.height, static_cast<int>((area.bottom + scale_ - 1) / scale_));
        if (right > left && bottom > top && scale_ == 1) {
            // A top-down DIB: the rows from `top` to `bottom` are the scan lines handed over.
            SetDIBitsToDevice(dc, left, top, right - left, bottom - top, left, 0, 0, bottom - top,
                              frame.pixels.data() + static_cast<std::size_t>(top) * frame.width, &frameInfo_,
                              DIB_RGB_COLORS);
        } else if (right > left && bottom > top) {
            SetStretchBltMode(dc, COLORONCOLOR);
            StretchDIBits(dc, left * scale_, top * scale_, (right - left) * scale_, (bottom - top) * scale_, left,
                          frame.height - bottom, right - left, bottom - top, frame.pixels.data(), &frameInfo_,
                          DIB_RGB_COLORS, SRCCOPY);
        }
    }
    PaintDisplayList(dc, labelsDrawn_, Shown(), fonts_);
}

}  // namespace tarnivel
