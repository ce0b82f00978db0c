// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An outside audit: axe-core (a dev dependency, pinned) with the rules of WCAG 2.0, 2.1
// and 2.2 at levels A and AA and its best practices, none switched off, on a desktop
// screen and on a phone held upright and sideways, in Czech and English, in both
// browsers, at start and with the other effect chosen, and with the labels and the
// explanation on. It finds nothing.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const tags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"];

// What axe finds in the page as it is now: one line a rule and element.
async function audit(tab) {
  await tab.page.addScriptTag({ content: axeSource });
  return tab.evaluate(async (values) => {
    const results = await window.axe.run(document, { runOnly: { type: "tag", values }, resultTypes: ["violations"] });
    return results.violations.flatMap((v) => v.nodes.map((n) => `${v.id} (${v.impact}): ${n.target.join(" ")}: ${n.failureSummary}`));
  }, tags);
}

for (const engine of engines) {
  describe(`${engine.name}: axe-core`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    const screens = [[{ width: 1366, height: 768 }, 1], [{ width: 360, height: 640 }, 3], [{ width: 640, height: 360 }, 3]];
    for (const [viewport, scale] of screens) {
      for (const lang of ["cs", "en", "cs&labels=1&explain=1"]) {
        test(`${viewport.width} x ${viewport.height}, ${lang}: nothing found`, async () => {
          const tab = await browser.open({ viewport, scale, query: `?lang=${lang}`, touch: viewport.width < 1000, clock: false });
          assert.deepEqual(await audit(tab), [], "at start");
          await tab.click("#Panel3");
          assert.deepEqual(await audit(tab), [], "electroluminescence");
          await tab.close();
        });
      }
    }
  });
}
