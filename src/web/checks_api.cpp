// Linked only into the checks build of the page (tarnivel-checks.html): the promises the
// desktop's random sessions check, asked of the model on screen, and timer starts that
// fail, for the error dialog's tests. checks.js offers them to the tests.
#include <emscripten.h>

#include <string>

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

}  // extern "C"
