// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's answers the page builds and mirrors its HTML from, for page.js: asked of the
// core once it runs, and before that the ones it gave when the page was written
// (tarnivelStartForm, see start_form.mjs), in the language on show. Also the crossing of
// text into the core's memory.
"use strict";

class TarnivelAnswers {
  constructor(startForm, language) {
    this.startForm = startForm;
    this.language = language;   // the language on show, a catalogue's code
    this.core = null;
  }

  // The core runs: from now on every answer is its own.
  run(core) {
    this.core = core;
  }

  read(pointer) {
    return JSON.parse(this.core.UTF8ToString(pointer));
  }

  recorded() {
    return this.startForm.languages[this.language];
  }

  // How the controls look now and the scene's description.
  looks() {
    return this.core ? this.read(this.core._tarnivel_looks()) : this.recorded().looks;
  }

  // The toolbar's words and the pace on show.
  toolbar() {
    return this.core ? this.read(this.core._tarnivel_pace()) : this.recorded().pace;
  }

  // The page's own words around the form: heading, share confirmations.
  texts() {
    return this.recorded().texts;
  }

  // Where the label that is control `i` starts when its caption is `width` wide.
  captionLeft(i, width) {
    if (this.core) return this.core._tarnivel_caption_left(i, width);
    const lefts = this.startForm.captionLefts[i];
    return lefts[Math.min(width, lefts.length - 1)];
  }

  // The fit plan for a room of device pixels, {scale, width, height}, for a form of
  // `formWidth` x `formHeight` (`strip`: with the explanation's strip under it).
  fitPlan(deviceWidth, deviceHeight, strip, formWidth, formHeight) {
    const core = this.core;
    if (!core) return tarnivelRecordedPlan(this.startForm.fitPlans, deviceWidth, deviceHeight, formWidth, formHeight);
    core._tarnivel_show_explanation_strip(strip ? 1 : 0);
    const [scale, width, height] = new Int32Array(core.HEAPU8.buffer, core._tarnivel_fit_plan(deviceWidth, deviceHeight, 0, 0), 3);
    return { scale, width, height };
  }

  // `call(pointer, length)` with `text` in the core's memory as UTF-8, for as long as the
  // call lasts.
  withText(text, call) {
    const core = this.core;
    if (!core) throw new Error("Tarnivel is not ready yet: await window.tarnivel.ready");
    const size = core.lengthBytesUTF8(text) + 1;
    const pointer = core._malloc(size);
    try {
      core.stringToUTF8(text, pointer, size);
      return call(pointer, size - 1);
    } finally {
      core._free(pointer);
    }
  }
}
