// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the form fits the page, for page.js: the core's fit plan as it recorded it when the
// page was written (start_form.mjs), looked up before the core runs; the sharp canvas
// that shows a reduced plan (the scene enlarged by the plan's whole scale, each pixel a
// block, which the browser then reduces smoothly with the form); where the form goes;
// and a caption's size
// in the font the browser actually gives (the core's FittingFontSize rule, mirrored).
"use strict";

// The plan for a room of device pixels, {scale, width, height}, from the core's answers
// for the room's width and for its height (fitPlans, each as if the other side were
// unbounded): the smaller of the two is the core's plan.
function tarnivelRecordedPlan(fitPlans, deviceWidth, deviceHeight, formWidth, formHeight) {
  // Rows [from, scale] (the whole scale from that length on) or [from, scale, first,
  // steps] (reduced: the other side `first` long at `from`, growing by each digit of
  // `steps` a pixel further).
  const lookUp = (rows, length, wide) => {
    let row = rows[0];
    for (const next of rows) if (next[0] <= length) row = next;
    const [from, scale, first, steps] = row;
    if (steps === undefined) return { scale, width: formWidth * scale, height: formHeight * scale };
    let across = first;
    for (let i = 0; i < length - from; ++i) across += steps.charCodeAt(i) - 48;
    return wide ? { scale, width: length, height: across } : { scale, width: across, height: length };
  };
  const wide = lookUp(fitPlans.byWidth, deviceWidth, true);
  const high = lookUp(fitPlans.byHeight, deviceHeight, false);
  if (wide.scale === 0 || high.scale === 0) return { scale: 0, width: 0, height: 0 };
  return high.width < wide.width ? high : wide;
}

// Where to put the form, in CSS pixels, to centre `size` device pixels in `space`: on
// a whole CSS pixel that is also a whole device pixel, so that every scene pixel is an
// even block (a half CSS pixel at ratio 2 is snapped by the browser to a whole one);
// just left of the centre when the centre is no such pixel.
function tarnivelCentred(space, size, ratio) {
  const centre = Math.max(0, Math.floor((space - size) / 2));
  for (let css = Math.floor(centre / ratio + 1e-9); css >= 0 && css * ratio >= centre - 4 * ratio; --css) {
    const device = css * ratio;
    if (Math.abs(device - Math.round(device)) < 1e-6) return css;
  }
  return centre / ratio;
}

class TarnivelSharp {
  // `scene` is the scene's canvas at scale 1, `node` the sharp canvas over it.
  constructor(scene, node) {
    this.scene = scene;
    this.node = node;
    this.scale = 0;   // the whole scale it holds, 0 while unused
  }

  // Its drawing context, made when the sharp canvas is first used: most screens never
  // need it, and a context costs the first frame.
  get context() {
    if (!this.drawing) this.drawing = this.node.getContext("2d", { alpha: false });
    return this.drawing;
  }

  // Shows the scene drawn at `scale` (then reduced by the form's transform), or with 0
  // the scene's canvas itself.
  drawAt(scale) {
    if (scale === this.scale) return;
    this.scale = scale;
    this.node.hidden = !scale;
    if (!scale) {
      this.node.width = this.node.height = 0;   // its memory back
      return;
    }
    this.node.width = this.scene.width * scale;
    this.node.height = this.scene.height * scale;
    this.enlarge(0, 0, this.scene.width, this.scene.height);
  }

  // The part of the scene at (left, top) onto the sharp canvas, each pixel a block:
  // `rgba` its pixels, else read from the scene's canvas. Enlarged here and put whole:
  // drawImage from the scene's canvas costs Chromium a copy of that canvas for every
  // strip, seconds a tick.
  enlarge(left, top, width, height, rgba) {
    const k = this.scale;
    if (!k || width <= 0 || height <= 0) return;
    const pixels = rgba || this.scene.getContext("2d").getImageData(left, top, width, height).data;
    const source = new Uint32Array(pixels.buffer, pixels.byteOffset, width * height);
    const wide = width * k;
    const out = new Uint32Array(wide * height * k);
    for (let y = 0; y < height; ++y) {
      const row = y * k * wide;
      for (let x = 0; x < width; ++x) out.fill(source[y * width + x], row + x * k, row + x * k + k);
      for (let again = 1; again < k; ++again) out.copyWithin(row + again * wide, row, row + wide);
    }
    this.context.putImageData(new ImageData(new Uint8ClampedArray(out.buffer), wide, height * k), left * k, top * k);
  }
}

// The size a caption is drawn at: `size` when it fits (`fits(size)`), else the next
// smaller size that does, one pixel at a time; 1 when none does. This is the core's rule
// (FittingFontSize, presentation/fit.h) written once more, on purpose: the page fits its
// captions in its first frame, before the core is unpacked, and measures them in the
// browser's own fonts, which only the page can do; asking the core for each size would
// cross into the wasm once a try. The checks build hands the core's rule to the browser
// tests, which compare the two on every size and room (fit.test.mjs).
function tarnivelFittingSize(size, fits) {
  let fitting = Math.max(size, 1);
  while (fitting > 1 && !fits(fitting)) --fitting;
  return fitting;
}

// The font size in pixels at which `caption`, in the computed font `style` (of a node
// drawn at its own size), is at most `room` pixels wide (tarnivelFittingSize).
let tarnivelMeasuring = null;   // made at the first measure
function tarnivelFittingFontSize(style, caption, room) {
  tarnivelMeasuring ||= document.createElement("canvas").getContext("2d");
  return tarnivelFittingSize(parseFloat(style.fontSize), (pixels) => {
    tarnivelMeasuring.font = style.fontStyle + " " + style.fontWeight + " " + pixels + "px " + style.fontFamily;
    return tarnivelMeasuring.measureText(caption).width <= room;
  });
}
