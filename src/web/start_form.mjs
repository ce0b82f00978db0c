// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form at start, as the core shows it, recorded when the page is written: the page
// shows it in its first frame, before the core is unpacked and compiled, and hands over
// to the core as soon as it runs (page.js). Everything here is the core's own answer,
// asked of the very wasm that goes into the page: its first picture (as rectangles of
// one colour), its controls, their looks, the teacher's words and the page's own in
// every language, its action names, where each label's caption starts for every width it
// may have, and its fit plan for every room up to the largest scale recorded. Nothing is
// worked out twice: when the core arrives the page asks it again and changes only what
// differs (the browser tests check that nothing does).
//
//   import { recordStartForm } from "./start_form.mjs";
//   const start = await recordStartForm(coreJsPath, wasmPath, languageCodes);
//   const script = `var tarnivelStartForm = JSON.parse('${JSON.stringify(start)}');`;   // quotes escaped
import { readFileSync } from "node:fs";
import vm from "node:vm";

// Scales beyond this (a form 13,840 device pixels wide) are the core's to give once it
// runs.
const kLargestScale = 16;

export async function recordStartForm(coreJsPath, wasmPath, languageCodes) {
  const sandbox = vm.createContext({ console, WebAssembly, TextDecoder, TextEncoder, performance });
  vm.runInContext(readFileSync(coreJsPath, "utf8"), sandbox, { filename: coreJsPath });
  const compiled = await WebAssembly.compile(readFileSync(wasmPath));

  let core = null;
  let frame = null;          // the first picture, one 32-bit RGBA value a pixel
  let width = 0;
  const errors = [];
  core = await new Promise((resolve, reject) => {
    sandbox.createTarnivel({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
        return {};
      },
      timers: { start() {}, stop() {} },
      paint(pointer, left, top, stripWidth, stripHeight) {
        const strip = new Uint32Array(core.HEAPU8.buffer.slice(pointer, pointer + stripWidth * stripHeight * 4));
        for (let y = 0; y < stripHeight; ++y) {
          frame.set(strip.subarray(y * stripWidth, (y + 1) * stripWidth), (top + y) * width + left);
        }
      },
      // The session's calls of the page do nothing here but note an error.
      page: new Proxy({ showError: (message) => errors.push(message) }, { get: (known, name) => known[name] || (() => 0) }),
    }).then(resolve, reject);
  });

  const text = (pointer) => core.UTF8ToString(pointer);
  const json = (pointer) => JSON.parse(text(pointer));
  const setLanguage = (code) => {
    const size = core.lengthBytesUTF8(code) + 1;
    const pointer = core._malloc(size);
    core.stringToUTF8(code, pointer, size);
    const known = core._tarnivel_set_language(pointer, size - 1);
    core._free(pointer);
    if (!known) throw new Error(`the core has no language "${code}"`);
  };

  core._tarnivel_start();
  const layout = json(core._tarnivel_controls());
  width = layout.width;
  const paint = () => {
    frame = new Uint32Array(layout.width * layout.height);
    core._tarnivel_paint_all();
    return frame;
  };
  const picture = paint();

  const languages = {};
  for (const code of languageCodes) {
    setLanguage(code);
    // The canvas shows the scene; every word lies in the HTML over it.
    if (!paint().every((pixel, i) => pixel === picture[i])) throw new Error(`the first picture differs in "${code}"`);
    languages[code] = { controls: json(core._tarnivel_controls()), looks: json(core._tarnivel_looks()),
                        pace: json(core._tarnivel_pace()), texts: json(core._tarnivel_page_texts()) };
  }
  if (errors.length) throw new Error(`the core reported: ${errors.join("; ")}`);

  const start = {
    actions: text(core._tarnivel_action_names()).split(" "),
    captionLefts: captionLefts(core, layout),
    fitPlans: fitPlans(core, layout),
    picture: rectangles(picture, layout.width, layout.height),
    languages,
  };
  return start;
}

// Where each label's caption starts, by its width in pixels, for every width up to its
// panel's (a wider caption starts where the widest does): {control index: [left, ...]}.
function captionLefts(core, layout) {
  const lefts = {};
  layout.controls.forEach((control, i) => {
    if (control.kind !== "label") return;
    const widest = control.parent >= 0 ? layout.controls[control.parent].width : layout.width;
    lefts[i] = Array.from({ length: widest + 1 }, (_, width) => core._tarnivel_caption_left(i, width));
  });
  return lefts;
}

