// The page in Debian's Chromium, opened from disk with the network off: it shows the same
// pixels as the driver's `png`, answers scripts as tarnivel-script does, works by keyboard
// alone, shows toolkit errors in a dialog and scales by whole numbers.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  H, W, canvasPixels, driverPicture, launch, openPage, runDriver, sceneDifferences, stateLine,
} from "./support.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const state = (page) => page.evaluate(() => window.tarnivel.state());
const label = (page) => page.locator("#scene").getAttribute("aria-label");

async function expectSceneLike(page, script, what) {
  const diff = sceneDifferences(await canvasPixels(page), driverPicture(script));
  assert.equal(diff.count, 0, `${what}: ${diff.count} scene pixels differ from the driver's png: ${diff.found.join("; ")}`);
}

describe("the page from disk", () => {
  test("opens with no network, shows the start state and asks for nothing but its own file", async () => {
    const { page, context, seen, url } = await openPage(browser, { clock: false });
    assert.equal(await page.title(), "Tarnivel");
    assert.equal(await page.locator("html").getAttribute("lang"), "cs");
    assert.deepEqual(seen.requests, [url]);
    assert.deepEqual(seen.refused, []);
    // It runs: a key starts the animation and real time moves the photons.
    await page.keyboard.press("ArrowRight");
    const first = stateLine(await state(page), "Image1");
    await page.waitForFunction((line) => !window.tarnivel.state().includes(line + "\n"), first, { timeout: 3000 });
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.requests, [url]);
    await context.close();
  });
});

describe("the canvas", () => {
  test("equals the driver's png in the scene, for states reached by real clicks and keys", async () => {
    const { page, context, seen } = await openPage(browser);
    const steps = [
      { act: async () => {}, script: "", what: "start" },
      { act: () => page.keyboard.press("ArrowRight"), script: "slide ScrollBar1 1", what: "illumination 1" },
      { act: () => page.clock.runFor(350), script: "wait 350", what: "illumination 1 after 350 ms" },
      { act: () => page.keyboard.press("End"), script: "slide ScrollBar1 2", what: "illumination 2" },
      { act: () => page.clock.runFor(1230), script: "wait 1230", what: "illumination 2 after 1230 ms" },
      { act: () => page.click("#Panel3"), script: "click Panel3", what: "electroluminescence" },
      { act: async () => { await page.focus("#ScrollBar2"); await page.keyboard.press("PageUp"); },
        script: "slide ScrollBar2 1", what: "voltage 1.7" },
      { act: () => page.clock.runFor(640), script: "wait 640", what: "voltage 1.7 after 640 ms" },
      { act: () => page.keyboard.press("ArrowUp"), script: "slide ScrollBar2 2", what: "voltage 1.9" },
      { act: () => page.clock.runFor(275), script: "wait 275", what: "voltage 1.9 after 275 ms" },
      { act: () => page.keyboard.press("Home"), script: "slide ScrollBar2 0", what: "voltage back to 0" },
      { act: () => page.click("#Panel2"), script: "click Panel2", what: "photovoltaic again" },
    ];
    let script = "";
    for (const step of steps) {
      await step.act();
      script += step.script + "\n";
      await expectSceneLike(page, script, step.what);
      assert.equal(await state(page), runDriver(script + "state\n").out, `${step.what}: state`);
    }
    assert.deepEqual(seen.errors, []);
    await context.close();
  });
});

describe("window.tarnivel.runScript", () => {
  const scripts = [
    "state\n",
    "# a session\nslide ScrollBar1 1\ntick 3\nstate\nclick Panel3\nslide ScrollBar2 2\nwait 275\nstate\n",
    "slide ScrollBar1 2\ntick 40\nclick Panel2\nstate\r\n  \nclick Panel3\nslide ScrollBar2 1\ntick 7\nstate",
    "slide ScrollBar1 3\nstate\n",
    "state\nslide ScrollBar2 1\n",
    "tick\n",
    "click Panel9\n",
    "frobnicate \u0001 now\n",
    "wait -5\n",
    "osvětlení ž\n",
  ];
  test("answers each script exactly as tarnivel-script does, bad lines included", async () => {
    const { page, context } = await openPage(browser);
    const before = await state(page);
    for (const script of scripts) {
      const web = await page.evaluate((text) => window.tarnivel.runScript(text), script);
      assert.deepEqual(web, runDriver(script), JSON.stringify(script));
    }
    const png = await page.evaluate(() => window.tarnivel.runScript("state\npng x.png\n"));
    assert.equal(png.err, "line 2: png: not available in the browser\n");
    assert.equal(png.status, 2);
    // The scripts ran on models of their own.
    assert.equal(await state(page), before);
    await context.close();
  });
});

