// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace mark ("pozastaveno", "zpomaleno 2x"), for page.js: small and grey in the
// toolbar; in full screen, where the title cannot be seen, in a box of its own that the
// core lays out and places (presentation/pace_mark.h: letters large enough for the back
// of a classroom, in a corner beside the form, or over the form's own corner where the
// margin is too small), with or without the explanation's strip. The letters are the
// browser's plain sans serif.
"use strict";

class TarnivelPaceMark {
  constructor(node) {
    this.node = node;
    this.core = null;
  }

  // Its words, as the session gives them; `form`: the form's place on the screen (CSS
  // pixels, {left, top, width, height}, its strip included).
  show(words, form) {
    if (this.node.textContent !== words) this.node.textContent = words;
    this.place(form);
  }

  place(form) {
    const node = this.node;
    const boxed = Boolean(this.core && document.fullscreenElement && node.textContent);
    if (!boxed) {
      if ("box" in node.dataset) {
        delete node.dataset.box;
        node.removeAttribute("style");
      }
      return;
    }
    const core = this.core;
    const view = document.documentElement;
    const round = Math.round;
    const [letters, padding, ink, box, height] = new Int32Array(core.HEAPU8.buffer, core._tarnivel_mark_look(view.clientHeight), 5);
    const colour = (rgb) => "#" + rgb.toString(16).padStart(6, "0");
    node.dataset.box = "";
    Object.assign(node.style, { font: `${letters}px sans-serif`, lineHeight: height - 2 * padding + "px",
                                padding: padding + "px", color: colour(ink), background: colour(box) });
    const width = Math.ceil(node.getBoundingClientRect().width);
    const [left, top] = new Int32Array(core.HEAPU8.buffer, core._tarnivel_place_mark(width, height, round(form.left),
      round(form.top), round(form.width), round(form.height), view.clientWidth, view.clientHeight), 2);
    node.style.left = left + "px";
    node.style.top = top + "px";
  }
}