// The core's fit plan for a room of each width, unbounded in height, and of each height,
// unbounded in width, up to the largest scale recorded: {byWidth: rows, byHeight: rows},
// a row [from, scale] where a whole scale starts, [from, scale, first, steps] where the
// form, drawn at `scale`, is reduced to the room's length and `first` the other way at
// `from`, growing by each digit of `steps` a pixel further. The plan for a room is the
// smaller of its two answers (page.js).
function fitPlans(core, layout) {
  const huge = 1 << 24;
  const plan = (width, height) => {
    const at = core._tarnivel_fit_plan(width, height, 0, 0);
    return Array.from(new Int32Array(core.HEAPU8.buffer, at, 3));
  };
  const rows = (wide, form) => {
    const found = [];
    let row = null;
    for (let length = 1; length < (kLargestScale + 1) * form; ++length) {
      const [scale, width, height] = wide ? plan(length, huge) : plan(huge, length);
      const [along, across] = wide ? [width, height] : [height, width];
      const reduced = scale > 0 && (width !== layout.width * scale || height !== layout.height * scale);
      if (reduced && along !== length) throw new Error(`the fit plan for ${length} is not that long`);
      if (row && row[1] === scale && (row.length > 2) === reduced) {
        if (reduced) row[3] += String(across - row[4]);
        if (reduced) row[4] = across;
        continue;
      }
      row = reduced ? [length, scale, across, "", across] : [length, scale];
      found.push(row);
    }
    return found.map((r) => r.slice(0, 4));
  };
  return { byWidth: rows(true, layout.width), byHeight: rows(false, layout.height) };
}

// The picture as rectangles of one colour over a ground: each row's runs, a run joined to
// the one of the same place and colour in the row above. {colours: ["#rrggbb"], rects:
// [x, y, w, h, colour index, ...]}: the first colour, the one that covers most, fills
// the whole picture and has no rectangles (most of the form is its white); the others
// are drawn over it, colour by colour.
function rectangles(picture, width, height) {
  const { colours, rects } = runs(picture, width, height);
  const area = colours.map(() => 0);
  for (let i = 0; i < rects.length; i += 5) area[rects[i + 4]] += rects[i + 2] * rects[i + 3];
  const ground = area.indexOf(Math.max(...area));
  const order = [ground, ...colours.keys()].filter((c, i) => i === 0 || c !== ground);
  const index = new Map(order.map((c, i) => [c, i]));
  const over = [];
  for (let i = 0; i < rects.length; i += 5) {
    if (rects[i + 4] !== ground) over.push(rects[i], rects[i + 1], rects[i + 2], rects[i + 3], index.get(rects[i + 4]));
  }
  return { colours: order.map((c) => colours[c]), rects: over };
}

// Each row's runs of one colour, a run joined to the one of the same place and colour in
// the row above, as rectangles.
function runs(picture, width, height) {
  const colours = [];
  const colourIndex = new Map();
  const rects = [];
  let open = new Map();   // "x,w,colour" -> [x, y, w, h, colour] reaching the row above
  for (let y = 0; y <= height; ++y) {
    const next = new Map();
    for (let x = 0; y < height && x < width;) {
      const pixel = picture[y * width + x];
      let end = x + 1;
      while (end < width && picture[y * width + end] === pixel) ++end;
      if (!colourIndex.has(pixel)) {
        if ((pixel >>> 24) !== 0xff) throw new Error("the first picture is not opaque");
        colourIndex.set(pixel, colours.length);
        colours.push("#" + [pixel & 0xff, (pixel >>> 8) & 0xff, (pixel >>> 16) & 0xff]
          .map((v) => v.toString(16).padStart(2, "0")).join(""));
      }
      const key = `${x},${end - x},${colourIndex.get(pixel)}`;
      const above = open.get(key);
      if (above) {
        ++above[3];
        open.delete(key);
        next.set(key, above);
      } else {
        next.set(key, [x, y, end - x, 1, colourIndex.get(pixel)]);
      }
      x = end;
    }
    for (const rect of open.values()) rects.push(...rect);
    open = next;
  }
  return { colours, rects };
}
