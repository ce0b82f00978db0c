// A control's caption font (presentation/looks.h) as a Qt font at a presentation scale:
// pixels, not points, so the captions keep their size in the 96-dpi layout on every
// screen. Where the family is missing fontconfig picks its metric twin (Liberation Serif).
#pragma once

#include <QFont>

#include "presentation/controls.h"

namespace tarnivel {

QFont CaptionQFont(ControlKind kind, int scale);

}  // namespace tarnivel
