// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
  // The core's size for a caption at `size`, `perSize` pixels wide a pixel of size, in
  // `room` pixels (FittingFontSize), for comparing with the page's own (fit.js).
  tarnivel.fittingFontSize = (size, room, perSize) => Module["_tarnivel_fitting_font_size"](size | 0, room | 0, perSize | 0);
};
