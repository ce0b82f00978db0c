// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in each browser (Debian's Chromium and Firefox ESR), opened from disk with the
// network off and once from a web server: it shows the same pixels as the driver's `png`,
// answers scripts as tarnivel-script does, works by keyboard alone, keeps the captions'
// spaces and shows toolkit errors in a dialog. The cases named "[wall clock]" wait on the
// real clock; `node --test --test-name-pattern="wall clock" tests/web/` picks them.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { chromium, engines } from "./browsers.mjs";
import { canvasPixels, driverPicture, languageCodes, pageUrl, root, runDriver, sceneDifferences, stateLine } from "./support.mjs";

async function expectSceneLike(tab, script, what) {
  const diff = sceneDifferences(await canvasPixels(tab), driverPicture(script));
  assert.equal(diff.count, 0, `${what}: ${diff.count} scene pixels differ from the driver's png: ${diff.found.join("; ")}`);
}

const label = (tab) => tab.attribute("#scene", "aria-label");

// Runs in the page before its scripts: the core is not compiled until
// window.releaseCore(); window.whatIsShown() tells what the page shows.
function holdCore() {
  const compile = WebAssembly.compileStreaming.bind(WebAssembly);
  const released = new Promise((resolve) => { window.releaseCore = resolve; });
  WebAssembly.compileStreaming = (source) => released.then(() => compile(source));
  window.whatIsShown = () => {
    const canvas = document.getElementById("scene");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return {
      pixels: btoa(text),
      form: document.getElementById("form").outerHTML,
      toolbar: document.getElementById("toolbar").outerHTML,
      title: document.title,
      focused: document.activeElement.id,
    };
  };
}

