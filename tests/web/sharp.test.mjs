// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a projector's screen, in each browser: at 1366 x 768, where scale 2 does not
// fit and 1 would leave most of it empty, the form fills the screen drawn at 2 and reduced
// smoothly, every one-pixel line of the scene still a line; at 1920 x 1080 it stays at
// exactly 2. Before the core runs the page shows the plan the core gave when the page
// was written. Every caption fits its control, even in a font much wider than the form's.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import pngjs from "pngjs";
import { engines } from "./browsers.mjs";
import { H, W, canvasPixels, languageCodes } from "./support.mjs";

// The scene's pixels of one colour between two of another, across (a vertical line) or
// down (a horizontal one): [x, y, line colour, background colour].
function thinLines(frame) {
  const at = (x, y) => frame.readUInt32BE((y * W + x) * 4) >>> 8;
  const found = [];
  for (let y = 1; y < 320; ++y) {
    for (let x = 1; x < W - 1; ++x) {
      const c = at(x, y);
      for (const [a, b] of [[at(x - 1, y), at(x + 1, y)], [at(x, y - 1), at(x, y + 1)]]) {
        if (a === b && a !== c) found.push([x, y, c, a]);
      }
    }
  }
  return found;
}

const distance = (p, q) => Math.max(...[16, 8, 0].map((s) => Math.abs(((p >>> s) & 0xff) - ((q >>> s) & 0xff))));

