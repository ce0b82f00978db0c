// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browsers the web checks run in, behind one small interface: Debian's Chromium
// through playwright-core and Debian's Firefox ESR through puppeteer-core over WebDriver
// BiDi. A test asks an engine for a browser, the browser for a tab, and talks to the tab:
//
//   const browser = await engine.launch();
//   const tab = await browser.open({ viewport, scale, clock, touch, url, query, languages, init, ready });
//   await tab.press("Shift+Tab"); await tab.click("#Panel3"); await tab.runFor(350);
//   tab.seen.requests / .refused / .errors / .warnings; tab.page is the library's own page.
//
// Every tab opens in a context of its own, sees every request its page makes and refuses
// all but the page's own address, and collects console errors and uncaught exceptions.
// With `clock` the page's time stands still from `ready` on and moves only by runFor.
// The browser prefers `languages` (Czech unless a test says otherwise); `query` goes after
// the page's address ("?lang=sk"). `init` runs in the page before its own scripts; with
// `ready: false` open() waits only for the page to load, not for the core to run; `also`
// lists the other addresses the page may load, a frame's.
//
// TARNIVEL_BROWSERS (default "chromium,firefox") chooses the engines that `engines` lists;
// TARNIVEL_CHROMIUM and TARNIVEL_FIREFOX name the programs. No browser is ever downloaded.
import { existsSync } from "node:fs";
import { chromium as playwrightChromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { pageUrl } from "./support.mjs";

const chromiumPath = process.env.TARNIVEL_CHROMIUM || "/usr/bin/chromium";
const firefoxPath = process.env.TARNIVEL_FIREFOX || "/usr/bin/firefox-esr";

// Runs in the page: from now on performance.now() stands still and setTimeout waits for
// window.tarnivelClock(ms), which moves the time on and runs what comes due on the way,
// earliest first (the order of setting among equals). The page's scheduler reads the
// clock through these globals at each call, so the clock can be put in after start.
function installClock() {
  let now = performance.now();
  const pending = new Map();
  let next = 1;
  window.setTimeout = (f, ms = 0, ...args) => {
    const handle = next++;
    pending.set(handle, { at: now + Math.max(0, Number(ms) || 0), f, args });
    return handle;
  };
  window.clearTimeout = (handle) => { pending.delete(handle); };
  performance.now = () => now;
  window.tarnivelClock = (ms) => {
    const end = now + ms;
    for (;;) {
      let first = null;
      for (const entry of pending) if (entry[1].at <= end && (!first || entry[1].at < first[1].at)) first = entry;
      if (!first) break;
      pending.delete(first[0]);
      now = Math.max(now, first[1].at);
      try {
        first[1].f(...first[1].args);
      } catch (error) {
        reportError(error);
      }
    }
    now = end;
  };
}

// The languages a browser prefers unless a test says otherwise.
const kCzech = ["cs-CZ", "cs"];

// Runs in the page before its scripts: navigator.languages as the user set them.
function preferLanguages(languages) {
  Object.defineProperty(Navigator.prototype, "languages", { get: () => languages, configurable: true });
  Object.defineProperty(Navigator.prototype, "language", { get: () => languages[0], configurable: true });
}

// What both libraries' pages answer alike, through the page itself.
class Tab {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.seen = { requests: [], refused: [], errors: [], warnings: [] };
    this.also = [];   // addresses besides its own the page may load (a frame's)
  }

  evaluate(f, arg) { return this.page.evaluate(f, arg); }
  runFor(ms) { return this.page.evaluate((t) => window.tarnivelClock(t), ms); }
  state() { return this.page.evaluate(() => window.tarnivel.state()); }
  attribute(selector, name) {
    return this.page.evaluate(([s, n]) => document.querySelector(s).getAttribute(n), [selector, name]);
  }
  text(selector) { return this.page.evaluate((s) => document.querySelector(s).textContent, selector); }
  value(selector) { return this.page.evaluate((s) => document.querySelector(s).value, selector); }
  // Rendered and not hidden (display, visibility, a hidden ancestor).
  shown(selector) {
    return this.page.evaluate((s) => document.querySelector(s).checkVisibility({ visibilityProperty: true }), selector);
  }
  focused() { return this.page.evaluate(() => document.activeElement.id); }
  // The element's box in CSS pixels of the viewport.
  box(selector) {
    return this.page.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }
  click(selector) { return this.page.click(selector); }
  focus(selector) { return this.page.focus(selector); }

  // `ready`: waits for the core to run (else only for the page to load).
  async start(clock, ready = true) {
    await this.page.goto(this.url);
    if (!ready) return this;
    await this.page.evaluate(() => window.tarnivel.ready);
    if (clock) await this.page.evaluate(installClock);
    return this;
  }

  // A data: address (the page's icon) is part of the page; any other leaves it.
  note(url) {
    if (!url.startsWith("data:")) this.seen.requests.push(url);
  }
  allow(url) {
    if (url.startsWith("data:") || url === this.url || this.also.includes(url)) return true;
    this.seen.refused.push(url);
    return false;
  }
}

