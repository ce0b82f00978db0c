// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels on the diagram and the explanation under it, in the page, in both browsers:
// the explanation of every state in Czech and English is the driver's, in a polite live
// region under the form that the fit counts; the switches by click and key, pressed as
// they are; links and the page's memory; the labels' sprites and bracket are the
// driver's pixels, and their text inks only inside the boxes the core gives it.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";
import { W, H, canvasPixels, driverPng, runDriver } from "./support.mjs";

// Each state, reached in the driver and in the page.
const states = [
  { script: "", effect: "#Panel2", slider: "#ScrollBar1", level: 0 },
  { script: "slide ScrollBar1 1\n", effect: "#Panel2", slider: "#ScrollBar1", level: 1 },
  { script: "slide ScrollBar1 2\n", effect: "#Panel2", slider: "#ScrollBar1", level: 2 },
  { script: "click Panel3\n", effect: "#Panel3", slider: "#ScrollBar2", level: 0 },
  { script: "click Panel3\nslide ScrollBar2 1\n", effect: "#Panel3", slider: "#ScrollBar2", level: 1 },
  { script: "click Panel3\nslide ScrollBar2 2\n", effect: "#Panel3", slider: "#ScrollBar2", level: 2 },
];

function reach(tab, { effect, slider, level }) {
  return tab.evaluate(([e, s, l]) => {
    document.querySelector(e).click();
    const node = document.querySelector(s);
    node.value = String(l);
    node.dispatchEvent(new Event("input"));
  }, [effect, slider, level]);
}

const pressed = (tab) => Promise.all(["#toggle-labels", "#toggle-explanation"].map((s) => tab.attribute(s, "aria-pressed")));
const hasLabels = (tab) => tab.evaluate(() => document.getElementById("labels") !== null);

