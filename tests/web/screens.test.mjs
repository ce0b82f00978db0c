// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on screens of every size, in Chromium's device emulation: the form scaled by
// whole device pixels where it fits, each scene pixel an even block; on tablets a finger
// reaches every effect button and slider and drags the slider without moving the page;
// full screen on F. Screens smaller than the form are phone.test.mjs's.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import pngjs from "pngjs";
import { chromium } from "./browsers.mjs";
import { H, W, canvasPixels, driverPicture, runDriver, sceneDifferences } from "./support.mjs";

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser?.close(); });

describe("presentation", () => {
  // Viewport (CSS pixels), device pixel ratio, and the whole number of device pixels per
  // form pixel expected: the largest that fits the viewport's device pixels, 1 below.
  const cases = [
    [{ width: 1000, height: 600 }, 1, 1],
    [{ width: 1920, height: 1080 }, 1, 2],
    [{ width: 1000, height: 600 }, 2, 2],
    [{ width: 1280, height: 720 }, 1.5, 2],   // a 1920 x 1080 laptop at 150 %
    [{ width: 1024, height: 600 }, 1, 1],
  ];
  for (const [viewport, ratio, block] of cases) {
    test(`${viewport.width} x ${viewport.height} at ${ratio}x: ${block} device pixels a pixel, centred, every scene pixel an even block`, async () => {
      const tab = await browser.open({ viewport, scale: ratio, clock: false });
      const box = await tab.box("#scene");
      assert.ok(Math.abs(box.width * ratio - W * block) < 0.01, `width ${box.width * ratio} device pixels`);
      assert.ok(Math.abs(box.height * ratio - H * block) < 0.01, `height ${box.height * ratio} device pixels`);
      // Centred to a whole CSS pixel that is a whole device pixel (at 1.5, every second one).
      const centre = (space, size) => Math.max(0, Math.floor((space - size) / 2));
      for (const [at, space, size] of [[box.x, viewport.width, W], [box.y, viewport.height, H]]) {
        assert.ok(Math.abs(at * ratio - centre(space * ratio, size * block)) <= 2 * ratio, `placed at ${at}`);
        assert.ok(Math.abs(at * ratio - Math.round(at * ratio)) < 0.01, `placed at ${at}: between device pixels`);
      }
      assert.equal(await tab.evaluate(() => getComputedStyle(document.getElementById("scene")).imageRendering), "pixelated");

      // A screenshot of the viewport: each scene pixel of the top-left part (the P, the
      // band edges) is a block of `block` device pixels of one colour, the canvas's.
      const shot = pngjs.PNG.sync.read(await tab.screenshot());
      const frame = await canvasPixels(tab);
      const left = Math.round(box.x * ratio);
      const top = Math.round(box.y * ratio);
      let bad = 0;
      for (let sy = 0; sy < 240 && bad < 5; ++sy) {
        for (let sx = 0; sx < 300 && bad < 5; ++sx) {
          const f = (sy * W + sx) * 4;
          for (let dy = 0; dy < block; ++dy) {
            for (let dx = 0; dx < block; ++dx) {
              const s = ((top + sy * block + dy) * shot.width + left + sx * block + dx) * 4;
              if (shot.data[s] !== frame[f] || shot.data[s + 1] !== frame[f + 1] || shot.data[s + 2] !== frame[f + 2]) ++bad;
            }
          }
        }
      }
      assert.equal(bad, 0, "scene pixels drawn unevenly or in other colours");
      await tab.close();
    });
  }

  test("F and the button ask for full screen", async () => {
    const tab = await browser.open({ clock: false });
    assert.ok(await tab.page.getByRole("button", { name: "Celá obrazovka (F)" }).isVisible());
    await tab.press("f");
    await tab.waitFor(() => document.fullscreenElement !== null, null, 3000);
    await tab.press("f");
    await tab.waitFor(() => document.fullscreenElement === null, null, 3000);
    await tab.close();
  });

  // Where the title cannot be seen, the mark says the pace in a box large enough to be
  // read from the back of the room, on top of everything: in the screen's top left corner
  // where the margin beside or above the form has room for it, else over the form's own
  // corner (presentation/pace_mark.h), the explanation's strip counted as the form's.
  for (const explanation of [true, false]) {
    test(`full screen on a 1366 x 768 projector, ${explanation ? "with" : "without"} the explanation: the mark shows, at least 20 CSS pixels high`, async () => {
      const tab = await browser.open({ viewport: { width: 1366, height: 768 }, clock: false });
      if (explanation) await tab.press("v");
      await tab.press("f");
      // Once the browser has said so, the toolbar keeps only the teacher's controls.
      await tab.waitFor(() => document.fullscreenElement !== null && document.getElementById("save-picture").hidden, null, 3000);
      const mark = () => tab.evaluate(() => {
        const node = document.getElementById("pace-mark");
        const box = (n) => { const r = n.getBoundingClientRect(); return { x: r.x, y: r.y, right: r.right, bottom: r.bottom }; };
        const at = box(node);
        // Taps go through the mark; asked what lies on top, it answers for itself.
        node.style.pointerEvents = "auto";
        const top = document.elementFromPoint((at.x + at.right) / 2, (at.y + at.bottom) / 2);
        node.style.pointerEvents = "";
        return { text: node.textContent, shown: node.checkVisibility(), at, onTop: top === node,
                 form: box(document.getElementById("scene")), strip: box(document.getElementById("explanation")) };
      });
      for (const [key, words] of [["p", "pozastaveno"], ["-", "pozastaveno, zpomaleno 2x"], ["p", "zpomaleno 2x"]]) {
        await tab.press(key);
        const m = await mark();
        assert.equal(m.text, words);
        assert.ok(m.shown && m.onTop, `${words}: not on show`);
        assert.ok(m.at.bottom - m.at.y >= 20, `${words}: ${m.at.bottom - m.at.y} CSS pixels high`);
        assert.ok(m.at.x >= 0 && m.at.y >= 0 && m.at.right <= 1366 && m.at.bottom <= 768, `${words} off the screen`);
        assert.equal(explanation, m.strip.bottom > m.form.bottom, "the strip under the form");
        const form = { x: m.form.x, y: m.form.y, bottom: explanation ? m.strip.bottom : m.form.bottom };
        const clear = m.at.right + 8 <= form.x || m.at.bottom + 8 <= form.y;
        const corner = clear ? [8, 8] : [Math.round(form.x) + 8, Math.round(form.y) + 8];
        assert.deepEqual([m.at.x, m.at.y], corner, `${words}: ${JSON.stringify(m.at)}, the form ${JSON.stringify(form)}`);
      }
      // Out of full screen (once the browser has said so) the mark is back in the toolbar.
      await tab.press("f");
      await tab.waitFor(() => document.fullscreenElement === null && !document.getElementById("pace-mark").hasAttribute("style"),
                        null, 3000);
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });
  }
});

