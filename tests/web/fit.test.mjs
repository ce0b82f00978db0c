// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's caption-fitting rule (fit.js, tarnivelFittingSize) is the core's
// FittingFontSize written once more, because the page fits its captions before the core
// runs. Here the two answer every size a caption is drawn at (0 to 64: up to scale 4 and
// beyond) for every room up to 400 pixels, on captions of several widths a pixel of
// size, in the checks build, which hands the core's rule out.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { chromium } from "./browsers.mjs";

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser?.close(); });

test("the page fits a caption as the core does, at every size and room", async () => {
  const tab = await browser.open({ name: "tarnivel-checks.html" });
  const differ = await tab.evaluate(() => {
    const found = [];
    for (const perSize of [1, 3, 7, 12]) {
      for (let size = 0; size <= 64; ++size) {
        for (let room = 0; room <= 400; ++room) {
          const page = tarnivelFittingSize(size, (pixels) => perSize * pixels <= room);
          const core = window.tarnivel.fittingFontSize(size, room, perSize);
          if (page !== core) found.push({ perSize, size, room, page, core });
        }
      }
    }
    return found;
  });
  assert.deepEqual(differ.slice(0, 5), [], `${differ.length} cases differ`);
  assert.deepEqual(tab.seen.errors, []);
  await tab.close();
});
