import { launch, pageUrl } from "./tests/web/support.mjs";
import { writeFileSync } from "node:fs";
writeFileSync('/tmp/h10_blank.html', `<!doctype html><html><head><meta charset="utf-8"><title>blank</title><link rel="icon" href="data:,"></head><body><canvas id="scene" width="865" height="441"></canvas><script>
const c = document.getElementById("scene").getContext("2d", { alpha: false });
c.fillStyle = "#fff"; c.fillRect(0, 0, 865, 441);
requestAnimationFrame(() => { window.firstFrame = performance.now(); });
</script></body></html>`);
const browser = await launch();
const res = {blank: [], page: []};
for (let i=0;i<8;++i){
 for (const [name,url] of [['blank','file:///tmp/h10_blank.html'],['page',pageUrl()]]) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrame || (window.tarnivel && window.tarnivel.firstFrame));
  res[name].push(await page.evaluate(() => { const n = performance.getEntriesByType('navigation')[0]; const m = Object.fromEntries(performance.getEntriesByType('mark').map(x=>[x.name, Math.round(x.startTime)])); return {resp: Math.round(n.responseEnd), dcl: Math.round(n.domContentLoadedEventEnd), ...m, ff: Math.round(window.firstFrame || window.tarnivel.firstFrame)}; }));
  await context.close();
 }
}
for (const k in res) console.log(k, res[k].map(r => JSON.stringify(r)).join('\n'));
await browser.close();
