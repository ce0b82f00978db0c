// The model on screen in the web page, for code linked into the page beside its C API
// (the checks build of the page).
#pragma once

#include "model/form.h"
#include "web/web_timer_service.h"

namespace tarnivel {

// The page's model; valid after tarnivel_start().
const TForm1& PageForm();
// The page's timers; valid after tarnivel_start().
WebTimerService& PageTimers();

}  // namespace tarnivel
