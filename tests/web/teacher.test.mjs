// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls in the page, in Chromium on the tests' fake clock: P holds the
// picture, "." moves it one tick, "-" slows the ticks; the canvas is the driver's picture
// of the same state throughout; the toolbar, the title and the announcements say what
// holds; the other keys and automation work as before.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { chromium } from "./browsers.mjs";
import { canvasPixels, driverPicture, languageCodes, runDriver, sceneDifferences } from "./support.mjs";

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser?.close(); });

const state = (page) => page.evaluate(() => window.tarnivel.state());

async function expectDriver(page, script, what) {
  const diff = sceneDifferences(await canvasPixels(page), driverPicture(script));
  assert.equal(diff.count, 0, `${what}: ${diff.count} scene pixels differ from the driver's png: ${diff.found.join("; ")}`);
  assert.equal(await state(page), runDriver(script + "\nstate\n").out, `${what}: state`);
}

describe("the teacher's controls", () => {
  test("P holds, '.' is one tick, P runs on, '-' twice is four times slower", async () => {
    const tab = await browser.open();
    const { page, seen } = tab;
    const start = "slide ScrollBar1 1";
    await page.keyboard.press("ArrowRight");
    await tab.runFor(250);
    await page.keyboard.press("p");
    const held = await canvasPixels(page);
    await tab.runFor(1000);
    assert.ok(held.equals(await canvasPixels(page)), "a paused picture does not move");
    await expectDriver(page, `${start}\ntick 2`, "paused after two ticks");

    await page.keyboard.press(".");
    await expectDriver(page, `${start}\ntick 3`, "one step");
    await tab.runFor(1000);
    await expectDriver(page, `${start}\ntick 3`, "still paused after the step");

    await page.keyboard.press("p");
    await tab.runFor(99);
    await expectDriver(page, `${start}\ntick 3`, "99 ms after the resume");
    await tab.runFor(1);
    await expectDriver(page, `${start}\ntick 4`, "one interval after the resume");

    await page.keyboard.press("-");
    await page.keyboard.press("Minus");   // the same character from the key's name
    await tab.runFor(399);
    await expectDriver(page, `${start}\ntick 4`, "399 ms at a quarter of the speed");
    await tab.runFor(1);
    await expectDriver(page, `${start}\ntick 5`, "400 ms at a quarter of the speed");
    await tab.runFor(800);
    await expectDriver(page, `${start}\ntick 7`, "two more periods of 400 ms");
    assert.deepEqual(seen.errors, []);
    await tab.close();
  });

  test("the toolbar, the title, the mark and the announcements say what holds", async () => {
    const tab = await browser.open();
    const { page } = tab;
    const pause = page.getByRole("button", { name: "Pozastavit (P)" });
    const step = page.getByRole("button", { name: "Krok (.)" });
    const speed = page.getByRole("combobox", { name: "Rychlost" });
    assert.equal(await page.getByRole("group", { name: "Ovládání animace" }).count(), 1);
    assert.deepEqual(await speed.locator("option").allTextContents(), ["Rychlost 1x", "Rychlost 1/2x", "Rychlost 1/4x"]);
    const shown = async () => ({
      pressed: await pause.getAttribute("aria-pressed"),
      speed: await speed.inputValue(),
      title: await page.title(),
      mark: await page.locator("#pace-mark").textContent(),
      told: (await page.locator("#announcement[aria-live=polite]").textContent()).trim(),
      label: await page.locator("#scene").getAttribute("aria-label"),
    });
    const steps = [
      { act: () => page.keyboard.press("ArrowRight"), pressed: "false", speed: "1", title: "Tarnivel", mark: "",
        told: "", going: "animace běží" },
      { act: () => pause.click(), pressed: "true", speed: "1", title: "Tarnivel – pozastaveno", mark: "pozastaveno",
        told: "Animace pozastavena.", going: "animace pozastavena" },
      { act: () => step.click(), pressed: "true", speed: "1", title: "Tarnivel – pozastaveno", mark: "pozastaveno",
        told: "O krok dál.", going: "animace pozastavena" },
      { act: () => speed.selectOption("2"), pressed: "true", speed: "2", title: "Tarnivel – pozastaveno, zpomaleno 2x",
        mark: "pozastaveno, zpomaleno 2x", told: "Poloviční rychlost.", going: "animace pozastavena" },
      // P on a Russian layout: the key where P is, typing a Cyrillic letter.
      { act: () => page.evaluate(() => document.activeElement.dispatchEvent(
          new KeyboardEvent("keydown", { key: "з", code: "KeyP", bubbles: true, cancelable: true }))),
        pressed: "false", speed: "2", title: "Tarnivel – zpomaleno 2x", mark: "zpomaleno 2x", told: "Animace běží.",
        going: "animace běží dvakrát pomaleji" },
      { act: () => page.keyboard.press("+"), pressed: "false", speed: "1", title: "Tarnivel", mark: "",
        told: "Normální rychlost.", going: "animace běží" },
      { act: () => page.keyboard.press("+"), pressed: "false", speed: "1", title: "Tarnivel – nejvyšší rychlost",
        mark: "nejvyšší rychlost", told: "Už je nejvyšší rychlost.", going: "animace běží" },
      { act: () => page.keyboard.press("NumpadSubtract"), pressed: "false", speed: "2", title: "Tarnivel – zpomaleno 2x",
        mark: "zpomaleno 2x", told: "Poloviční rychlost.", going: "animace běží dvakrát pomaleji" },
    ];
    for (const s of steps) {
      await s.act();
      const now = await shown();
      assert.deepEqual({ ...now, label: undefined }, { pressed: s.pressed, speed: s.speed, title: s.title, mark: s.mark,
        told: s.told, label: undefined }, s.title);
      assert.ok(now.label.endsWith(`, ${s.going}.`), `${now.label} ends with ${s.going}`);
    }
    await tab.close();
  });

  test("while paused the other keys and automation work as before", async () => {
    const tab = await browser.open();
    const { page, seen } = tab;
    await page.keyboard.press("p");
    // Enter and Space on the effect buttons, the slider's keys: handlers run at once.
    await page.focus("#Panel3");
    await page.keyboard.press("Enter");
    await page.focus("#Panel2");
    await page.keyboard.press(" ");
    await page.focus("#ScrollBar1");
    for (const key of ["End", "Home", "PageUp", "ArrowUp", "ArrowDown", "ArrowRight"]) await page.keyboard.press(key);
    const script = "click Panel3\nclick Panel2\nslide ScrollBar1 2\nslide ScrollBar1 0\nslide ScrollBar1 1\n" +
      "slide ScrollBar1 2\nslide ScrollBar1 1\nslide ScrollBar1 2";
    await expectDriver(page, script, "keys while paused");
    await tab.runFor(1000);
    await expectDriver(page, script, "a timer started while paused waits");
    assert.ok((await state(page)).includes("Timer2 on"));
    // Keys with Ctrl or Alt are not the teacher's; Tab reaches the toolbar.
    await page.keyboard.press("Control+Minus").catch(() => {});
    assert.equal(await page.locator("#speed").inputValue(), "1");
    // Scripts run on their own clock, paused or not.
    const run = "slide ScrollBar1 1\ntick 2\nstate\n";
    assert.deepEqual(await page.evaluate((text) => window.tarnivel.runScript(text), run), { ...runDriver(run) });
    // Space on the pause button is the button's own click: it runs on.
    await page.focus("#pause");
    await page.keyboard.press(" ");
    assert.equal(await page.locator("#pause").getAttribute("aria-pressed"), "false");
    await tab.runFor(100);
    await expectDriver(page, `${script}\nwait 100`, "running on: the first tick one interval after the resume");
    assert.deepEqual(seen.errors, []);
    await tab.close();
  });

  // The toolbar is the core's teacher's menu for the page, part for part, in every
  // language: the captions with their keys, the keys for assistive technology, the
  // choices; held, P pauses once.
  test("the toolbar is the core's menu, and a held P pauses once", async () => {
    const tab = await browser.open();
    const { page } = tab;
    const shown = () => page.evaluate(() => [...document.querySelectorAll("#toolbar > :not(#pace-mark)")].map((node) => ({
      tag: node.localName, text: node.localName === "select" ? node.getAttribute("aria-label") : node.textContent,
      keys: node.getAttribute("aria-keyshortcuts") }))
      .filter((part) => part.tag !== "label"));
    const menu = (code) => page.evaluate((c) => tarnivelStartForm.languages[c].pace.menu
      .map((entry) => ({ tag: entry.item === "command" ? "button" : "select",
                         text: entry.item === "languages" ? null : entry.caption, keys: entry.keys || null })), code);
    assert.deepEqual(await shown(), [
      { tag: "button", text: "Pozastavit (P)", keys: "P" }, { tag: "button", text: "Krok (.)", keys: "." },
      { tag: "select", text: "Rychlost", keys: "- +" },
      { tag: "button", text: "Popisky (L)", keys: "L" }, { tag: "button", text: "Vysvětlení (V)", keys: "V" },
      { tag: "select", text: null, keys: null },
      { tag: "button", text: "Celá obrazovka (F)", keys: "F" },
      { tag: "button", text: "Uložit obrázek", keys: null }, { tag: "button", text: "Sdílet odkaz", keys: null },
      { tag: "button", text: "O programu", keys: null }]);
    for (const code of languageCodes) {
      await page.selectOption("#language", code);
      assert.deepEqual(await shown(), await menu(code), code);
      const label = await page.evaluate((c) => tarnivelStartForm.languages[c].pace.menu.find((e) => e.item === "languages").caption, code);
      assert.equal(await tab.text("#language-label"), label, code);
    }
    await page.selectOption("#language", "cs");

    await page.focus("#ScrollBar1");
    await page.keyboard.down("p");
    for (let i = 0; i < 3; ++i) await page.keyboard.down("p");   // the key's repeats
    await page.keyboard.up("p");
    assert.equal(await page.locator("#pause").getAttribute("aria-pressed"), "true");
    assert.deepEqual(tab.seen.errors, []);
    await tab.close();
  });
});
