// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar's "Uložit obrázek" in each browser: it downloads the canvas as a PNG at one
// pixel a form pixel, named by the effect and the level on show. The download is caught
// where the page starts it (the link's click), and its PNG decoded in the page.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";
import { canvasPixels } from "./support.mjs";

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

const downloaded = (tab) => tab.evaluate(() => Promise.all(window.downloads));

for (const engine of engines) {
  describe(`${engine.name}: the picture's download`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    test("the canvas as a PNG, named by the state", async () => {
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
      let files = [];
      for (let i = 0; i < 50 && files.length < 2; ++i) {
        files = await downloaded(tab);
        if (files.length < 2) await new Promise((resolve) => setTimeout(resolve, 100));
      }
      assert.deepEqual(files.map((f) => f.download), ["tarnivel-photovoltaic-0.png", "tarnivel-electroluminescence-2.png"]);
      const [W, H] = await tab.evaluate(() => [document.getElementById("scene").width, document.getElementById("scene").height]);
      for (const file of files) {
        assert.deepEqual([file.width, file.height], [W, H]);
        assert.equal(file.href, "blob:");
      }
      assert.ok(Buffer.from(files[1].pixels, "base64").equals(canvas), "the PNG is the canvas");
      await tab.close();
    });
  });
}
