// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/pace_mark.h"

#include <algorithm>

namespace tarnivel {
namespace {

constexpr int kInset = 8;   // from the room's or the form's corner, in device pixels

}  // namespace

// 18 pixels of letters on 768 rows, in proportion above; never below 16.
PaceMarkLook MarkLookFor(int rows) {
    const int letters = std::max(16, rows * 18 / 768);
    return {letters, std::max(3, letters / 4), 0x202020, 0xffffe1};
}

int MarkHeight(const PaceMarkLook& look) { return look.letters + look.letters / 5 + 2 * look.padding; }

Rect PlaceMark(PixelSize box, Rect form, PixelSize room) {
    const Rect inRoom{kInset, kInset, box.width, box.height};
    const bool clear = inRoom.Right() + kInset <= form.left || inRoom.Bottom() + kInset <= form.top;
    if (clear && inRoom.Right() <= room.width && inRoom.Bottom() <= room.height) return inRoom;
    return {form.left + kInset, form.top + kInset, box.width, box.height};
}

}  // namespace tarnivel