// build-web over http on a free port of this machine, as a school's web server would.
async function serveBuild() {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1);
    if (!/^[\w-]+\.html$/.test(name)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = readFileSync(join(root, "build-web", name));
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/tarnivel.html`, close: () => server.close() };
}

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    test("opens from disk with no network, shows the start state and asks for nothing but its own file [wall clock]", async () => {
      const tab = await browser.open({ clock: false });
      assert.equal(await tab.evaluate(() => document.title), "Tarnivel");
      assert.equal(await tab.attribute("html", "lang"), "cs");
      assert.deepEqual(tab.seen.requests.filter((u) => u !== tab.url), []);
      assert.deepEqual(tab.seen.refused, []);
      // It runs: a key starts the animation and real time moves the photons.
      await tab.press("ArrowRight");
      const first = stateLine(await tab.state(), "Image1");
      await tab.waitFor((line) => !window.tarnivel.state().includes(line + "\n"), first, 3000);
      assert.deepEqual(tab.seen.errors, []);
      assert.deepEqual(tab.seen.requests.filter((u) => u !== tab.url), []);
      // A request the page did make would have been seen, and refused.
      await tab.evaluate(() => fetch("http://127.0.0.1:8/elsewhere").catch(() => {}));
      assert.deepEqual(tab.seen.refused, ["http://127.0.0.1:8/elsewhere"]);
      await tab.close();
    });

    // The first frame shows the form at start as the core gave it when the page was
    // written; the core, held back here, then takes over with nothing on show changed
    // (the picture, every control, the toolbar, the focus), in each language. A click
    // made before the core runs is done once it does.
    test("shows the core's form before the core runs and hands over with nothing changed", async () => {
      const start = driverPicture("");
      for (const languages of languageCodes.map((code) => [code])) {
        const tab = await browser.open({ languages, init: holdCore, ready: false, clock: false });
        await tab.waitFor(() => window.tarnivel.firstFrame);
        const before = await tab.evaluate(() => window.whatIsShown());
        const diff = sceneDifferences(Buffer.from(before.pixels, "base64"), start);
        assert.equal(diff.count, 0, `${languages}: ${diff.count} scene pixels differ from the driver's png: ${diff.found.join("; ")}`);
        const after = await tab.evaluate(() => {
          window.releaseCore();
          return window.tarnivel.ready.then(() => window.whatIsShown());
        });
        for (const what of Object.keys(before)) assert.equal(after[what], before[what], `${languages}: ${what}`);
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      }
      const tab = await browser.open({ init: holdCore, ready: false, clock: false });
      await tab.waitFor(() => window.tarnivel.firstFrame);
      await tab.click("#Panel3");
      await tab.evaluate(() => { window.releaseCore(); return window.tarnivel.ready; });
      assert.equal(stateLine(await tab.state(), "Panel3"), stateLine(runDriver("click Panel3\nstate\n").out, "Panel3"));
      assert.equal(await tab.attribute("#Panel3", "aria-pressed"), "true");
      await tab.close();
    });

    test("served over http, works as from disk", async () => {
      const server = await serveBuild();
      try {
        const tab = await browser.open({ url: server.url });
        assert.deepEqual(tab.seen.requests, [server.url]);
        await tab.click("#Panel3");
        assert.equal(await tab.focused(), "ScrollBar2", "after a click the slider on show has the focus");
        await tab.press("ArrowRight");
        await tab.runFor(640);
        assert.equal(await tab.state(), runDriver("click Panel3\nslide ScrollBar2 1\nwait 640\nstate\n").out);
        await expectSceneLike(tab, "click Panel3\nslide ScrollBar2 1\nwait 640\n", "1.7 V after 640 ms");
        const script = await tab.evaluate(() => window.tarnivel.runScript("slide ScrollBar1 2\ntick 9\nstate\n"));
        assert.deepEqual(script, runDriver("slide ScrollBar1 2\ntick 9\nstate\n"));
        assert.deepEqual(tab.seen.requests, [server.url]);
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      } finally {
        server.close();
      }
    });

    test("the canvas equals the driver's png in the scene, for states reached by real clicks and keys", async () => {
      const tab = await browser.open();
      const steps = [
        { act: async () => {}, script: "", what: "start" },
        { act: () => tab.press("ArrowRight"), script: "slide ScrollBar1 1", what: "illumination 1" },
        { act: () => tab.runFor(350), script: "wait 350", what: "illumination 1 after 350 ms" },
        { act: () => tab.press("End"), script: "slide ScrollBar1 2", what: "illumination 2" },
        { act: () => tab.runFor(1230), script: "wait 1230", what: "illumination 2 after 1230 ms" },
        { act: () => tab.click("#Panel3"), script: "click Panel3", what: "electroluminescence" },
        { act: async () => { await tab.focus("#ScrollBar2"); await tab.press("PageUp"); },
          script: "slide ScrollBar2 1", what: "voltage 1.7" },
        { act: () => tab.runFor(640), script: "wait 640", what: "voltage 1.7 after 640 ms" },
        { act: () => tab.press("ArrowUp"), script: "slide ScrollBar2 2", what: "voltage 1.9" },
        { act: () => tab.runFor(275), script: "wait 275", what: "voltage 1.9 after 275 ms" },
        { act: () => tab.press("Home"), script: "slide ScrollBar2 0", what: "voltage back to 0" },
        { act: () => tab.click("#Panel2"), script: "click Panel2", what: "photovoltaic again" },
      ];
      let script = "";
      for (const step of steps) {
        await step.act();
        script += step.script + "\n";
        await expectSceneLike(tab, script, step.what);
        assert.equal(await tab.state(), runDriver(script + "state\n").out, `${step.what}: state`);
      }
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    test("window.tarnivel.runScript answers each script exactly as tarnivel-script does, bad lines included", async () => {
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
      const tab = await browser.open();
      const before = await tab.state();
      for (const script of scripts) {
        const web = await tab.evaluate((text) => window.tarnivel.runScript(text), script);
        assert.deepEqual(web, runDriver(script), JSON.stringify(script));
      }
      const png = await tab.evaluate(() => window.tarnivel.runScript("state\npng x.png\n"));
      assert.equal(png.err, "line 2: png: not available in the browser\n");
      assert.equal(png.status, 2);
      // The scripts ran on models of their own.
      assert.equal(await tab.state(), before);
      await tab.close();
    });

    test("switches the effect and moves the sliders with the keyboard alone", async () => {
      const tab = await browser.open();
      assert.equal(await tab.focused(), "ScrollBar1", "the slider has the focus at start");
      const presses = [
        ["ArrowRight", "ScrollBar1 168 80 shown 1"], ["ArrowRight", "ScrollBar1 168 80 shown 2"],
        ["ArrowUp", "ScrollBar1 168 80 shown 2"], ["ArrowLeft", "ScrollBar1 168 80 shown 1"],
        ["ArrowDown", "ScrollBar1 168 80 shown 0"], ["ArrowDown", "ScrollBar1 168 80 shown 0"],
        ["PageUp", "ScrollBar1 168 80 shown 1"], ["PageDown", "ScrollBar1 168 80 shown 0"],
        ["End", "ScrollBar1 168 80 shown 2"], ["Home", "ScrollBar1 168 80 shown 0"],
      ];
      for (const [key, line] of presses) {
        await tab.press(key);
        assert.equal(stateLine(await tab.state(), "ScrollBar1"), line, key);
      }
      // Home from 2 is one change, as the window's is: the driver agrees.
      await tab.press("End");
      await tab.press("Home");
      assert.equal(await tab.state(), runDriver("slide ScrollBar1 2\nslide ScrollBar1 0\nstate\n").out);

      // Back through the page to the effect buttons; Enter and Space press them, and the
      // slider on show has the focus after each press.
      await tab.press("Shift+Tab");
      assert.equal(await tab.focused(), "Panel3");
      await tab.press("Shift+Tab");
      assert.equal(await tab.focused(), "Panel2");
      await tab.press("Tab");
      await tab.press("Enter");
      assert.equal(stateLine(await tab.state(), "Panel3"), "Panel3 8 48 shown clSilver lowered");
      assert.equal(await tab.attribute("#Panel3", "aria-pressed"), "true");
      assert.equal(await tab.attribute("#Panel2", "aria-pressed"), "false");
      assert.equal(await tab.shown("#ScrollBar1"), false);
      assert.equal(await tab.shown("#Label1"), false);
      assert.equal(await tab.shown("#ScrollBar2"), true);
      assert.equal(await tab.text("#Label2"), "napětí: 0V");
      assert.equal(await tab.focused(), "ScrollBar2");
      await tab.press("ArrowRight");
      assert.equal(await tab.text("#Label2"), "napětí: 1,7V");
      assert.equal(await tab.text("label[for=ScrollBar2]"), "napětí: 1,7V");
      assert.equal(await label(tab), "Elektroluminiscenční jev, napětí 1,7 V, animace běží.");
      // Back to 0 the caption has two spaces after the colon, and the page shows both.
      await tab.press("ArrowLeft");
      assert.equal(await tab.evaluate(() => document.getElementById("Label2").innerText), "napětí:  0V");
      await tab.press("Shift+Tab");
      await tab.press("Shift+Tab");
      assert.equal(await tab.focused(), "Panel2");
      await tab.press(" ");
      assert.equal(await tab.attribute("#Panel2", "aria-pressed"), "true");
      assert.equal(await tab.focused(), "ScrollBar1");
      assert.equal(await label(tab), "Fotovoltaický jev, osvětlení 0, animace stojí.");
      assert.equal(await tab.state(), runDriver(
        "slide ScrollBar1 2\nslide ScrollBar1 0\nclick Panel3\nslide ScrollBar2 1\nslide ScrollBar2 0\nclick Panel2\nstate\n").out);

      // Focus is visible on every control.
      for (const id of ["Panel2", "Panel3", "ScrollBar1"]) {
        await tab.focus("#" + id);
        const outline = await tab.evaluate((i) => getComputedStyle(document.getElementById(i)).outlineStyle, id);
        assert.equal(outline, "solid", id);
      }
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    // Failing timer starts are a hook of the checks build only.
    test("a toolkit error shows a modal dialog with the message and OK, and the page goes on", async () => {
      const tab = await browser.open({ name: "tarnivel-checks.html" });
      await tab.evaluate(() => window.tarnivel.failNextTimerStarts(1));
      await tab.press("ArrowRight");
      assert.equal(await tab.shown("dialog#error"), true);
      assert.equal(await tab.evaluate(() => document.querySelector("dialog#error").matches(":modal")), true);
      assert.equal(await tab.text("#error-message"), "Not enough timers available");
      assert.deepEqual(await tab.evaluate(() => [...document.querySelectorAll("dialog#error button")].map((b) => b.textContent)),
        ["OK"]);
      // The handler ended at the failed start: the slider and the diagram moved on, the
      // label (set after the start) did not, and no timer runs.
      const after = await tab.state();
      assert.equal(stateLine(after, "ScrollBar1"), "ScrollBar1 168 80 shown 1");
      assert.equal(stateLine(after, "Image30"), "Image30 0 8 shown");
      assert.equal(stateLine(after, "Label1"), "Label1 174 58 shown osvětlení: 0");
      assert.equal(stateLine(after, "Timer2"), "Timer2 off 100");
      assert.equal(await tab.value("#ScrollBar1"), "1");
      assert.match(await label(tab), /animace stojí/);
      await tab.click("dialog#error button");
      assert.equal(await tab.shown("dialog#error"), false);
      // The next move starts the timer, and it ticks.
      assert.equal(await tab.focused(), "ScrollBar1", "the focus came back");
      await tab.press("ArrowLeft");
      await tab.press("ArrowRight");
      assert.equal(stateLine(await tab.state(), "Timer2"), "Timer2 on 100");
      const phase = stateLine(await tab.state(), "Phase");
      await tab.runFor(100);
      assert.notEqual(stateLine(await tab.state(), "Phase"), phase);
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    // "O programu", the toolbar's last button, opens a modal dialog with the page's text
    // (the libraries are the page's own); the keys are the dialog's while it is open, the
    // focus stays in it, and Escape closes it and gives the focus back to the button.
    test("O programu shows what the page is in a modal dialog that Escape closes", async () => {
      const tab = await browser.open();
      const version = readFileSync(join(root, "CMakeLists.txt"), "utf8").match(/project\(Tarnivel VERSION ([0-9.]+)/)[1];
      assert.equal(await tab.text("#about"), "O programu");
      await tab.focus("#about");
      await tab.press("Enter");
      assert.equal(await tab.shown("dialog#about-box"), true);
      assert.equal(await tab.evaluate(() => document.querySelector("dialog#about-box").matches(":modal")), true);
      const lines = (await tab.text("#about-text")).split("\n");
      assert.equal(lines[0], `Tarnivel, verze ${version}`);
      for (const line of [`Copyright © 2026 The Tarnivel developers`, "Je šířen BEZ JAKÉKOLI ZÁRUKY, v rozsahu, který povoluje zákon.",
                          "Emscripten (MIT OR NCSA)"]) {
        assert.ok(lines.includes(line), `${line} in ${lines.join(" | ")}`);
      }
      assert.ok(lines.some((line) => line.includes(`tarnivel-${version}.tar.gz`)), lines.join(" | "));
      // Named by its title for assistive technology.
      assert.equal(await tab.evaluate(() => document.getElementById(
        document.getElementById("about-box").getAttribute("aria-labelledby")).textContent), "O programu");
      const inDialog = () => tab.evaluate(() => document.activeElement.closest("dialog")?.id ?? document.activeElement.id);
      assert.equal(await inDialog(), "about-box");
      await tab.press("p");
      assert.equal(await tab.attribute("#pause", "aria-pressed"), "false", "P is not the page's while the dialog is open");
      await tab.press("Tab");
      // Tab goes round the dialog (or out to the browser), never to the page under it.
      assert.ok(["about-box", ""].includes(await inDialog()), "the focus went to the page under the dialog");
      await tab.focus("dialog#about-box button");
      await tab.press("Escape");
      assert.equal(await tab.shown("dialog#about-box"), false);
      assert.equal(await tab.focused(), "about");
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });
  });
}

describe("accessible names (Chromium)", () => {
  let browser;
  before(async () => { browser = await chromium.launch(); });
  after(async () => { await browser?.close(); });

  // The words are the window's own (one text from the core's presentation floor).
  test("names the slider by its quantity and the scene by what it shows", async () => {
    const tab = await browser.open();
    const page = tab.page;
    assert.equal(await tab.attribute("#scene", "role"), "img");
    assert.equal(await label(tab), "Fotovoltaický jev, osvětlení 0, animace stojí.");
    const light = page.getByRole("slider", { name: "osvětlení", exact: true });
    assert.equal(await light.getAttribute("aria-valuetext"), "0");
    await light.focus();
    await tab.press("End");
    // A jump from 0 to 2 passes 1: the scene of two single steps, running.
    assert.equal(await label(tab), "Fotovoltaický jev, osvětlení 2, animace běží.");
    assert.equal(await tab.state(), runDriver("slide ScrollBar1 1\nslide ScrollBar1 2\nstate\n").out);
    await tab.press("ArrowLeft");
    await tab.press("ArrowRight");
    assert.equal(await label(tab), "Fotovoltaický jev, osvětlení 2, animace běží.");
    assert.equal(await light.getAttribute("aria-valuetext"), "2");
    await page.getByRole("button", { name: "elektroluminiscenční jev" }).click();
    assert.equal(await label(tab), "Elektroluminiscenční jev, napětí 0 V, animace stojí.");
    const voltage = page.getByRole("slider", { name: "napětí", exact: true });
    await voltage.focus();
    await tab.press("PageUp");
    assert.equal(await voltage.getAttribute("aria-valuetext"), "1,7 V");
    assert.equal(await label(tab), "Elektroluminiscenční jev, napětí 1,7 V, animace běží.");
    await tab.close();
  });
});

describe("start (Chromium)", () => {
  let browser;
  before(async () => { browser = await chromium.launch(); });
  after(async () => { await browser?.close(); });

  // The first frame shows the whole form at the place it keeps: the canvas, the controls
  // over it, or on a phone beside it, and the toolbar (on a landscape phone the toolbar
  // decides where the form goes). By `ready` the keyboard is on the slider, as in the window.
  test("shows the whole form in the first frame, placed once [wall clock]", async () => {
    const tab = await browser.bare({ viewport: { width: 640, height: 360 }, scale: 3, touch: true });
    await tab.context.addInitScript(() => {
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => request((t) => {
        f(t);
        if (window.tarnivel && window.tarnivel.firstFrame && !window.atFirstFrame) {
          const scene = document.getElementById("scene").getBoundingClientRect();
          window.atFirstFrame = {
            controls: document.querySelectorAll(":is(#form, #phone) :is(button, input, label)").length,
            toolbarHidden: document.getElementById("toolbar").hidden,
            scene: [scene.left, scene.top, scene.width, scene.height],
          };
        }
      });
    });
    await tab.page.goto(pageUrl());
    await tab.evaluate(() => window.tarnivel.ready);
    const first = await tab.evaluate(() => window.atFirstFrame);
    assert.equal(first.controls, 6);
    assert.equal(first.toolbarHidden, false);
    await tab.page.waitForTimeout(300);
    assert.deepEqual(first.scene, await tab.evaluate(() => {
      const scene = document.getElementById("scene").getBoundingClientRect();
      return [scene.left, scene.top, scene.width, scene.height];
    }));
    assert.equal(await tab.shown("#toolbar"), true);
    assert.equal(await tab.shown("#Panel2"), true);
    assert.equal(await tab.focused(), "ScrollBar1");
    await tab.close();
  });

  // A page opened in a tab behind others draws no frame until it is shown; its core
  // starts all the same.
  test("in a hidden tab, starts its core without waiting for a frame", async () => {
    const tab = await browser.bare();
    await tab.context.addInitScript(() => {
      Object.defineProperty(Document.prototype, "visibilityState", { get: () => "hidden", configurable: true });
      window.requestAnimationFrame = () => 0;
    });
    await tab.page.goto(pageUrl());
    await tab.waitFor(() => window.tarnivel.ready.then(() => true), undefined, 5000);
    assert.equal(await tab.evaluate(() => window.tarnivel.firstFrame), null);
    assert.match(await tab.evaluate(() => window.tarnivel.state()), /^Panel2 /m);
    await tab.close();
  });

  // A browser too old for the core: the message in a dialog, and once it is closed the
  // language choice (hidden until the page is up) still works, with no error.
  test("without DecompressionStream says why and still offers the languages", async () => {
    const tab = await browser.bare();
    await tab.context.addInitScript(() => { delete window.DecompressionStream; });
    const errors = [];
    tab.page.on("pageerror", (error) => errors.push(String(error)));
    await tab.page.goto(pageUrl());
    await tab.waitFor(() => document.getElementById("error").open);
    assert.match(await tab.text("#error-message"), /WebAssembly.*DecompressionStream/);
    // The form on show cannot work without the core: it takes no input.
    assert.equal(await tab.evaluate(() => document.getElementById("form").inert), true);
    await tab.click("#error button");
    assert.equal(await tab.shown("#language"), true);
    await tab.page.selectOption("#language", "cs");
    assert.equal(await tab.text("#fullscreen"), "Celá obrazovka (F)");
    assert.deepEqual(errors, []);
    await tab.close();
  });
});
