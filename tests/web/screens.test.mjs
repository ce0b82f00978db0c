// The page on screens of every size, in Chromium's device emulation: the form scaled by
// whole device pixels where it fits, each scene pixel an even block; full screen on F.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import pngjs from "pngjs";
import { chromium } from "./browsers.mjs";
import { H, W, canvasPixels } from "./support.mjs";

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser?.close(); });

describe("presentation", () => {
  // Viewport, device pixel ratio, whole-number scale expected.
  const cases = [
    [{ width: 1000, height: 600 }, 1, 1],
    [{ width: 1920, height: 1080 }, 1, 2],
    [{ width: 1000, height: 600 }, 2, 1],
    [{ width: 700, height: 400 }, 1, 1],
  ];
  for (const [viewport, ratio, scale] of cases) {
    test(`${viewport.width} x ${viewport.height} at ${ratio}x: scale ${scale}, centred, every scene pixel an even block`, async () => {
      const tab = await browser.open({ viewport, scale: ratio, clock: false });
      const box = await tab.box("#scene");
      assert.equal(box.width, W * scale);
      assert.equal(box.height, H * scale);
      const centre = (space, size) => Math.max(0, Math.floor((space - size) / 2));
      assert.ok(Math.abs(box.x - centre(viewport.width, box.width)) <= 1, `left ${box.x}`);
      assert.ok(Math.abs(box.y - centre(viewport.height, box.height)) <= 1, `top ${box.y}`);
      assert.equal(await tab.evaluate(() => getComputedStyle(document.getElementById("scene")).imageRendering), "pixelated");

      // A screenshot of the viewport: each scene pixel of the top-left part (the P, the
      // band edges) is a block of scale x ratio device pixels of one colour, the canvas's.
      const block = scale * ratio;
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
});
