// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: where the page is, the canvas read back, and the desktop
// driver (build/bin/tarnivel-script) run for comparison. The browsers themselves are in
// browsers.mjs.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import pngjs from "pngjs";

export const root = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
// The languages of po/LINGUAS, in its order: "cs", "de", "en", "sk".
export const languageCodes = readFileSync(join(root, "po/LINGUAS"), "utf8").split("\n")
  .map((line) => line.replace(/[ \t#].*/, "")).filter((code) => /^[a-z]/.test(code));
export const W = 865;
export const H = 441;
// The control panel: the window draws its widgets there, the canvas only its fill.
export const controlPanel = { left: 0, top: 328, width: 273, height: 113 };

const driverPath = process.env.TARNIVEL_SCRIPT || join(root, "build/bin/tarnivel-script");

export function pageUrl(name = "tarnivel.html") {
  const path = join(root, "build-web", name);
  if (!existsSync(path)) throw new Error(`${path} is missing: run tools/build_web.sh --checks`);
  return pathToFileURL(path).href;
}

// The canvas's backing store, RGBA (`tab` is a browsers.mjs tab).
export async function canvasPixels(tab) {
  const base64 = await tab.evaluate(() => {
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

// The driver's `png` of the state a script reaches: {width, height, data (RGBA)}.
export function driverPng(script) {
  const dir = mkdtempSync(join(tmpdir(), "tarnivel-web-"));
  try {
    const file = join(dir, "frame.png");
    const run = runDriver(`${script}\npng ${file}\n`);
    if (run.status !== 0) throw new Error(`tarnivel-script failed: ${run.err}`);
    return pngjs.PNG.sync.read(readFileSync(file));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The driver's `png` of the form alone (no strip under it), RGBA.
export function driverPicture(script) {
  const png = driverPng(script);
  if (png.width !== W || png.height !== H) throw new Error(`png is ${png.width} x ${png.height}`);
  return png.data;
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
