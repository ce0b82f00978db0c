// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels on the diagram as Qt draws them (the window and the driver's pictures):
// the presentation floor places them, this draws its texts, legend sprites and bracket.
#pragma once

#include <QPainter>

#include "presentation/labels.h"

namespace tarnivel {

void PaintLabels(QPainter& painter, const DiagramLabels& labels);

}  // namespace tarnivel