// Where the form's elements lie in it (form pixels): the control panel and its controls.
const drawn = {
  Panel1: { x: 0, y: 328, width: 273, height: 113 },
  Panel2: { x: 8, y: 336, width: 137, height: 25 },
  Panel3: { x: 8, y: 376, width: 137, height: 25 },
  ScrollBar1: { x: 168, y: 408, width: 89, height: 17 },
  ScrollBar2: { x: 168, y: 408, width: 89, height: 17 },
};

// What the page shows at a viewport: the canvas's box, the controls' boxes, the reaches'
// boxes, whether anything can scroll, the toolbar's box. CSS pixels of the viewport.
function layout(tab) {
  return tab.evaluate(() => {
    const box = (node) => {
      const r = node.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const page = document.scrollingElement;
    const reaches = {};
    for (const node of document.querySelectorAll(".reach")) if (!node.hidden) reaches[node.dataset.for] = box(node);
    const controls = {};
    for (const id of ["Panel1", "Panel2", "Panel3", "ScrollBar1", "ScrollBar2"]) {
      const node = document.getElementById(id);
      if (node.checkVisibility()) controls[id] = box(node);
    }
    return {
      canvas: box(document.getElementById("scene")), controls, reaches, toolbar: box(document.getElementById("toolbar")),
      scrolls: page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight,
      view: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      smooth: getComputedStyle(document.getElementById("scene")).imageRendering,
    };
  });
}

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
const near = (a, b) => Math.abs(a - b) < 0.02;

describe("every screen", () => {
  // Viewport, device pixel ratio, CSS pixels per form pixel expected (whole device
  // pixels where the form fits, else the largest that fits, smooth).
  // Below one CSS pixel a form pixel the controls leave the form (phone.test.mjs).
  const screens = [
    [{ width: 1024, height: 600 }, 1, 1],
    [{ width: 1024, height: 768 }, 2, 1],   // a tablet (at 1280 x 800 the sharp scale fills it)
    [{ width: 880, height: 560 }, 1, 0],    // 0: whatever fits above the toolbar
  ];
  for (const [viewport, ratio, scale] of screens) {
    test(`${viewport.width} x ${viewport.height} at ${ratio}x with touch: the whole form on screen, no scrolling, every control reachable`, async () => {
      const tab = await browser.open({ viewport, scale: ratio, touch: true, clock: false });
      const seen = await layout(tab);
      assert.equal(seen.scrolls, false, "the page scrolls");
      const c = seen.canvas;
      assert.ok(c.x >= 0 && c.y >= 0 && c.x + c.width <= viewport.width + 0.01 && c.y + c.height <= viewport.height + 0.01,
        `the form ${JSON.stringify(c)} leaves the viewport`);
      assert.ok(!overlap(c, seen.toolbar), "the toolbar covers the form");
      const s = c.width / W;
      if (scale) assert.ok(near(s, scale), `scale ${s}, not ${scale}`);
      assert.ok(near(c.height / H, s), "scaled alike both ways");
      assert.equal(seen.smooth, Number.isInteger(Math.round(s * ratio * 1e6) / 1e6) ? "pixelated" : "auto");

      // The controls lie over their drawn places, scaled with the form.
      for (const [id, box] of Object.entries(seen.controls)) {
        const want = drawn[id];
        assert.ok(near(box.x, c.x + want.x * s) && near(box.y, c.y + want.y * s) && near(box.width, want.width * s) &&
          near(box.height, want.height * s), `${id} at ${JSON.stringify(box)}`);
      }
      // A finger reaches each control on 44 x 44 CSS pixels at least, holding its drawn
      // box, inside the viewport, and no two reaches overlap.
      const targets = Object.keys(seen.controls).filter((id) => id !== "Panel1");
      assert.deepEqual(Object.keys(seen.reaches).sort(), targets.sort());
      for (const id of targets) {
        const r = seen.reaches[id], box = seen.controls[id];
        const holds = r.x <= box.x + 0.05 && r.y <= box.y + 0.05 && r.x + r.width >= box.x + box.width - 0.05 &&
          r.y + r.height >= box.y + box.height - 0.05;
        assert.ok(r.width >= 44 && r.height >= 44,
          `${id} reach ${JSON.stringify(r)}`);
        assert.ok(holds, `${id} reach ${JSON.stringify(r)} does not hold ${JSON.stringify(box)}`);
        assert.ok(r.x >= -0.05 && r.y >= -0.05 && r.x + r.width <= viewport.width + 0.05 && r.y + r.height <= viewport.height + 0.05);
        for (const other of targets) {
          const o = seen.reaches[other];
          if (other !== id) assert.ok(!overlap(r, { x: o.x + 0.05, y: o.y + 0.05, width: o.width - 0.1, height: o.height - 0.1 }), `${id} and ${other} overlap`);
        }
      }
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });
  }

  test("a mouse alone: no reaches, the controls are what they were", async () => {
    const tab = await browser.open({ viewport: { width: 800, height: 600 }, clock: false });
    assert.deepEqual((await layout(tab)).reaches, {});
    await tab.close();
  });

  test("1024 x 600 at 1x: a tap chooses the effect, a drag sets the level, the page stays put", async () => {
    const tab = await browser.open({ viewport: { width: 1024, height: 600 }, scale: 1, touch: true });
    const { page } = tab;
    const cdp = await tab.context.newCDPSession(page);
    let seen = await layout(tab);
    // A tap just below the drawn button, on its reach.
    const button = seen.controls.Panel3;
    await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height + 6);
    let script = "click Panel3\n";
    assert.equal(await tab.state(), runDriver(script + "state\n").out, "after the tap");
    assert.equal(await tab.attribute("#Panel3", "aria-pressed"), "true");

    // A drag from the slider's left end to past its right end, above the drawn slider.
    seen = await layout(tab);
    const slider = seen.controls.ScrollBar2;
    const reach = seen.reaches.ScrollBar2;
    const y = reach.y + 4;
    const touch = (type, x) => cdp.send("Input.dispatchTouchEvent",
      { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 10, radiusY: 10 }] });
    await touch("touchStart", slider.x + 1);
    for (let i = 1; i <= 8; ++i) await touch("touchMove", slider.x + (slider.width + 20) * i / 8);
    await touch("touchEnd");
    script += "slide ScrollBar2 1\nslide ScrollBar2 2\n";
    assert.equal(await tab.state(), runDriver(script + "state\n").out, "after the drag");
    assert.deepEqual(await tab.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1]);
    // The canvas is the driver's picture, as at any size.
    await tab.runFor(640);
    script += "wait 640\n";
    const diff = sceneDifferences(await canvasPixels(tab), driverPicture(script));
    assert.equal(diff.count, 0, diff.found.join("; "));
    // A tap on the drawn button itself, and no double-tap zoom on the controls.
    seen = await layout(tab);
    // A tap right after the drag's end may be taken by the browser for a touch that
    // stops the drag's gesture, and make no click: the finger rests a moment first.
    await page.waitForTimeout(500);
    await page.touchscreen.tap(seen.controls.Panel2.x + 10, seen.controls.Panel2.y + 2);
    assert.equal(await tab.state(), runDriver(script + "click Panel2\nstate\n").out, "after the tap on Panel2");
    for (const selector of ["#Panel2", "#Panel3", ".reach[data-for=Panel2]"]) {
      assert.equal(await tab.evaluate((q) => getComputedStyle(document.querySelector(q)).touchAction, selector), "manipulation");
    }
    for (const selector of ["#ScrollBar1", ".reach[data-for=ScrollBar1]"]) {
      assert.equal(await tab.evaluate((q) => getComputedStyle(document.querySelector(q)).touchAction, selector), "none");
    }
    assert.equal(await tab.attribute("meta[name=viewport]", "content"), "width=device-width, initial-scale=1");
    assert.deepEqual(tab.seen.errors, []);
    await tab.close();
  });
});
