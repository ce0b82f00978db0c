// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Links that open a lesson, in the page, in both browsers: each parameter reaches the
// state the driver reaches by the same clicks and slider moves (and the pace and the
// language the toolbar shows); values the page does not know are left out with a warning
// and the page starts as without them; "Sdílet odkaz" gives the link of the state on show
// (the share sheet where the browser has one, else the clipboard, with a note), and that
// link opens the same state.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";
import { runDriver } from "./support.mjs";

// The state block without the timers' lines, which a running animation moves on.
const still = (state) => state.split("\n").filter((line) => !line.startsWith("Timer")).join("\n");

for (const engine of engines) {
  describe(`${engine.name}: lessons`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    const cases = [
      // query, the driver's script for the same state, paused, speed, language
      ["?effect=el", "click Panel3\n", "false", "1", "cs"],
      ["?effect=pv&level=2&paused=1", "slide ScrollBar1 2\n", "true", "1", "cs"],
      ["?level=1&speed=4&paused=1", "slide ScrollBar1 1\n", "true", "4", "cs"],
      ["?effect=el&level=2&paused=1&speed=2&lang=de", "click Panel3\nslide ScrollBar2 2\n", "true", "2", "de"],
      ["?paused=0&speed=1&lang=sk", "", "false", "1", "sk"],
    ];
    for (const [query, script, paused, speed, language] of cases) {
      test(`${query} opens that state`, async () => {
        const tab = await browser.open({ query });
        assert.equal(still(await tab.state()), still(runDriver(script + "state\n").out));
        assert.equal(await tab.attribute("#pause", "aria-pressed"), paused);
        assert.equal(await tab.value("#speed"), speed);
        assert.equal(await tab.attribute("html", "lang"), language);
        assert.deepEqual(tab.seen.warnings, []);
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      });
    }

    test("values the page does not know: a warning each, the page as without them", async () => {
      const bad = [
        ["?effect=LED", "effect=LED"], ["?level=3", "level=3"], ["?level=-1", "level=-1"], ["?level=", "level="],
        ["?speed=3", "speed=3"], ["?speed=1/2", "speed=1/2"], ["?paused=yes", "paused=yes"], ["?lang=xx", "lang=xx"],
        ["?effect=el&level=9", "level=9"],
      ];
      for (const [query, named] of bad) {
        const tab = await browser.open({ query });
        const expected = query.includes("effect=el") ? "click Panel3\n" : "";
        assert.equal(still(await tab.state()), still(runDriver(expected + "state\n").out), query);
        assert.equal(tab.seen.warnings.length, 1, `${query}: ${tab.seen.warnings}`);
        assert.ok(tab.seen.warnings[0].startsWith(`Tarnivel: ${named} is ignored`), tab.seen.warnings[0]);
        assert.deepEqual(tab.seen.errors, [], query);
        assert.equal(await tab.attribute("html", "lang"), "cs");
        await tab.close();
      }
    });

    test("\"Sdílet odkaz\": the link of the state on show, by the clipboard or the share sheet", async () => {
      // The clipboard, as in a desktop browser without a share sheet.
      const init = () => {
        window.copied = [];
        delete Navigator.prototype.share;
        Object.defineProperty(navigator, "clipboard", { value: { writeText: (text) => { window.copied.push(text); return Promise.resolve(); } } });
      };
      let tab = await browser.open({ init });
      await tab.click("#Panel3");
      await tab.press("End");
      await tab.press("p");
      await tab.press("-");
      await tab.click("#share-link");
      await tab.waitFor(() => window.copied.length === 1 && !document.getElementById("share-note").hidden);
      assert.equal(await tab.text("#share-note"), "Odkaz je ve schránce.");
      assert.equal(await tab.text("#share-link"), "Sdílet odkaz");
      const link = (await tab.evaluate(() => window.copied))[0];
      assert.equal(link.split("?")[1], "effect=el&level=2&paused=1&speed=2&lang=cs");
      const state = await tab.state();
      await tab.close();

      tab = await browser.open({ url: link });
      assert.equal(still(await tab.state()), still(state));
      await tab.close();

      // A share sheet where there is one; a clipboard that refuses shows the link instead.
      const sheet = () => {
        window.shared = [];
        Navigator.prototype.share = function (data) { window.shared.push(data); return Promise.resolve(); };
      };
      tab = await browser.open({ init: sheet, query: "?lang=en" });
      await tab.click("#share-link");
      await tab.waitFor(() => window.shared.length === 1);
      assert.match((await tab.evaluate(() => window.shared))[0].url, /\?effect=pv&level=0&lang=en$/);
      await tab.close();
      const refusing = () => {
        delete Navigator.prototype.share;
        Object.defineProperty(navigator, "clipboard", { value: { writeText: () => Promise.reject(new Error("denied")) } });
      };
      tab = await browser.open({ init: refusing, query: "?lang=en" });
      await tab.click("#share-link");
      await tab.waitFor(() => !document.getElementById("share-note").hidden);
      assert.match(await tab.text("#share-note"), /^The link cannot be copied; here it is: file:.*\?effect=pv&level=0&lang=en$/);
      await tab.close();
    });
  });
}
