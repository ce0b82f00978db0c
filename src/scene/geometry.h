// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Integer pixel geometry shared by the scene model, the compositor and the view.
#pragma once

#include <algorithm>

namespace tarnivel {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }    // one past the last column
    int Bottom() const { return top + height; }   // one past the last row
    bool Empty() const { return width <= 0 || height <= 0; }
    Rect Translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }

    Rect Intersected(const Rect& o) const {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        const int r = std::min(Right(), o.Right());
        const int b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tarnivel
