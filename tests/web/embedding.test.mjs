// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page embedded in another, as docs/embedding.md shows it: a host page with the
// built file in an <iframe>. The language comes from the link, the keys work once the
// frame has the focus, a finger's tap chooses the effect, and full screen is offered
// where the frame allows it. Without scripts the page says what it needs, in its
// language first.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { chromium, firefox } from "./browsers.mjs";
import { pageUrl, runDriver, stateLine } from "./support.mjs";

// Two web servers on this machine, as a learning platform and the school's web space:
// the host page on one, the page itself on the other (another origin).
let browser;
let firefoxBrowser;
const servers = [];
function serve(answer) {
  const server = createServer((request, response) => {
    const [type, body] = answer(new URL(request.url, "http://localhost"));
    response.writeHead(body === null ? 404 : 200, { "Content-Type": type });
    response.end(body ?? "");
  });
  servers.push(server);
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(`http://127.0.0.1:${server.address().port}`)));
}
let pageOrigin;
let hostOrigin;
before(async () => {
  browser = await chromium.launch();
  firefoxBrowser = await firefox.launch();
  const file = readFileSync(fileURLToPath(pageUrl()));
  pageOrigin = await serve((url) => ["text/html", url.pathname === "/tarnivel.html" ? file : null]);
  hostOrigin = await serve((url) => ["text/html", url.pathname === "/host.html" ? hostPage(url.searchParams.get("src"), url.searchParams.has("allow")) : null]);
});
after(async () => {
  await browser?.close();
  await firefoxBrowser?.close();
  for (const server of servers) server.close();
});

