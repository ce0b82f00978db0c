// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random session on the running page: a few thousand real mouse clicks (on the
// effect buttons, double clicks included, and along the slider), key presses (arrows,
// pages, Home, End, Tab, Enter, Space) and spans of time, on the checks build of the page
// (tarnivel-checks.html), which links in the promises the desktop's random sessions
// check (BrokenInvariant). Tab reaches the language choice too, where the arrows switch
// the language. After every event: every promise holds on the model on screen, the
// controls show what the model says, and the console stays clean. TARNIVEL_WEB_SEED and TARNIVEL_WEB_EVENTS change the seed and the length.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { chromium } from "./browsers.mjs";

const seed = Number(process.env.TARNIVEL_WEB_SEED || 20261215);
const events = Number(process.env.TARNIVEL_WEB_EVENTS || 3000);

function mulberry32(a) {
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// In the page: the first promise broken, or "".
function check() {
  const broken = window.tarnivel.brokenInvariant();
  if (broken) return { broken, active: document.activeElement.id };
  const lines = new Map(window.tarnivel.state().split("\n").filter(Boolean).map((l) => [l.split(" ")[0], l.split(" ")]));
  const problem = (() => {
    for (const name of ["Panel2", "Panel3", "Label1", "Label2", "ScrollBar1", "ScrollBar2"]) {
      const node = document.getElementById(name);
      const words = lines.get(name);
      if (node.hidden !== (words[3] === "hidden")) return `${name} is ${node.hidden ? "hidden" : "shown"} on the page`;
      if (name.startsWith("Panel") && node.getAttribute("aria-pressed") !== String(words[5] === "lowered")) {
        return `${name} aria-pressed ${node.getAttribute("aria-pressed")}`;
      }
      // The state block is Czech; in another language (the user may have chosen one)
      // the labels' words are the page_languages tests' business.
      const czech = document.documentElement.lang === "cs";
      if (name.startsWith("Label") && czech && node.textContent !== words.slice(4).join(" ")) {
        return `${name} says ${node.textContent}`;
      }
      if (name.startsWith("ScrollBar") && node.value !== words[4]) return `${name} shows ${node.value}`;
    }
    if (document.querySelector("dialog").open) return "an error dialog is open";
    return "";
  })();
  return { broken: problem, active: document.activeElement.id };
}

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser?.close(); });

test(`${events} random clicks, keys and waits keep every promise (seed ${seed})`, async () => {
  const tab = await browser.open({ name: "tarnivel-checks.html" });
  const { page, seen } = tab;
  assert.equal(await page.evaluate(() => typeof window.tarnivel.brokenInvariant), "function");
  const random = mulberry32(seed);
  const pick = (n) => Math.floor(random() * n);
  const boxes = {};
  for (const id of ["Panel2", "Panel3", "ScrollBar1"]) boxes[id] = await tab.box("#" + id);
  const inside = (box) => [box.x + 2 + random() * (box.width - 4), box.y + 2 + random() * (box.height - 4)];
  const keys = ["ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End",
                "Tab", "Shift+Tab", "Enter", " "];
  const log = [];
  let active = "ScrollBar1";
  for (let i = 0; i < events; ++i) {
    const roll = pick(20);
    let what;
    if (roll < 3) {
      const id = pick(2) ? "Panel2" : "Panel3";
      await page.mouse.click(...inside(boxes[id]));
      what = `click ${id}`;
    } else if (roll < 4) {
      const id = pick(2) ? "Panel2" : "Panel3";
      await page.mouse.dblclick(...inside(boxes[id]));
      what = `double click ${id}`;
    } else if (roll < 7) {
      // Both sliders lie on the same spot; the one on show takes the click.
      const [x, y] = inside(boxes.ScrollBar1);
      await page.mouse.click(x, y);
      what = `click slider at ${x.toFixed(1)}`;
    } else if (roll < 14) {
      let key = keys[pick(keys.length)];
      // Enter on the full-screen button would leave the page's size to the window manager;
      // on the language choice it would open the browser's own list.
      if ((active === "fullscreen" || active === "language") && (key === "Enter" || key === " ")) key = "Tab";
      await page.keyboard.press(key);
      what = `key ${key} on ${active}`;
    } else {
      const ms = pick(5) === 0 ? pick(3000) : pick(400);
      await tab.runFor(ms);
      what = `wait ${ms}`;
    }
    log.push(what);
    const result = await page.evaluate(check);
    active = result.active;
    assert.equal(result.broken, "", `after event ${i + 1}: ${result.broken}\nlast events:\n${log.slice(-15).join("\n")}`);
  }
  assert.deepEqual(seen.errors, []);
  // The session went through both effects and had the animation running.
  const kinds = new Set(log.map((l) => l.split(" ").slice(0, 2).join(" ")));
  assert.ok(kinds.has("click Panel2") && kinds.has("click Panel3"));
  await tab.close();
});
