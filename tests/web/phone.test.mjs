// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Phones: below one CSS pixel a form pixel the control panel leaves the picture for a
// finger, under it upright and beside it sideways, in every language: captions of 12 CSS
// pixels or more, every target at least 44 x 44 CSS pixels as drawn, nothing overlapping,
// nothing scrolling, the toolbar within two rows, the picture as large as the rest allows
// and still the driver's picture; a tap chooses the effect and a drag moves the slider.
// With the labels and the explanation on, the explanation follows the panel at a size
// that reads, and their switches keep the toolbar to two rows.
// From one CSS pixel a form pixel up the page is as it was (screens.test.mjs).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { chromium, engines } from "./browsers.mjs";
import { H, W, canvasPixels, driverPicture, runDriver, sceneDifferences } from "./support.mjs";


// Boxes (CSS pixels) and font sizes of what a finger meets.
function seen(tab) {
  return tab.evaluate(() => {
    const box = (node) => {
      const r = node.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const shown = (node) => node.checkVisibility();
    const targets = {};
    for (const node of document.querySelectorAll("#phone .effect, #phone input, #phone button, #toolbar button, #toolbar select")) {
      if (shown(node)) targets[node.id] = box(node);
    }
    const fonts = {};
    for (const node of document.querySelectorAll("#phone .effect, #phone .caption, #phone button, #phone p:not(:empty), #toolbar button, #toolbar select")) {
      if (shown(node)) fonts[node.id] = parseFloat(getComputedStyle(node).fontSize);
    }
    const rows = new Set([...document.querySelectorAll("#toolbar > :not(.unseen)")].filter(shown).map((n) => Math.round(n.getBoundingClientRect().top)));
    const page = document.scrollingElement;
    return {
      mode: document.documentElement.dataset.phone || "", canvas: box(document.getElementById("scene")),
      panel: box(document.querySelector(".panel .effect").parentNode), host: box(document.getElementById("phone")), toolbar: box(document.getElementById("toolbar")),
      cover: shown(document.getElementById("panel-cover")), targets, fonts, rows: rows.size,
      scrolls: page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight,
      reaches: [...document.querySelectorAll(".reach")].filter((n) => !n.hidden).length,
    };
  });
}

const overlap = (a, b) => a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
const inside = (a, view) => a.x >= -0.01 && a.y >= -0.01 && a.x + a.width <= view.width + 0.01 && a.y + a.height <= view.height + 0.01;

for (const engine of engines) describe(`${engine.name}: phones`, () => {
  let browser;
  before(async () => { browser = await engine.launch(); });
  after(async () => { await browser?.close(); });

  const phones = [[{ width: 360, height: 640 }, 3, "under"], [{ width: 640, height: 360 }, 3, "beside"]];
  for (const [viewport, ratio, mode] of phones) {
    for (const [language, overlays] of [["cs", ""], ["de", ""], ["en", ""], ["sk", ""], ["cs", "&labels=1&explain=1"], ["de", "&labels=1&explain=1"]]) {
      test(`${viewport.width} x ${viewport.height}, ${language}${overlays}: the controls ${mode} the picture, for a finger`, async () => {
        const tab = await browser.open({ viewport, scale: ratio, touch: true, clock: false, query: `?lang=${language}${overlays}` });
        for (const effect of ["#Panel2", "#Panel3"]) {
          await tab.evaluate((q) => document.querySelector(q).click(), effect);
          const s = await seen(tab);
          assert.equal(s.mode, mode);
          assert.equal(s.scrolls, false, "the page scrolls");
          assert.ok(s.cover, "the control panel's place in the picture is covered");
          assert.equal(s.reaches, 0);
          for (const [name, box] of Object.entries({ canvas: s.canvas, panel: s.panel, toolbar: s.toolbar })) {
            assert.ok(inside(box, viewport), `${name} ${JSON.stringify(box)} leaves the viewport`);
          }
          assert.ok(!overlap(s.canvas, s.panel) && !overlap(s.canvas, s.toolbar) && !overlap(s.panel, s.toolbar),
            `overlap: ${JSON.stringify(s)}`);
          if (mode === "under") {
            assert.ok(s.panel.y >= s.canvas.y + s.canvas.height - 0.5, "the panel is under the picture");
            assert.ok(Math.abs(s.canvas.width - viewport.width) < 0.5, `the picture ${s.canvas.width} wide`);
            assert.ok(s.rows <= 2, `the toolbar in ${s.rows} rows`);
          } else {
            assert.ok(s.panel.x >= s.canvas.x + s.canvas.width - 0.5, "the panel is beside the picture");
            // As large as the room beside the panel and above the toolbar allows.
            const room = { width: s.host.x, height: s.toolbar.y - 8 };
            assert.ok(Math.abs(s.canvas.width - room.width) < 1 || Math.abs(s.canvas.height - room.height) < 1,
              `the picture ${JSON.stringify(s.canvas)} in ${JSON.stringify(room)}`);
          }
          assert.ok(Math.abs(s.canvas.height / H - s.canvas.width / W) < 1e-3, "scaled alike both ways");
          for (const [id, box] of Object.entries(s.targets)) {
            assert.ok(box.width >= 44 && box.height >= 44, `${id} ${JSON.stringify(box)}`);
            for (const [other, o] of Object.entries(s.targets)) {
              if (other !== id) assert.ok(!overlap(box, o), `${id} and ${other} overlap`);
            }
          }
          assert.equal(Object.keys(s.targets).filter((id) => /^(Panel|ScrollBar)/.test(id)).length, 3);
          for (const [id, size] of Object.entries(s.fonts)) assert.ok(size >= 12, `${id} at ${size} px`);
          if (overlays) {
            assert.ok(s.fonts.explanation >= 15, "the explanation follows the panel, at its size");
            assert.ok(await tab.evaluate(() => document.querySelector("#phone #explanation") !== null));
            // Beside the picture the panel's own scroll reaches it.
            if (mode === "under") assert.ok(inside(await tab.box("#explanation"), viewport), "the explanation on screen");
          }
        }
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      });
    }
  }
});

// A finger's tap and drag, and a window resized across the phone layout (Chromium's).
describe("phones, by touch", () => {
  let browser;
  before(async () => { browser = await chromium.launch(); });
  after(async () => { await browser?.close(); });

  test("360 x 640: a tap chooses the effect, a drag moves the slider, the picture is the driver's", async () => {
    const tab = await browser.open({ viewport: { width: 360, height: 640 }, scale: 3, touch: true });
    const { page } = tab;
    await page.touchscreen.tap(...centre(await tab.box("#Panel3")));
    let script = "click Panel3\n";
    assert.equal(await tab.state(), runDriver(script + "state\n").out, "after the tap");
    const slider = await tab.box("#ScrollBar2");
    const y = slider.y + slider.height / 2;
    await page.mouse.move(slider.x + 22, y);   // the thumb at 0
    await page.mouse.down();
    await page.mouse.move(slider.x + slider.width - 2, y, { steps: 8 });
    await page.mouse.up();
    script += "slide ScrollBar2 1\nslide ScrollBar2 2\n";
    assert.equal(await tab.state(), runDriver(script + "state\n").out, "after the drag");
    await tab.runFor(640);
    script += "wait 640\n";
    const diff = sceneDifferences(await canvasPixels(tab), driverPicture(script));
    assert.equal(diff.count, 0, diff.found.join("; "));
    assert.deepEqual(await tab.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await tab.close();
  });

  test("from one CSS pixel a form pixel up, no phone layout; back and forth keeps the focus", async () => {
    const tab = await browser.open({ viewport: { width: 1000, height: 600 }, clock: false });
    assert.equal((await seen(tab)).mode, "");
    assert.equal(await tab.focused(), "ScrollBar1");
    await tab.page.setViewportSize({ width: 400, height: 700 });
    await tab.waitFor(() => document.documentElement.dataset.phone === "under");
    assert.equal(await tab.focused(), "ScrollBar1");
    await tab.page.setViewportSize({ width: 1000, height: 600 });
    await tab.waitFor(() => !document.documentElement.dataset.phone);
    const box = await tab.box("#Panel2");
    const canvas = await tab.box("#scene");
    assert.deepEqual([box.x - canvas.x, box.y - canvas.y, box.width, box.height], [8, 336, 137, 25]);
    await tab.close();
  });
});

function centre(box) {
  return [box.x + box.width / 2, box.y + box.height / 2];
}
