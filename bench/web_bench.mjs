// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's figures, each against its goal (a benchmark, not a test):
//   file size of build-web/tarnivel.html, plain and gzipped;
//   time to the first frame against a blank page that draws one frame on a canvas of the
//     same size, opened alternately in the same run, in headless Chromium and Firefox
//     (median of BENCH_RUNS each), and beside it the browsers' own first contentful
//     paint, which also counts the frame's rendering;
//   per-tick work (the handler, composing the stale rectangles, putting them on the
//     canvas) as a share of the 50 ms interval, median and 95th percentile, at 1.9 V and
//     under strong light, ticking in real time for BENCH_SECONDS each (Chromium); at 1.9 V
//     also full screen at 1920 x 1080 and at 1366 x 768 (the sharp fractional scale),
//     against the tick in a 1000 x 600 window;
//   the core's wasm memory plus the JavaScript heap after touring every state (Chromium).
//
//   tools/build_web.sh && npm ci && node bench/web_bench.mjs
//
// BENCH_FIRST_FRAME_ONLY=1 stops after the first frames; TARNIVEL_BROWSERS chooses the
// browsers for them (tests/web/browsers.mjs). BENCH_BESIDE=a.html,b.html opens other
// builds of the page (an older one, a trial) in the same alternation and prints their
// ratios too: a side-by-side comparison in one run.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve as resolvePath } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium, engines } from "../tests/web/browsers.mjs";
import { pageUrl, root } from "../tests/web/support.mjs";

const runs = Number(process.env.BENCH_RUNS || 30);
const seconds = Number(process.env.BENCH_SECONDS || 10);
const beside = (process.env.BENCH_BESIDE || "").split(",").filter(Boolean);

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor((s.length - 1) / 2)]; };
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };
const rows = [];
const row = (figure, goal, measured, met) => rows.push({ figure, goal, measured, met: met ? "met" : "MISSED" });
const versions = [];

// ---- file size
const html = readFileSync(join(root, "build-web/tarnivel.html"));
const gzipped = gzipSync(html, { level: 9 }).length;
row("file size", "<= 200 KB", `${(html.length / 1024).toFixed(1)} KB`, html.length <= 200 * 1024);
row("file size, gzip -9", "<= 100 KB", `${(gzipped / 1024).toFixed(1)} KB`, gzipped <= 100 * 1024);

// ---- first frame: the time from navigation to the animation frame after the first
// picture, the page's and a blank canvas page's, each in a fresh browser context.
const blankPage = `<!doctype html><html><head><meta charset="utf-8"><title>blank</title><link rel="icon" href="data:,"></head>
<body><canvas id="scene" width="865" height="441"></canvas><script>
const c = document.getElementById("scene").getContext("2d", { alpha: false });
c.fillStyle = "#fff"; c.fillRect(0, 0, 865, 441);
requestAnimationFrame(() => { window.firstFrame = performance.now(); });
</script></body></html>`;
// Where the page's time goes: the marks it sets on the way to its first frame.
// The first frame shows the form at start as the core gave it when the page was written;
// the core itself runs later.
const markNames = {
  "form at start shown": "tarnivel-shown", "document parsed": null, "wasm compiled": "tarnivel-compiled",
  "core instantiated": "tarnivel-instantiated", "core started": "tarnivel-started",
  "the core's own first picture": "tarnivel-painted",
};

async function firstFrames(engine, blankUrl) {
  const pages = [
    { name: "blank", url: blankUrl, read: () => window.firstFrame },
    { name: "tarnivel", url: pageUrl(), read: () => window.tarnivel && window.tarnivel.firstFrame },
    ...beside.map((file) => ({ name: file, url: pathToFileURL(resolvePath(file)).href,
                               read: () => window.tarnivel && window.tarnivel.firstFrame })),
  ];
  const browser = await engine.launch();
  versions.push(`${engine.name} ${await browser.version()}`);
  const times = Object.fromEntries(pages.map((p) => [p.name, []]));
  const paints = Object.fromEntries(pages.map((p) => [p.name, []]));
  const marks = Object.fromEntries(Object.keys(markNames).map((k) => [k, []]));
  try {
    // One round first that is not counted: a browser's first page of a kind pays more.
    for (let i = -1; i < runs; ++i) {
      for (const p of i % 2 ? pages : [...pages].reverse()) {
        const tab = await browser.bare();
        await tab.page.goto(p.url);
        let at;
        for (const started = Date.now(); !(at = await tab.evaluate(p.read));) {
          if (Date.now() - started > 10000) throw new Error(`${engine.name}: no first frame of ${p.name} in 10 s`);
          await new Promise((resolve) => setTimeout(resolve, 10));
        }
        if (i >= 0) times[p.name].push(at);
        // The browser's own first paint (Paint Timing), which also counts the frame's
        // rendering: a second view of the same start, where the browser reports it.
        const painted = await tab.evaluate(() => new Promise((resolve) => {
          const seen = () => performance.getEntriesByName("first-contentful-paint")[0];
          const started = performance.now();
          const poll = () => (seen() ? resolve(seen().startTime) : performance.now() - started > 2000 ? resolve(null) : setTimeout(poll, 10));
          poll();
        }));
        if (i >= 0 && painted !== null) paints[p.name].push(painted);
        if (i >= 0 && p.name === "tarnivel") {
          await tab.evaluate(() => window.tarnivel.ready);
          const seen = await tab.evaluate((names) => Object.fromEntries(Object.entries(names).map(([k, m]) => [k,
            m ? performance.getEntriesByName(m)[0].startTime
              : performance.getEntriesByType("navigation")[0].domContentLoadedEventStart])), markNames);
          for (const k of Object.keys(marks)) marks[k].push(seen[k]);
        }
        await tab.close();
      }
    }
  } finally {
    await browser.close();
  }
  const ratio = median(times.tarnivel) / median(times.blank);
  const best = (v) => Math.min(...v);
  row(`first frame / blank canvas page, ${engine.name}`, "<= 1.5x",
      `${ratio.toFixed(2)}x (${median(times.tarnivel).toFixed(1)} ms / ${median(times.blank).toFixed(1)} ms; ` +
      `best runs ${best(times.tarnivel).toFixed(1)} / ${best(times.blank).toFixed(1)} ms)`, ratio <= 1.5);
  if (paints.tarnivel.length && paints.blank.length) {
    row("  first contentful paint / the blank page's, median", "",
        `${(median(paints.tarnivel) / median(paints.blank)).toFixed(2)}x (${median(paints.tarnivel).toFixed(1)} ms / ` +
        `${median(paints.blank).toFixed(1)} ms, ${paints.tarnivel.length} loads)`, true);
  }
  row("  the page's way there, median ms after navigation", "",
      Object.entries(marks).map(([k, v]) => `${k} ${median(v).toFixed(0)}`).join(", "), true);
  for (const file of beside) {
    const r = median(times[file]) / median(times.blank);
    const paint = paints[file].length && paints.blank.length
      ? `; first contentful paint ${(median(paints[file]) / median(paints.blank)).toFixed(2)}x` : "";
    row(`  beside it: ${file}`, "", `${r.toFixed(2)}x (${median(times[file]).toFixed(1)} ms)${paint}`, true);
  }
}

