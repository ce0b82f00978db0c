// The driver's `png` command: the client area of the window as the window shows it,
// drawn by the same view on Qt's offscreen platform, 865 x 441 pixels whatever the
// screen. Qt is started on the first picture only, so scripts without `png` never
// touch it.
#pragma once

#include "driver/script_runner.h"

namespace tarnivel {

FrameWriter MakePngWriter();

}  // namespace tarnivel
