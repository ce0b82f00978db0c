// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar's "Uložit obrázek" in each browser: it downloads the whole form as the page
// shows it, one pixel a form pixel, named by the effect and the level on show. The
// download is caught where the page starts it (the link's click), and its PNG decoded in
// the page. Against the driver's `png` of the same state: the same size, the scene and
// the labels' sprites and bracket pixel for pixel, and where the two draw text (the
// panel's captions, the labels, the explanation) in their own fonts the same words: ink
// in the same boxes, starting and ending in the same columns and rows but for a pixel
// or two.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";
import { H, W, canvasPixels, controlPanel, driverPng, sceneDifferences } from "./support.mjs";

// Every link the page clicks is noted instead of followed: its name and the PNG behind it
// as RGBA pixels.
const catchDownloads = (tab) => tab.evaluate(() => {
  window.downloads = [];
  HTMLAnchorElement.prototype.click = function () {
    const { download, href } = this;
    window.downloads.push(fetch(href).then((r) => r.blob()).then((blob) => createImageBitmap(blob)).then((bitmap) => {
      const canvas = document.createElement("canvas");
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return { download, href: href.slice(0, 5), width: bitmap.width, height: bitmap.height, pixels: btoa(text) };
    }));
  };
});

// The pictures downloaded so far, once there are `count`.
async function downloads(tab, count) {
  let files = [];
  // Up to 20 s: on a loaded machine (two cores shared with builds) encoding the PNG took
  // over 5.
  for (let i = 0; i < 200 && files.length < count; ++i) {
    files = await tab.evaluate(() => Promise.all(window.downloads));
    if (files.length < count) await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return files.map((file) => ({ ...file, data: Buffer.from(file.pixels, "base64") }));
}

// Where the page draws words in the form, in form pixels: the captions of the controls
// on show (a button's inside its bevel, a label's line as laid out), and the slider.
const wordBoxes = (tab) => tab.evaluate(() => {
  const form = document.getElementById("form");
  const boxes = [];
  for (const node of form.querySelectorAll(".effect, .caption, input[type=range]")) {
    if (!node.checkVisibility()) continue;
    let left = 0, top = 0;
    for (let n = node; n !== form; n = n.offsetParent) { left += n.offsetLeft; top += n.offsetTop; }
    const kind = node.localName === "input" ? "slider" : "text";
    const inset = node.localName === "button" ? 3 : 0;
    boxes.push({ what: node.id || node.textContent, kind,
                 box: [left + inset, top + inset, node.offsetWidth - 2 * inset, node.offsetHeight - 2 * inset] });
  }
  return boxes;
});

const within = ([left, top, width, height], x, y) => x >= left && x < left + width && y >= top && y < top + height;

// The columns and rows where `png` has ink in `box`: dark pixels for text, for the slider anything
// but the panel's face around it. null where there is none.
function ink(png, [left, top, width, height], kind) {
  const face = png.data.subarray((top * png.width + left - 1) * 4, (top * png.width + left - 1) * 4 + 3);
  let first = Infinity, last = -Infinity, high = Infinity, low = -Infinity, count = 0;
  for (let y = top; y < top + height; ++y) {
    for (let x = left; x < left + width; ++x) {
      const i = (y * png.width + x) * 4;
      const [r, g, b] = png.data.subarray(i, i + 3);
      const inked = kind === "slider" ? r !== face[0] || g !== face[1] || b !== face[2] : Math.max(r, g, b) < 100;
      if (!inked) continue;
      ++count;
      first = Math.min(first, x);
      last = Math.max(last, x);
      high = Math.min(high, y);
      low = Math.max(low, y);
    }
  }
  return count ? { first, last, top: high, bottom: low, count } : null;
}

for (const engine of engines) {
  describe(`${engine.name}: the picture's download`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    test("the whole form as a PNG, named by the state, its scene the canvas", async () => {
      const tab = await browser.open();
      await catchDownloads(tab);
      assert.equal(await tab.text("#save-picture"), "Uložit obrázek");
      await tab.click("#save-picture");
      await tab.press("p");           // held, so that the canvas stays as it was saved
      await tab.click("#Panel3");
      await tab.press("End");
      await tab.runFor(300);
      const canvas = await canvasPixels(tab);
      await tab.click("#save-picture");
      const files = await downloads(tab, 2);
      assert.deepEqual(files.map((f) => f.download), ["tarnivel-photovoltaic-0.png", "tarnivel-electroluminescence-2.png"]);
      for (const file of files) {
        assert.deepEqual([file.width, file.height], [W, H]);
        assert.equal(file.href, "blob:");
      }
      const diff = sceneDifferences(files[1].data, canvas);
      assert.equal(diff.count, 0, `the picture's scene is not the canvas: ${diff.found.join("; ")}`);
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    // How each state is reached in the page (a link, keys, clicks) and in the driver.
    const cases = [
      { what: "1.9 V, paused", query: "?effect=el&level=2&paused=1", keys: [], script: "click Panel3\nslide ScrollBar2 2" },
      { what: "illumination 1, the labels and the explanation", query: "", keys: ["ArrowRight", "l", "v"],
        script: "slide ScrollBar1 1\nlabels on\nexplain on" },
      { what: "1.7 V in English, the labels and the explanation", query: "?lang=en&labels=1&explain=1&effect=el",
        keys: ["ArrowRight"], script: "lang en\nclick Panel3\nslide ScrollBar2 1\nlabels on\nexplain on" },
    ];
    for (const { what, query, keys, script } of cases) {
      test(`${what}: the driver's picture, its words in the page's fonts`, async () => {
        const tab = await browser.open({ query });
        await catchDownloads(tab);
        for (const key of keys) await tab.press(key);
        await tab.click("#save-picture");
        const [file] = await downloads(tab, 1);
        const driver = driverPng(script);
        assert.deepEqual([file.width, file.height], [driver.width, driver.height], "the size");
        const saved = { width: file.width, height: file.height, data: file.data };
        const labels = script.includes("labels on") ? await tab.evaluate(() => window.tarnivel.displayList("labels", 1)) : null;
        const labelBoxes = labels ? labels.items.filter((item) => item.text !== undefined).map((t) => t.box) : [];
        const panel = [controlPanel.left, controlPanel.top, controlPanel.width, controlPanel.height];

        // Pixel for pixel but where words are drawn in the platform's fonts.
        let differ = 0;
        const found = [];
        for (let y = 0; y < H; ++y) {
          for (let x = 0; x < W; ++x) {
            if (within(panel, x, y) || labelBoxes.some((box) => within(box, x, y))) continue;
            const i = (y * W + x) * 4;
            if (saved.data[i] === driver.data[i] && saved.data[i + 1] === driver.data[i + 1] && saved.data[i + 2] === driver.data[i + 2]) continue;
            if (++differ <= 5) found.push(`(${x}, ${y})`);
          }
        }
        assert.equal(differ, 0, `${differ} pixels of the scene differ from the driver's: ${found.join(" ")}`);

        // The same words in the same boxes: the panel's captions and slider, the labels,
        // each line of the explanation (its strip's lines from the core's wrapping).
        const boxes = await wordBoxes(tab);
        for (const box of labelBoxes) boxes.push({ what: "a label", kind: "text", box });
        if (driver.height > H) {
          const explanation = await tab.evaluate(() => {
            const strip = document.getElementById("explanation");
            return { lines: strip.children.length, margin: parseFloat(strip.style.padding),
                     lineHeight: parseFloat(strip.style.lineHeight) };
          });
          assert.ok(explanation.lines >= 1);
          for (let i = 0; i < explanation.lines; ++i) {
            boxes.push({ what: `explanation line ${i + 1}`, kind: "text",
                         box: [0, H + explanation.margin + i * explanation.lineHeight, W, explanation.lineHeight] });
          }
        }
        assert.ok(boxes.filter((b) => b.kind === "text").length >= 3 && boxes.some((b) => b.kind === "slider"));
        for (const { what: where, kind, box } of boxes) {
          const ours = ink(saved, box, kind);
          const theirs = ink(driver, box, kind);
          assert.ok(ours && theirs, `${where} ${JSON.stringify(box)}: ink in the page's ${Boolean(ours)}, the driver's ${Boolean(theirs)}`);
          if (kind !== "text") continue;
          const slack = 2 + Math.round((theirs.last - theirs.first) / 100);
          assert.ok(Math.abs(ours.first - theirs.first) <= slack && Math.abs(ours.last - theirs.last) <= slack &&
                    Math.abs(ours.top - theirs.top) <= 2 && Math.abs(ours.bottom - theirs.bottom) <= 2,
            `${where}: ink in columns ${ours.first} to ${ours.last}, rows ${ours.top} to ${ours.bottom}; the driver's ` +
            `${theirs.first} to ${theirs.last}, ${theirs.top} to ${theirs.bottom}`);
        }
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      });
    }
  });
}
