// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's named colours as Qt colours. The system colours are taken from the
// widget's palette when drawn, so the buttons follow the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

#include "scene/colors.h"

namespace tarnivel {

QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace tarnivel