class PlaywrightTab extends Tab {
  constructor(page, url, context) {
    super(page, url);
    this.context = context;
  }
  press(key) { return this.page.keyboard.press(key); }
  waitFor(f, arg, timeout = 5000) { return this.page.waitForFunction(f, arg, { timeout }); }
  screenshot() { return this.page.screenshot({ scale: "device" }); }
  close() { return this.context.close(); }
}

class PuppeteerTab extends Tab {
  constructor(page, url, context) {
    super(page, url);
    this.context = context;
  }
  // "Shift+Tab": the modifiers held down around the last key.
  async press(key) {
    const keys = key === "+" ? [key] : key.split("+");
    const last = keys.pop();
    for (const k of keys) await this.page.keyboard.down(k);
    await this.page.keyboard.press(last);
    for (const k of keys.reverse()) await this.page.keyboard.up(k);
  }
  waitFor(f, arg, timeout = 5000) { return this.page.waitForFunction(f, { timeout }, arg); }
  screenshot() { return this.page.screenshot(); }
  close() { return this.context.close(); }
}

const chromium = {
  name: "Chromium",
  async launch() {
    if (!existsSync(chromiumPath)) throw new Error(`${chromiumPath} is missing (tools/setup.sh --all installs chromium)`);
    const browser = await playwrightChromium.launch({
      executablePath: chromiumPath,
      args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--no-first-run"],
    });
    return {
      engine: chromium,
      browser,
      version: () => browser.version(),
      async open({ name, query = "", url = pageUrl(name) + query, viewport = { width: 1000, height: 600 }, scale = 1,
                   clock = true, touch = false, languages = kCzech, init = null, ready = true, also = [] } = {}) {
        const context = await browser.newContext({
          viewport, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch, locale: languages[0],
        });
        await context.addInitScript(preferLanguages, languages);
        if (init) await context.addInitScript(init);
        if (url.startsWith("file:")) await context.setOffline(true);
        const page = await context.newPage();
        const tab = new PlaywrightTab(page, url, context);
        tab.also = also;
        await context.route("**/*", (route) => (tab.allow(route.request().url()) ? route.continue() : route.abort()));
        page.on("request", (request) => tab.note(request.url()));
        page.on("console", (message) => {
          if (message.type() === "error") tab.seen.errors.push(message.text());
          if (message.type() === "warning") tab.seen.warnings.push(message.text());
        });
        page.on("pageerror", (error) => tab.seen.errors.push(String(error)));
        return tab.start(clock, ready);
      },
      // A tab in a context of its own with nothing loaded and nothing watched (benchmarks).
      async bare({ viewport = { width: 1000, height: 600 }, scale = 1, touch = false } = {}) {
        const context = await browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch });
        return new PlaywrightTab(await context.newPage(), "", context);
      },
      close: () => browser.close(),
    };
  },
};

const firefox = {
  name: "Firefox",
  async launch() {
    if (!existsSync(firefoxPath)) throw new Error(`${firefoxPath} is missing (tools/setup.sh --all installs firefox-esr)`);
    const browser = await puppeteer.launch({
      browser: "firefox",
      protocol: "webDriverBiDi",
      executablePath: firefoxPath,
      headless: true,
    });
    return {
      engine: firefox,
      browser,
      version: () => browser.version(),
      async open({ name, query = "", url = pageUrl(name) + query, viewport = { width: 1000, height: 600 }, scale = 1,
                   clock = true, languages = kCzech, init = null, ready = true, also = [] } = {}) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(preferLanguages, languages);
        if (init) await page.evaluateOnNewDocument(init);
        await page.setViewport({ ...viewport, deviceScaleFactor: scale });
        const tab = new PuppeteerTab(page, url, context);
        tab.also = also;
        await page.setRequestInterception(true);
        page.on("request", (request) => {
          if (request.isInterceptResolutionHandled()) return;
          tab.note(request.url());
          if (tab.allow(request.url())) request.continue(); else request.abort();
        });
        page.on("console", (message) => {
          if (message.type() === "error") tab.seen.errors.push(message.text());
          if (message.type() === "warn") tab.seen.warnings.push(message.text());
        });
        page.on("pageerror", (error) => tab.seen.errors.push(String(error)));
        return tab.start(clock, ready);
      },
      async bare({ viewport = { width: 1000, height: 600 } } = {}) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(viewport);
        return new PuppeteerTab(page, "", context);
      },
      close: () => browser.close(),
    };
  },
};

export { chromium, firefox };

const known = { chromium, firefox };
export const engines = (process.env.TARNIVEL_BROWSERS || "chromium,firefox").split(",").filter(Boolean).map((n) => {
  if (!known[n]) throw new Error(`TARNIVEL_BROWSERS: no browser "${n}" (chromium, firefox)`);
  return known[n];
});