// The labels' canvas, RGBA, and its size.
async function labelPixels(tab) {
  const { width, height, base64 } = await tab.evaluate(() => {
    const canvas = document.getElementById("labels");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, data: Buffer.from(base64, "base64") };
}

const within = ([left, top, width, height], x, y) => x >= left && x < left + width && y >= top && y < top + height;

for (const engine of engines) {
  describe(`${engine.name}: labels and explanation`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    test("the explanation: each state's text as the driver's, in a polite live region the fit counts", async () => {
      // The form fills the height above the toolbar: with the strip it shrinks to keep the
      // strip on screen (still above its own size, so not laid out for a phone).
      const viewport = { width: 1400, height: 700 };
      const tab = await browser.open({ viewport });
      const strip = "#explanation";
      assert.equal(await tab.attribute(strip, "aria-live"), "polite");
      assert.equal(await tab.text(strip), "", "off at start");
      assert.deepEqual(await pressed(tab), ["false", "false"]);
      const before = await tab.box("#scene");
      await tab.press("v");
      assert.deepEqual(await pressed(tab), ["false", "true"]);
      const form = await tab.box("#scene");
      const under = await tab.box(strip);
      assert.ok(form.width < before.width && form.width >= W, `the form ${form.width} wide, ${before.width} without the strip`);
      assert.equal(await tab.attribute("html", "data-phone"), null);
      assert.ok(Math.abs(under.y - (form.y + form.height)) < 1, "the strip lies under the form");
      assert.ok(Math.abs(under.width - form.width) < 1, "the strip is as wide as the form");
      const bar = await tab.box("#toolbar");
      assert.ok(under.y + under.height <= Math.min(viewport.height, bar.y) + 0.5,
        `the strip ${JSON.stringify(under)} leaves the screen or runs under the toolbar ${JSON.stringify(bar)}`);
      const stripHeight = driverPng("explain on").height - H;
      assert.ok(Math.abs(under.height / form.height - stripHeight / H) < 0.01, "the strip scales with the form");
      for (const language of ["cs", "en"]) {
        await tab.evaluate((code) => {
          const select = document.getElementById("language");
          select.value = code;
          select.dispatchEvent(new Event("change"));
        }, language);
        for (const state of states) {
          await reach(tab, state);
          const expected = runDriver(`lang ${language}\n${state.script}explanation\n`).out;
          assert.equal(`explanation: ${await tab.text(strip)}\n`, expected, `${language}: ${state.script}`);
        }
      }
      // The region stays the same node, so that a screen reader hears each change.
      assert.equal(await tab.evaluate(() => document.querySelectorAll("[aria-live]#explanation").length), 1);
      await tab.click("#toggle-explanation");
      assert.equal(await tab.text(strip), "");
      assert.deepEqual(await tab.box("#scene"), before, "the form as large as before");
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    test("the switches by click and key, a link's choice, a bad value, and the page's memory", async () => {
      const tab = await browser.open({ query: "?labels=1&explain=yes" });
      assert.equal(tab.seen.warnings.length, 1, String(tab.seen.warnings));
      assert.match(tab.seen.warnings[0], /^Tarnivel: explain=yes is ignored/);
      assert.deepEqual(await pressed(tab), ["true", "false"]);
      assert.ok(await hasLabels(tab));
      await tab.click("#toggle-explanation");
      await tab.focus("#ScrollBar1");
      await tab.press("l");
      assert.deepEqual(await pressed(tab), ["false", "true"]);
      assert.equal(await hasLabels(tab), false, "labels off: no canvas of theirs");
      assert.notEqual(await tab.text("#explanation"), "");

      // What the user chose is kept; a link's own choice wins over it.
      const url = tab.url.split("?")[0];
      for (const [query, expected] of [["", ["false", "true"]], ["?labels=1&explain=0", ["true", "false"]]]) {
        tab.also.push(url + query);
        await tab.page.goto(url + query);
        await tab.evaluate(() => window.tarnivel.ready);
        assert.deepEqual(await pressed(tab), expected, query);
        assert.equal(await hasLabels(tab), expected[0] === "true", query);
        assert.equal(await tab.text("#explanation") !== "", expected[1] === "true", query);
      }
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    // At rest the scene is the driver's; over it the legend's sprites and the bracket are
    // the driver's pixels at scale 1 and 2, and the text inks inside its boxes only.
    for (const ratio of [1, 2]) {
      test(`the labels at scale ${ratio}: the driver's sprites and bracket, the text in its boxes`, async () => {
        const tab = await browser.open({ query: "?labels=1&lang=en", scale: ratio });
        for (const state of [states[0], states[3]]) {
          await reach(tab, state);
          const { items } = await tab.evaluate((k) => window.tarnivel.displayList("labels", k), ratio);
          const texts = items.filter((item) => item.text !== undefined);
          const drawn = await labelPixels(tab);
          assert.deepEqual([drawn.width, drawn.height], [W * ratio, H * ratio]);
          const scene = await canvasPixels(tab);
          const driver = driverPng(`lang en\nscale ${ratio}\n${state.script}labels on`);
          // The legend's sprites and the bracket's three bars.
          const areas = items.filter((item) => item.text === undefined).map((item) => item.rect || item.fill);
          assert.equal(items.filter((item) => item.fill).length, 3, "the bands bend at rest: a bracket");
          let compared = 0;
          for (const [left, top, width, height] of areas) {
            for (let y = top; y < top + height; ++y) {
              for (let x = left; x < left + width; ++x) {
                const i = (y * drawn.width + x) * 4;
                const j = (Math.floor(y / ratio) * W + Math.floor(x / ratio)) * 4;
                const shown = drawn.data[i + 3] === 255 ? drawn.data.subarray(i, i + 3) : scene.subarray(j, j + 3);
                assert.deepEqual([...shown], [...driver.data.subarray(i, i + 3)], `(${x}, ${y}) in ${state.script}`);
                ++compared;
              }
            }
          }
          assert.ok(compared > 3 * 17 * 17 * ratio * ratio);
          const boxes = [...texts.map((t) => t.box), ...areas];
          const inked = texts.map(() => 0);
          for (let y = 0; y < drawn.height; ++y) {
            for (let x = 0; x < drawn.width; ++x) {
              if (drawn.data[(y * drawn.width + x) * 4 + 3] === 0) continue;
              assert.ok(boxes.some((box) => within(box, x, y)), `ink at (${x}, ${y}) outside every label`);
              texts.forEach((t, n) => { if (within(t.box, x, y)) ++inked[n]; });
            }
          }
          texts.forEach((t, n) => assert.ok(inked[n] > 0, `"${t.text}" inks nothing`));
        }
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      });
    }
  });
}
