// Writes the web edition's one HTML file: the page (shell.html) with its style, the
// core's JavaScript, the page's own scripts and the core's wasm all inline. The wasm is
// stored deflated (gzip) in base64 and unpacked in the browser with DecompressionStream:
// less than half the size of emscripten's own inline copy. Nothing is loaded from
// anywhere else.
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
const wasm = gzipSync(readFileSync(wasmPath), { level: constants.Z_BEST_COMPRESSION });
const parts = {
  "/*PAGE_CSS*/": read(cssPath),
  "/*WASM*/": `var tarnivelWasm = "${wasm.toString("base64")}";`,
  "/*CORE_JS*/": read(coreJsPath),
  "/*PAGE_JS*/": pageJsPaths.map(read).join("\n"),
};

let html = read(shellPath);
for (const [mark, text] of Object.entries(parts)) {
  if (/<\/(script|style)/i.test(text)) throw new Error(`${mark} would close its element early`);
  if (!html.includes(mark)) throw new Error(`${shellPath} has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(outPath, html);
