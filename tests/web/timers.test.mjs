// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's timer scheduler on a fake clock: the rules of the model's timers in the
// browser.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

const { TarnivelTimers } = createRequire(import.meta.url)("../../src/web/timers.js");

// A clock whose time moves only when told; a timeout fires when time reaches it.
class FakeClock {
  constructor() { this.time = 0; this.pending = new Map(); this.next = 1; }
  now() { return this.time; }
  setTimeout(f, ms) { const h = this.next++; this.pending.set(h, { at: this.time + ms, f }); return h; }
  clearTimeout(h) { this.pending.delete(h); }
  // Moves to `until`, firing what comes due on the way; `asleep` keeps timeouts from
  // firing until then (a hidden tab, a machine that slept).
  advance(until, asleep = false) {
    if (asleep) {
      this.time = until;
    }
    for (;;) {
      let first = null;
      for (const [h, t] of this.pending) if (t.at <= until && (!first || t.at < first[1].at)) first = [h, t];
      if (!first) break;
      this.pending.delete(first[0]);
      this.time = Math.max(this.time, first[1].at);
      first[1].f();
    }
    this.time = until;
  }
}

function setUp() {
  const clock = new FakeClock();
  const ticks = [];
  const timers = new TarnivelTimers((id) => ticks.push([id, clock.now()]), {
    now: () => clock.now(), setTimeout: (f, ms) => clock.setTimeout(f, ms), clearTimeout: (h) => clock.clearTimeout(h),
  });
  return { clock, ticks, timers };
}

test("the first tick comes one interval after the start, then every interval", () => {
  const { clock, ticks, timers } = setUp();
  clock.advance(30);
  timers.start(2, 100);
  clock.advance(429);
  assert.deepEqual(ticks, [[2, 130], [2, 230], [2, 330]]);
});

test("a new interval starts the period afresh; a stopped timer never ticks", () => {
  const { clock, ticks, timers } = setUp();
  timers.start(1, 100);
  clock.advance(170);
  timers.start(1, 50);
  clock.advance(300);
  timers.stop(1);
  clock.advance(1000);
  assert.deepEqual(ticks.map((t) => t[1]), [100, 220, 270]);
  assert.equal(timers.isRunning(1), false);
});

test("after sleeping, one tick comes at once and the period goes on from then", () => {
  const { clock, ticks, timers } = setUp();
  timers.start(2, 100);
  clock.advance(100);
  clock.advance(5000, true);
  assert.deepEqual(ticks, [[2, 100], [2, 5000]]);
  clock.advance(5250);
  assert.deepEqual(ticks.slice(2), [[2, 5100], [2, 5200]]);
});

test("a tick that handles a restart or a stop of its own timer is honoured", () => {
  const { clock, ticks, timers } = setUp();
  timers.onDue = (id) => {
    ticks.push([id, clock.now()]);
    if (ticks.length === 2) timers.start(id, 30);
    if (ticks.length === 4) timers.stop(id);
  };
  timers.start(1, 100);
  clock.advance(1000);
  assert.deepEqual(ticks.map((t) => t[1]), [100, 200, 230, 260]);
});