describe("keyboard", () => {
  test("switches the effect and moves the sliders with the keyboard alone", async () => {
    const { page, context, seen } = await openPage(browser);
    const focused = () => page.evaluate(() => document.activeElement.id);
    assert.equal(await focused(), "ScrollBar1", "the slider has the focus at start");
    const presses = [
      ["ArrowRight", "ScrollBar1 168 80 shown 1"], ["ArrowRight", "ScrollBar1 168 80 shown 2"],
      ["ArrowUp", "ScrollBar1 168 80 shown 2"], ["ArrowLeft", "ScrollBar1 168 80 shown 1"],
      ["ArrowDown", "ScrollBar1 168 80 shown 0"], ["ArrowDown", "ScrollBar1 168 80 shown 0"],
      ["PageUp", "ScrollBar1 168 80 shown 1"], ["PageDown", "ScrollBar1 168 80 shown 0"],
      ["End", "ScrollBar1 168 80 shown 2"], ["Home", "ScrollBar1 168 80 shown 0"],
    ];
    for (const [key, line] of presses) {
      await page.keyboard.press(key);
      assert.equal(stateLine(await state(page), "ScrollBar1"), line, key);
    }
    // Home from 2 is one change, as the window's is: the driver agrees.
    await page.keyboard.press("End");
    await page.keyboard.press("Home");
    assert.equal(await state(page), runDriver("slide ScrollBar1 2\nslide ScrollBar1 0\nstate\n").out);

    // Back through the page to the effect buttons; Enter and Space press them.
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(), "Panel3");
    await page.keyboard.press("Enter");
    const afterEnter = await state(page);
    assert.equal(stateLine(afterEnter, "Panel3"), "Panel3 8 48 shown clSilver lowered");
    assert.equal(await page.locator("#Panel3").getAttribute("aria-pressed"), "true");
    assert.equal(await page.locator("#Panel2").getAttribute("aria-pressed"), "false");
    assert.ok(await page.locator("#ScrollBar1").isHidden());
    assert.ok(await page.locator("#Label1").isHidden());
    assert.ok(await page.locator("#ScrollBar2").isVisible());
    assert.equal(await page.locator("#Label2").textContent(), "napětí: 0V");
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "ScrollBar2");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.locator("#Label2").textContent(), "napětí: 1,7V");
    assert.equal(await page.locator("label[for=ScrollBar2]").textContent(), "napětí: 1,7V");
    assert.equal(await label(page), "Elektroluminiscenční jev, napětí 1,7 V, animace běží.");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(), "Panel2");
    await page.keyboard.press(" ");
    assert.equal(await page.locator("#Panel2").getAttribute("aria-pressed"), "true");
    assert.equal(await label(page), "Fotovoltaický jev, osvětlení 0, animace stojí.");
    assert.equal(await state(page),
      runDriver("slide ScrollBar1 2\nslide ScrollBar1 0\nclick Panel3\nslide ScrollBar2 1\nclick Panel2\nstate\n").out);

    // Focus is visible on every control.
    for (const id of ["Panel2", "Panel3", "ScrollBar1"]) {
      await page.focus("#" + id);
      const outline = await page.evaluate((i) => getComputedStyle(document.getElementById(i)).outlineStyle, id);
      assert.equal(outline, "solid", id);
    }
    assert.deepEqual(seen.errors, []);
    await context.close();
  });

  // The words are the window's own (one text from the core's presentation floor).
  test("names the slider by its quantity and the scene by what it shows", async () => {
    const { page, context } = await openPage(browser);
    assert.equal(await page.locator("#scene").getAttribute("role"), "img");
    assert.equal(await label(page), "Fotovoltaický jev, osvětlení 0, animace stojí.");
    const light = page.getByRole("slider", { name: "osvětlení", exact: true });
    assert.equal(await light.getAttribute("aria-valuetext"), "0");
    await light.focus();
    await page.keyboard.press("End");
    // A jump from 0 to 2 shows the strong-light diagram, but nothing moves.
    assert.equal(await label(page), "Fotovoltaický jev, osvětlení 2, animace stojí.");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowRight");
    assert.equal(await label(page), "Fotovoltaický jev, osvětlení 2, animace běží.");
    assert.equal(await light.getAttribute("aria-valuetext"), "2");
    await page.getByRole("button", { name: "elektroluminiscenční jev" }).click();
    assert.equal(await label(page), "Elektroluminiscenční jev, napětí 0 V, animace stojí.");
    const voltage = page.getByRole("slider", { name: "napětí", exact: true });
    await voltage.focus();
    await page.keyboard.press("PageUp");
    assert.equal(await voltage.getAttribute("aria-valuetext"), "1,7 V");
    assert.equal(await label(page), "Elektroluminiscenční jev, napětí 1,7 V, animace běží.");
    await context.close();
  });
});

