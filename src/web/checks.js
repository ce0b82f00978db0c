// Runs inside the core's script of the checks build of the page only
// (tarnivel-checks.html, linked with --pre-js): what the browser tests ask of the page
// beyond what a user can do. The page hands over its automation object once the core
// runs (Module.addChecks); the page that ships has none of this.
Module["addChecks"] = (tarnivel) => {
  // An empty string when every promise holds on the model on screen, else the first that
  // does not.
  tarnivel.brokenInvariant = () => Module["UTF8ToString"](Module["_tarnivel_broken_invariant"]());
  // The next `count` timer starts fail as if the browser had no timer to give.
  tarnivel.failNextTimerStarts = (count) => Module["_tarnivel_fail_next_timer_starts"](count | 0);
};
