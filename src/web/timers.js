// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's timer scheduler: the periods of the model's timers on the browser's clock.
// A started timer comes due one interval after its start; starting it again (a new
// interval) begins the period afresh from that moment; each period comes due once, and a
// timer that fell behind (the tab was hidden, the machine slept) gives one tick and goes
// on from then, never a pile of late ticks. onDue(id) runs from the browser's event loop,
// never inside another handler.
"use strict";

class TarnivelTimers {
  constructor(onDue, clock) {
    this.onDue = onDue;
    this.clock = clock || {
      now: () => performance.now(),
      setTimeout: (f, ms) => setTimeout(f, ms),
      clearTimeout: (h) => clearTimeout(h),
    };
    this.running = new Map();  // id -> {interval, due, handle}
  }

  start(id, interval) {
    this.stop(id);
    const timer = { interval, due: this.clock.now() + interval, handle: null };
    this.running.set(id, timer);
    this.arm(id, timer);
  }

  stop(id) {
    const timer = this.running.get(id);
    if (!timer) return;
    this.clock.clearTimeout(timer.handle);
    this.running.delete(id);
  }

  isRunning(id) {
    return this.running.has(id);
  }

  arm(id, timer) {
    const wait = Math.max(0, timer.due - this.clock.now());
    timer.handle = this.clock.setTimeout(() => this.fire(id, timer), wait);
  }

  fire(id, timer) {
    if (this.running.get(id) !== timer) return;
    const now = this.clock.now();
    // A browser may wake a fraction of a millisecond early.
    if (now < timer.due) {
      this.arm(id, timer);
      return;
    }
    timer.due += timer.interval;
    if (timer.due <= now) timer.due = now + timer.interval;
    this.arm(id, timer);
    this.onDue(id);
  }
}

if (typeof module !== "undefined" && module.exports) module.exports = { TarnivelTimers };
