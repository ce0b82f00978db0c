// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked only into the checks build of the page (tarnivel-checks.html): the promises the
// desktop's random sessions check, asked of the model on screen, and timer starts that
// fail, for the error dialog's tests; the core's caption-fitting rule, which the page
// mirrors (fit.js). checks.js offers them to the tests.
#include <emscripten.h>

#include <string>

#include "presentation/fit.h"
#include "support/random_session.h"
#include "web/page.h"

extern "C" {

// An empty string when every promise holds on the model on screen, else the first that
// does not.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_broken_invariant() {
    static std::string broken;
    broken = tarnivel::BrokenInvariant(tarnivel::PageForm());
    return broken.c_str();
}

// The next `count` timer starts fail as if the browser had no timer to give.
EMSCRIPTEN_KEEPALIVE void tarnivel_fail_next_timer_starts(int count) { tarnivel::PageTimers().FailNextStarts(count); }

// The size FittingFontSize gives a caption drawn at `size` whose width is `perSize`
// pixels a pixel of size, in `room` pixels.
EMSCRIPTEN_KEEPALIVE int tarnivel_fitting_font_size(int size, int room, int perSize) {
    return tarnivel::FittingFontSize(size, [=](int pixels) { return perSize * pixels <= room; });
}

}  // extern "C"