// A plain web page with the snippet of docs/embedding.md.
function hostPage(src, allow) {
  return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>A lesson</title></head>
<body>
<h1>The PN junction</h1>
<p><a href="#next" id="before">Before</a></p>
<div style="position: relative; width: 100%; max-width: 900px; aspect-ratio: 865 / 520;">
  <iframe src="${src}" title="Tarnivel" style="position: absolute; inset: 0; width: 100%; height: 100%; border: 0;"
          ${allow ? 'allow="fullscreen; clipboard-write; web-share" allowfullscreen' : ""}></iframe>
</div>
</body></html>`;
}

async function openHost(allow, query, inBrowser = browser) {
  const src = `${pageOrigin}/tarnivel.html${query}`;
  const host = `${hostOrigin}/host.html?src=${encodeURIComponent(src)}${allow ? "&allow" : ""}`;
  const tab = await inBrowser.open({ url: host, ready: false, also: [src], viewport: { width: 1000, height: 700 }, touch: true });
  const frame = tab.page.frames().find((f) => f.url() === src);
  assert.ok(frame, "the frame is there");
  await frame.evaluate(() => window.tarnivel.ready);
  return { tab, frame };
}

describe("embedded in a frame", () => {
  test("the link's language, keys, a tap and full screen where allowed", async () => {
    const { tab, frame } = await openHost(true, "?lang=en&effect=el");
    assert.equal(await frame.evaluate(() => document.documentElement.lang), "en");
    assert.equal(await frame.evaluate(() => document.getElementById("Panel2").textContent), "photovoltaic effect");
    assert.equal(await frame.evaluate(() => document.fullscreenEnabled), true);
    assert.equal(await frame.evaluate(() => document.getElementById("fullscreen").hidden), false);
    // Keys: Tab from the host's link into the frame and on to the slider, then its End.
    await tab.page.focus("#before");
    const tabTo = async (id) => {
      for (let i = 0; i < 6; ++i) {
        await tab.page.keyboard.press("Tab");
        if (await frame.evaluate(() => document.activeElement.id) === id) return;
      }
      assert.fail(`Tab never reached ${id}`);
    };
    await tabTo("Panel2");
    await tabTo("ScrollBar2");
    await tab.page.keyboard.press("End");
    const state = await frame.evaluate(() => window.tarnivel.state());
    assert.equal(stateLine(state, "ScrollBar2"), stateLine(runDriver("click Panel3\nslide ScrollBar2 2\nstate\n").out, "ScrollBar2"));
    await tab.page.keyboard.press("p");
    assert.equal(await frame.evaluate(() => document.getElementById("pause").getAttribute("aria-pressed")), "true");
    // A finger's tap on the photovoltaic effect.
    const box = await (await frame.$("#Panel2")).boundingBox();
    await tab.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    assert.equal(await frame.evaluate(() => document.getElementById("Panel2").getAttribute("aria-pressed")), "true");
    // Full screen from the frame's button.
    await frame.click("#fullscreen");
    await frame.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 3000 });
    await frame.evaluate(() => document.exitFullscreen());
    assert.deepEqual(tab.seen.errors, []);
    await tab.close();
  });

  test("a frame that does not allow full screen: the page offers none", async () => {
    const { tab, frame } = await openHost(false, "?lang=de");
    assert.equal(await frame.evaluate(() => document.documentElement.lang), "de");
    assert.equal(await frame.evaluate(() => document.fullscreenEnabled), false);
    assert.equal(await frame.evaluate(() => document.getElementById("fullscreen").hidden), true);
    await tab.close();
  });
});

describe("embedded in a frame, in Firefox", () => {
  test("the link's language, keys, a click and full screen where allowed", async () => {
    const { tab, frame } = await openHost(true, "?lang=sk&effect=el", firefoxBrowser);
    assert.equal(await frame.evaluate(() => document.documentElement.lang), "sk");
    assert.equal(await frame.evaluate(() => document.fullscreenEnabled), true);
    await tab.page.focus("#before");
    for (let i = 0; i < 8 && await frame.evaluate(() => document.activeElement.id) !== "ScrollBar2"; ++i) {
      await tab.page.keyboard.press("Tab");
    }
    assert.equal(await frame.evaluate(() => document.activeElement.id), "ScrollBar2", "Tab reaches the slider");
    await tab.page.keyboard.press("End");
    const state = await frame.evaluate(() => window.tarnivel.state());
    assert.equal(stateLine(state, "ScrollBar2"), stateLine(runDriver("click Panel3\nslide ScrollBar2 2\nstate\n").out, "ScrollBar2"));
    await frame.click("#Panel2");
    assert.equal(await frame.evaluate(() => document.getElementById("Panel2").getAttribute("aria-pressed")), "true");
    await frame.click("#fullscreen");
    await frame.waitForFunction(() => document.fullscreenElement !== null, { timeout: 3000 });
    await frame.evaluate(() => document.exitFullscreen());
    assert.deepEqual(tab.seen.errors, []);
    await tab.close();
  });

  test("a frame that does not allow full screen: the page offers none", async () => {
    const { tab, frame } = await openHost(false, "?lang=en", firefoxBrowser);
    assert.equal(await frame.evaluate(() => document.fullscreenEnabled), false);
    assert.equal(await frame.evaluate(() => document.getElementById("fullscreen").hidden), true);
    await tab.close();
  });
});

describe("where scripts do not run", () => {
  test("the <noscript> message, in the page's language first", async () => {
    const context = await browser.browser.newContext({ javaScriptEnabled: false, viewport: { width: 1000, height: 600 } });
    await context.setOffline(true);
    const page = await context.newPage();
    await page.goto(pageUrl());
    const said = await page.locator("noscript p").allTextContents();
    assert.equal(said.length, 4);
    assert.match(said[0], /^Tarnivel potřebuje JavaScript\./);
    assert.ok(await page.locator("noscript p").first().isVisible());
    assert.ok(await page.locator('noscript p[lang="en"]').isVisible());
    assert.deepEqual(await page.locator("noscript p[lang]").evaluateAll((ps) => ps.map((p) => p.lang)), ["de", "en", "sk"]);
    await context.close();
  });
});