for (const engine of engines) {
  describe(`${engine.name}: a projector's screen`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    test("1366 x 768: fills the screen, sharp; 1920 x 1080: exactly scale 2", async () => {
      for (const viewport of [{ width: 1366, height: 768 }, { width: 1920, height: 1080 }]) {
        const tab = await browser.open({ viewport, clock: false });
        const box = await tab.box("#scene");
        const sharp = await tab.evaluate(() => {
          const node = document.getElementById("sharp");
          return node.hidden ? null : [node.width, node.height];
        });
        if (viewport.width === 1920) {
          assert.deepEqual([box.width, box.height], [2 * W, 2 * H]);
          assert.equal(sharp, null, "a whole scale that fills well is drawn at once");
          await tab.close();
          continue;
        }
        assert.ok(box.width >= 0.9 * viewport.width || box.height >= 0.9 * viewport.height,
          `the form is ${box.width} x ${box.height}`);
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.01 &&
          box.y + box.height <= viewport.height + 0.01, `the form ${JSON.stringify(box)} leaves the screen`);
        assert.deepEqual(sharp, [2 * W, 2 * H], "drawn at 2 before it is reduced");

        // Each scene pixel of a one-pixel line, at its centre on the screen, is still
        // nearer the line's colour than the background's.
        const shot = pngjs.PNG.sync.read(await tab.screenshot());
        const frame = await canvasPixels(tab);
        const f = box.width / W;
        const lines = thinLines(frame);
        assert.ok(lines.length > 100, `only ${lines.length} line pixels`);
        const lost = [];
        for (const [x, y, line, background] of lines) {
          const sx = Math.floor(box.x + (x + 0.5) * f);
          const sy = Math.floor(box.y + (y + 0.5) * f);
          const s = shot.data.readUInt32BE((sy * shot.width + sx) * 4) >>> 8;
          if (distance(s, line) >= distance(s, background)) lost.push(`(${x}, ${y})`);
        }
        assert.deepEqual(lost.slice(0, 5), [], `${lost.length} of ${lines.length} line pixels blurred away`);

        // As the animation runs, each strip the core paints is enlarged too: the sharp
        // canvas is the scene's, every pixel a 2 x 2 block.
        await tab.click("#Panel3");
        await tab.press("End");
        await new Promise((resolve) => setTimeout(resolve, 600));
        const uneven = await tab.evaluate(() => {
          const scene = document.getElementById("scene");
          const sharp = document.getElementById("sharp");
          const a = new Uint32Array(scene.getContext("2d").getImageData(0, 0, scene.width, scene.height).data.buffer);
          const b = new Uint32Array(sharp.getContext("2d").getImageData(0, 0, sharp.width, sharp.height).data.buffer);
          let count = 0;
          for (let y = 0; y < scene.height; ++y) {
            for (let x = 0; x < scene.width; ++x) {
              const v = a[y * scene.width + x];
              for (const at of [2 * y * sharp.width + 2 * x, (2 * y + 1) * sharp.width + 2 * x + 1]) if (b[at] !== v) ++count;
            }
          }
          return count;
        });
        assert.equal(uneven, 0, "the sharp canvas differs from the scene");
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      }
    });

    // What the page shows before the core runs is the core's plan, for rooms on both
    // sides of every edge of the rule, up to the largest scale recorded (16).
    test("before the core runs, the recorded plan is the core's", async () => {
      const tab = await browser.open({
        ready: false, clock: false,
        init: () => {
          const compile = WebAssembly.compileStreaming.bind(WebAssembly);
          const released = new Promise((resolve) => { window.releaseCore = resolve; });
          WebAssembly.compileStreaming = (source) => released.then(() => compile(source));
        },
      });
      const widths = [1, 864, 865, 1081, 1082, 1366, 1729, 1730, 1920, 2162, 2163, 2594, 2595, 3243, 3244, 3459, 3460,
        4324, 4325, 13839, 13840, 14704];
      const heights = [1, 440, 441, 551, 552, 600, 696, 697, 768, 881, 882, 1080, 1102, 1103, 1322, 1323, 1653, 1654,
        1763, 1764, 7055, 7056, 7496];
      const rooms = widths.flatMap((w) => heights.map((h) => [w, h]));
      for (let i = 0; i < 300; ++i) rooms.push([1 + ((i * 7919) % 4000), 1 + ((i * 104729) % 2000)]);
      const plans = (r) => r.map(([w, h]) => window.tarnivel.fitPlan(w, h));
      await tab.waitFor(() => window.tarnivel.firstFrame);
      const recorded = await tab.evaluate(plans, rooms);
      const core = await tab.evaluate((r) => {
        window.releaseCore();
        return window.tarnivel.ready.then(() => r.map(([w, h]) => window.tarnivel.fitPlan(w, h)));
      }, rooms);
      rooms.forEach((room, i) => assert.deepEqual(recorded[i], core[i], `room ${room}`));
      assert.deepEqual(core[rooms.findIndex(([w, h]) => w === 1366 && h === 768)], { scale: 2, width: 1366, height: 696 });
      await tab.close();
    });

    // The captions in a wide font (DejaVu Sans Mono, from fonts-dejavu-core, which
    // tools/setup.sh --all installs): each one that would not fit is drawn smaller until
    // it does; the form's own font keeps every caption at its size.
    test("every caption fits its control, in the form's font and in a wide one", async () => {
      // Each shown caption's width in form pixels, the room the core gives it, its size.
      const captions = (tab) => tab.evaluate(() => {
        const scale = document.getElementById("form").getBoundingClientRect().width / 865;
        return tarnivelStartForm.languages.cs.controls.controls.filter((c) => c.room !== undefined).map((c) => {
          const node = document.getElementById(c.id);
          const range = document.createRange();
          range.selectNodeContents(node);
          return { id: c.id, shown: node.checkVisibility(), text: range.getBoundingClientRect().width / scale, room: c.room,
                   size: node.style.fontSize };
        }).filter((c) => c.shown);
      });
      for (const code of languageCodes) {
        const tab = await browser.open({ query: `?lang=${code}` });
        for (const caption of await captions(tab)) assert.equal(caption.size, "", `${code}: ${caption.id} in the form's font`);
        await tab.evaluate(() => {
          for (const kind of ["button", "label"]) {
            document.documentElement.style.setProperty(`--${kind}-font`, "bold 13px \"DejaVu Sans Mono\"");
          }
        });
        let smaller = 0;
        for (const click of ["#Panel3", "#Panel2"]) {
          await tab.click(click);
          for (const caption of await captions(tab)) {
            assert.ok(caption.text <= caption.room + 0.5, `${code}: "${caption.id}" is ${caption.text} wide`);
            if (caption.size) ++smaller;
          }
        }
        assert.ok(smaller > 0, `${code}: the wide font made no caption smaller`);
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      }
    });
  });
}
