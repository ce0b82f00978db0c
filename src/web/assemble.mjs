// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the web edition's one HTML file: the page (shell.html) with its style, the
// core's JavaScript, the page's own scripts and the core's wasm all inline, and the form
// at start as the core shows it (start_form.mjs), which the page shows in its first frame
// while it unpacks and compiles the core. The wasm is stored deflated (gzip) in base64,
// in a script element the browser does not run, and unpacked by the page with
// DecompressionStream: less than half the size of emscripten's own inline copy. Nothing
// is loaded from anywhere else. The file is plain ASCII (every other character written
// as an escape of its part's language): the browser then decodes it on its fast path, a
// few ms less before the first frame.
//
//   node assemble.mjs SHELL CSS CORE_JS CORE_WASM CATALOGUES_JS OUT PAGE_JS...
import { readFileSync, writeFileSync } from "node:fs";
import vm from "node:vm";
import { gzipSync, constants } from "node:zlib";
import { recordStartForm } from "./start_form.mjs";

const [shellPath, cssPath, coreJsPath, wasmPath, cataloguesPath, outPath, ...pageJsPaths] = process.argv.slice(2);
if (!outPath || pageJsPaths.length === 0) {
  console.error("usage: node assemble.mjs SHELL CSS CORE_JS CORE_WASM CATALOGUES_JS OUT PAGE_JS...");
  process.exit(2);
}

const read = (path) => readFileSync(path, "utf8");
const catalogues = vm.runInNewContext(`${read(cataloguesPath)}\n;tarnivelCatalogues`);
const languageCodes = Object.keys(catalogues).sort();

// Every character beyond ASCII as an escape: in HTML a character reference, in CSS a hex
// escape, in JavaScript a \u escape (UTF-16 units, so that strings, comments, regular
// expressions and identifiers all read the same).
const beyondAscii = /[^\x00-\x7f]/gu;
const htmlAscii = (text) => text.replace(beyondAscii, (c) => `&#x${c.codePointAt(0).toString(16)};`);
const cssAscii = (text) => text.replace(beyondAscii, (c) => `\\${c.codePointAt(0).toString(16)} `);
const jsAscii = (text) => text.replace(beyondAscii, (c) =>
  [...Array(c.length).keys()].map((i) => `\\u${c.charCodeAt(i).toString(16).padStart(4, "0")}`).join(""));

// The page's own scripts without their whole-line comments and their lines' indentation,
// and its style without any comments: they are for the readers of the source (a sixth of
// the file). A line that starts inside a template literal is kept as it is (and no
// string in them runs on past a line's end).
function compact(script) {
  let inTemplate = false;
  const lines = [];
  for (const line of script.split("\n")) {
    if (!inTemplate && /^\s*\/\//.test(line)) continue;
    lines.push(inTemplate ? line : line.trimStart());
    if ((line.replace(/\\./g, "").match(/`/g) || []).length % 2 === 1) inTemplate = !inTemplate;
  }
  return lines.join("\n");
}

// A JavaScript string literal in single quotes, which JSON does not escape.
const singleQuoted = (text) => `'${text.replace(/[\\']/g, (c) => `\\${c}`)}'`;

const wasm = gzipSync(readFileSync(wasmPath), { level: constants.Z_BEST_COMPRESSION });
// Where scripts do not run: the message in the page's own language (<html lang>), then in
// the others, each marked with its language.
const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const startForm = await recordStartForm(coreJsPath, wasmPath, languageCodes);
const pageLanguage = /<html lang="([^"]+)"/.exec(read(shellPath))[1];
const noScript = [pageLanguage, ...languageCodes.filter((code) => code !== pageLanguage)]
  .map((code) => `<p${code === pageLanguage ? "" : ` lang="${code}"`}>${escapeHtml(startForm.languages[code].texts.noScript)}</p>`)
  .join("\n");

const parts = {
  "<!--NOSCRIPT-->": htmlAscii(noScript),
  "/*PAGE_CSS*/": cssAscii(read(cssPath).replace(/\/\*[\s\S]*?\*\//g, "")),
  // As JSON in a string: the browser reads it at once, where it would compile an object
  // literal of this size (a millisecond less before the first frame).
  "/*START_FORM*/": jsAscii(`var tarnivelStartForm = JSON.parse(${singleQuoted(JSON.stringify(startForm))});`),
  // Marked for Chromium to compile every function as it reads the script: much of it runs
  // before the first frame, and a function compiled lazily is read twice (about 2 ms
  // more before that frame; other browsers ignore the mark).
  "/*PAGE_JS*/": "//# allFunctionsCalledOnLoad\n" + jsAscii(compact([cataloguesPath, ...pageJsPaths].map(read).join("\n"))),
  "/*WASM*/": wasm.toString("base64"),
  "/*CORE_JS*/": jsAscii(read(coreJsPath)),
};

let html = htmlAscii(read(shellPath));
for (const [mark, text] of Object.entries(parts)) {
  if (/<\/(script|style)/i.test(text)) throw new Error(`${mark} would close its element early`);
  if (!html.includes(mark)) throw new Error(`${shellPath} has no ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(outPath, html);