// ---- per-tick work and memory, on one page that tours every state (Chromium's CDP)
async function ticksAndMemory() {
  const launched = await chromium.launch();
  const tab = await launched.bare();
  const { page } = tab;
  const cdp = await tab.context.newCDPSession(page);
  await page.goto(pageUrl());
  await page.evaluate(() => window.tarnivel.ready);
  // `budget`: the goal, in % of 50 ms (a full-screen frame has the whole of it).
  const ticks = async (label, interval, budget = 2) => {
    await page.waitForTimeout(seconds * 1000);
    const t = await page.evaluate(() => window.tarnivel.tickTimes());
    const m = median(t), p95 = percentile(t, 0.95);
    const share = (100 * m) / 50;
    row(`tick work, ${label} (${t.length} ticks of ${interval} ms), median / 95th pct`, `<= ${budget} % of 50 ms`,
        `${m.toFixed(3)} ms = ${share.toFixed(2)} % / ${p95.toFixed(3)} ms`, share <= budget);
    return m;
  };
  // Photovoltaic: 1 then 2 (strong light: 32 carriers, 4 photons).
  await page.focus("#ScrollBar1");
  await page.keyboard.press("ArrowRight");
  await page.waitForTimeout(500);
  await page.keyboard.press("ArrowRight");
  await page.evaluate(() => window.tarnivel.tickTimes());
  await ticks("strong light", 100);
  // Electroluminescence: 1.7 V, then 1.9 V.
  await page.click("#Panel3");
  await page.focus("#ScrollBar2");
  await page.keyboard.press("ArrowRight");
  await page.waitForTimeout(1500);
  await page.keyboard.press("ArrowRight");
  await page.evaluate(() => window.tarnivel.tickTimes());
  const windowed = await ticks("1.9 V", 50);
  // Full screen on a 1920 x 1080 screen (scale 2) and on a 1366 x 768 projector (drawn at
  // 2 and reduced: each strip also goes onto the sharp canvas), against the tick above.
  for (const size of [{ width: 1920, height: 1080 }, { width: 1366, height: 768 }]) {
    await page.setViewportSize(size);
    await page.waitForTimeout(200);
    await page.evaluate(() => window.tarnivel.tickTimes());
    const full = await ticks(`1.9 V, full screen ${size.width} x ${size.height}`, 50, 100);
    row(`  against the 1.9 V tick at 1000 x 600`, "", `${(full / windowed).toFixed(2)}x`, true);
  }
  await page.setViewportSize({ width: 1000, height: 600 });
  await page.keyboard.press("Home");
  await page.click("#Panel2");
  await page.focus("#ScrollBar1");
  await page.keyboard.press("End");
  await page.keyboard.press("Home");
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = await cdp.send("Runtime.getHeapUsage");
  const wasm = (await page.evaluate(() => window.tarnivel.memory())).wasm;
  const total = (heap.usedSize + wasm) / (1024 * 1024);
  row("wasm memory + JS heap after every state", "<= 16 MB",
      `${total.toFixed(1)} MB (wasm ${(wasm / 1048576).toFixed(1)} MB, JS ${(heap.usedSize / 1048576).toFixed(1)} MB)`, total <= 16);
  await launched.close();
}

const dir = mkdtempSync(join(tmpdir(), "tarnivel-bench-"));
try {
  const blank = join(dir, "blank.html");
  writeFileSync(blank, blankPage);
  for (const engine of engines) await firstFrames(engine, pathToFileURL(blank).href);
  if (!process.env.BENCH_FIRST_FRAME_ONLY) await ticksAndMemory();
} finally {
  rmSync(dir, { recursive: true, force: true });
}

console.log(`${versions.join(", ")}; ${runs} runs, ${seconds} s of ticks per effect\n`);
console.log("| Figure | Goal | Measured | |\n|---|---|---|---|");
for (const r of rows) console.log(`| ${r.figure} | ${r.goal} | ${r.measured} | ${r.met} |`);
