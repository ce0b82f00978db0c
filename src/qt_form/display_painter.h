// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt adapter of the presentation floor's display lists (presentation/display_list.h),
// for the window and the driver's pictures: fills, text runs in Qt's fonts for each role,
// and the scene's sprites.
#pragma once

#include <QPainter>

#include "presentation/display_list.h"

namespace tarnivel {

void PaintDisplayList(QPainter& painter, const DisplayList& list);

}  // namespace tarnivel
