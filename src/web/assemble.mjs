// Writes the web edition's one HTML file: the page (shell.html) with its style, the
// core's JavaScript, the page's own scripts and the core's wasm all inline. The wasm is
// stored deflated (gzip) in base64 and unpacked in the browser with DecompressionStream:
// less than half the size of emscripten's own inline copy. The page's first script
// starts unpacking and compiling it, so that the browser does both in the background
// while it reads the rest of the page. Nothing is loaded from anywhere else. The file is
// plain ASCII (every other character written as an escape of its part's language): the
// browser then decodes it on its fast path, a few ms less before the first frame.
//
//   node assemble.mjs SHELL CSS CORE_JS CORE_WASM OUT PAGE_JS...
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync, constants } from "node:zlib";

const [shellPath, cssPath, coreJsPath, wasmPath, outPath, ...pageJsPaths] = process.argv.slice(2);
if (!outPath || pageJsPaths.length === 0) {
  console.error("usage: node assemble.mjs SHELL CSS CORE_JS CORE_WASM OUT PAGE_JS...");
  process.exit(2);
}

const read = (path) => readFileSync(path, "utf8");

// Runs in the browser as the page's first script: the compiled core (a promise of a
// WebAssembly.Module), or null in a browser without WebAssembly or DecompressionStream.
function unpackCore(packed) {
  if (typeof DecompressionStream !== "function" || typeof WebAssembly !== "object") return null;
  let bytes;
  if (typeof Uint8Array.fromBase64 === "function") {
    bytes = Uint8Array.fromBase64(packed);
  } else {
    const text = atob(packed);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  }
  // Written straight into the decompressor: a Blob's stream costs the page far more.
  // A broken stream fails the compile below, which the page reports.
  const inflate = new DecompressionStream("gzip");
  const writer = inflate.writable.getWriter();
  writer.write(bytes).catch(() => {});
  writer.close().catch(() => {});
  const response = new Response(inflate.readable, { headers: { "Content-Type": "application/wasm" } });
  if (typeof WebAssembly.compileStreaming === "function") return WebAssembly.compileStreaming(response);
  return response.arrayBuffer().then((wasm) => WebAssembly.compile(wasm));
}

// Every character beyond ASCII as an escape: in HTML a character reference, in CSS a hex
// escape, in JavaScript a \u escape (UTF-16 units, so that strings, comments, regular
// expressions and identifiers all read the same).
const beyondAscii = /[^\x00-\x7f]/gu;
const htmlAscii = (text) => text.replace(beyondAscii, (c) => `&#x${c.codePointAt(0).toString(16)};`);
const cssAscii = (text) => text.replace(beyondAscii, (c) => `\\${c.codePointAt(0).toString(16)} `);
const jsAscii = (text) => text.replace(beyondAscii, (c) =>
  [...Array(c.length).keys()].map((i) => `\\u${c.charCodeAt(i).toString(16).padStart(4, "0")}`).join(""));

const wasm = gzipSync(readFileSync(wasmPath), { level: constants.Z_BEST_COMPRESSION });
const parts = {
  "/*PAGE_CSS*/": cssAscii(read(cssPath)),
  "/*WASM*/": jsAscii(`var tarnivelCore = (${unpackCore})("${wasm.toString("base64")}");`),
  "/*CORE_JS*/": jsAscii(read(coreJsPath)),
  "/*PAGE_JS*/": jsAscii(pageJsPaths.map(read).join("\n")),
};

let html = htmlAscii(read(shellPath));
for (const [mark, text] of Object.entries(parts)) {
  if (/<\/(script|style)/i.test(text)) throw new Error(`${mark} would close its element early`);
  if (!html.includes(mark)) throw new Error(`${shellPath} has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(outPath, html);