describe("a toolkit error", () => {
  test("shows a modal dialog with the message and OK, and the page goes on", async () => {
    const { page, context, seen } = await openPage(browser);
    await page.evaluate(() => window.tarnivel.failNextTimerStarts(1));
    await page.keyboard.press("ArrowRight");
    const dialog = page.locator("dialog#error");
    assert.ok(await dialog.isVisible());
    assert.equal(await page.evaluate(() => document.querySelector("dialog#error").matches(":modal")), true);
    assert.equal(await page.locator("#error-message").textContent(), "Not enough timers available");
    const ok = dialog.getByRole("button", { name: "OK" });
    assert.equal(await ok.count(), 1);
    // The handler ended at the failed start: the slider and the diagram moved on, the
    // label (set after the start) did not, and no timer runs.
    const after = await state(page);
    assert.equal(stateLine(after, "ScrollBar1"), "ScrollBar1 168 80 shown 1");
    assert.equal(stateLine(after, "Image30"), "Image30 0 8 shown");
    assert.equal(stateLine(after, "Label1"), "Label1 174 58 shown osvětlení: 0");
    assert.equal(stateLine(after, "Timer2"), "Timer2 off 100");
    assert.equal(await page.locator("#ScrollBar1").inputValue(), "1");
    assert.match(await label(page), /animace stojí/);
    await ok.click();
    assert.ok(await dialog.isHidden());
    // The next move starts the timer, and it ticks.
    assert.equal(await page.evaluate(() => document.activeElement.id), "ScrollBar1", "the focus came back");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowRight");
    assert.equal(stateLine(await state(page), "Timer2"), "Timer2 on 100");
    const phase = stateLine(await state(page), "Phase");
    await page.clock.runFor(100);
    assert.notEqual(stateLine(await state(page), "Phase"), phase);
    assert.deepEqual(seen.errors, []);
    await context.close();
  });
});

describe("presentation", () => {
  // Viewport (CSS pixels), device pixel ratio, and the whole number of device pixels per
  // form pixel expected: the largest that fits the viewport's device pixels, 1 below.
  const cases = [
    [{ width: 1000, height: 600 }, 1, 1],
    [{ width: 1920, height: 1080 }, 1, 2],
    [{ width: 1000, height: 600 }, 2, 2],
    [{ width: 700, height: 400 }, 1, 1],
    [{ width: 1280, height: 720 }, 1.5, 2],   // a 1920 x 1080 laptop at 150 %
  ];
  for (const [viewport, ratio, block] of cases) {
    test(`${viewport.width} x ${viewport.height} at ${ratio}x: ${block} device pixels a pixel, centred, every scene pixel an even block`, async () => {
      const { page, context } = await openPage(browser, { viewport, scale: ratio, clock: false });
      const box = await page.locator("#scene").boundingBox();
      assert.ok(Math.abs(box.width * ratio - W * block) < 0.01, `width ${box.width * ratio} device pixels`);
      assert.ok(Math.abs(box.height * ratio - H * block) < 0.01, `height ${box.height * ratio} device pixels`);
      // Centred to a whole CSS pixel that is a whole device pixel (at 1.5, every second one).
      const centre = (space, size) => Math.max(0, Math.floor((space - size) / 2));
      for (const [at, space, size] of [[box.x, viewport.width, W], [box.y, viewport.height, H]]) {
        assert.ok(Math.abs(at * ratio - centre(space * ratio, size * block)) <= 2 * ratio, `placed at ${at}`);
        assert.ok(Math.abs(at * ratio - Math.round(at * ratio)) < 0.01, `placed at ${at}: between device pixels`);
      }
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("scene")).imageRendering), "pixelated");

      // A screenshot of the viewport: each scene pixel of the top-left part (the P, the
      // band edges) is a block of `block` device pixels of one colour, the canvas's.
      const shot = (await import("pngjs")).default.PNG.sync.read(await page.screenshot({ scale: "device" }));
      const frame = await canvasPixels(page);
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
      await context.close();
    });
  }

  test("F and the button ask for full screen", async () => {
    const { page, context } = await openPage(browser, { clock: false });
    assert.ok(await page.getByRole("button", { name: "Celá obrazovka (F)" }).isVisible());
    await page.keyboard.press("f");
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 3000 });
    await page.keyboard.press("f");
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 3000 });
    await context.close();
  });
});
