// What the browser tests share: Debian's Chromium driven by playwright-core, the page
// opened from disk with every other request refused, the canvas read back, and the
// desktop driver (build/bin/tarnivel-script) run for comparison.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import pngjs from "pngjs";

export const root = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
export const W = 865;
export const H = 441;
// The control panel: the window draws its widgets there, the canvas only its fill.
export const controlPanel = { left: 0, top: 328, width: 273, height: 113 };

const chromiumPath = process.env.TARNIVEL_CHROMIUM || "/usr/bin/chromium";
const driverPath = process.env.TARNIVEL_SCRIPT || join(root, "build/bin/tarnivel-script");

export function pageUrl(name = "tarnivel.html") {
  const path = join(root, "build-web", name);
  if (!existsSync(path)) throw new Error(`${path} is missing: run tools/build_web.sh --checks`);
  return pathToFileURL(path).href;
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: [
      "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--no-first-run",
    ],
  });
}

// Opens the page in a context of its own with the network off and every request that is
// not the page's own file refused. Returns the page and what it saw: every request, and
// every console error or uncaught exception. With `clock` the page runs on a fake clock.
// The browser prefers Czech unless `locale` says otherwise; `query` goes after the
// page's address ("?lang=sk").
export async function openPage(browser, {
  name, viewport = { width: 1000, height: 600 }, scale = 1, clock = true, locale = "cs-CZ", query = "",
} = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, locale });
  await context.setOffline(true);
  const seen = { requests: [], refused: [], errors: [] };
  const url = pageUrl(name) + query;
  await context.route("**/*", (route) => {
    if (route.request().url() === url) return route.continue();
    seen.refused.push(route.request().url());
    return route.abort();
  });
  const page = await context.newPage();
  page.on("request", (request) => seen.requests.push(request.url()));
  page.on("console", (message) => {
    if (message.type() === "error") seen.errors.push(message.text());
  });
  page.on("pageerror", (error) => seen.errors.push(String(error)));
  if (clock) await page.clock.install({ time: 0 });
  await page.goto(url);
  await page.evaluate(() => window.tarnivel.ready);
  // From here on time moves only when a test says so (page.clock.runFor).
  if (clock) await page.clock.pauseAt(100000);
  return { page, context, seen, url };
}

// The canvas's backing store, RGBA.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("scene");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

export function runDriver(script) {
  const run = spawnSync(driverPath, [], { input: script });
  if (run.error) throw run.error;
  return { out: run.stdout.toString("utf8"), err: run.stderr.toString("utf8"), status: run.status };
}

// The driver's `png` of the state a script reaches, RGBA.
export function driverPicture(script) {
  const dir = mkdtempSync(join(tmpdir(), "tarnivel-web-"));
  try {
    const file = join(dir, "frame.png");
    const run = runDriver(`${script}\npng ${file}\n`);
    if (run.status !== 0) throw new Error(`tarnivel-script failed: ${run.err}`);
    const png = pngjs.PNG.sync.read(readFileSync(file));
    if (png.width !== W || png.height !== H) throw new Error(`png is ${png.width} x ${png.height}`);
    return png.data;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The scene pixels (all but the control panel) where two RGBA frames differ.
export function sceneDifferences(a, b, limit = 5) {
  const found = [];
  let count = 0;
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      if (x >= controlPanel.left && x < controlPanel.left + controlPanel.width &&
          y >= controlPanel.top && y < controlPanel.top + controlPanel.height) continue;
      const i = (y * W + x) * 4;
      if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
      ++count;
      if (found.length < limit) found.push(`(${x}, ${y}) ${a.subarray(i, i + 3).join(",")} vs ${b.subarray(i, i + 3).join(",")}`);
    }
  }
  return { count, found };
}

// One line of the state block by element name.
export function stateLine(state, name) {
  return state.split("\n").find((line) => line.startsWith(name + " ")) || "";
}
