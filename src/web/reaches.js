// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Touch on the form drawn small: on a screen with a finger (a coarse pointer) every
// effect button and slider takes a tap or a drag on at least 44 x 44 CSS pixels,
// reaching past its drawn edge where it is smaller: a clear area under the controls that
// passes a tap to its button and a drag to its slider. Where two would overlap, each
// stops halfway between the two controls and grows the other way instead. A control laid
// out for a finger outside the form (phone.js) needs none.
"use strict";

class TarnivelReaches {
  // `slide(slider, value)`: a drag or tap set the slider to `value`.
  // The reaches go right after `under`, the scene's topmost canvas.
  constructor(form, under, slide) {
    this.form = form;
    this.under = under;
    this.slide = slide;
    this.coarse = window.matchMedia("(any-pointer: coarse)");
    this.reaches = [];   // {control, node}
  }

  build(controls) {
    for (const control of controls) {
      if (control.kind !== "button" && control.kind !== "slider") continue;
      const node = document.createElement("div");
      node.className = "reach";
      node.dataset.for = control.node.id;
      node.setAttribute("aria-hidden", "true");
      this.form.insertBefore(node, this.under.nextSibling);   // beneath every panel and control
      if (control.kind === "button") {
        node.addEventListener("click", (event) => {
          if (event.detail <= 1) control.node.click();
        });
      } else {
        node.addEventListener("pointerdown", (event) => {
          node.setPointerCapture(event.pointerId);
          this.slideTo(control.node, event.clientX);
        });
        node.addEventListener("pointermove", (event) => {
          if (node.hasPointerCapture(event.pointerId)) this.slideTo(control.node, event.clientX);
        });
        // A tap there too; and it makes the browser count the reach as a target when it
        // moves a finger's tap to the likeliest one near it.
        node.addEventListener("click", (event) => this.slideTo(control.node, event.clientX));
      }
      this.reaches.push({ control, node });
    }
    this.coarse.addEventListener("change", () => this.place());
  }

  // A drag along a slider's reach sets the position under the finger.
  slideTo(slider, x) {
    const box = slider.getBoundingClientRect();
    const min = Number(slider.min);
    const max = Number(slider.max);
    const at = box.width > 0 ? (x - box.left) / box.width : 0;
    const value = Math.round(min + Math.min(1, Math.max(0, at)) * (max - min));
    if (String(value) !== slider.value) this.slide(slider, value);
  }

  place() {
    const form = this.form;
    if (!this.coarse.matches) {
      for (const reach of this.reaches) reach.node.hidden = true;
      return;
    }
    const scale = Number(form.dataset.scale) || 1;
    const least = TarnivelReaches.TARGET / scale + 1 / 32;   // in form pixels, a little over for rounding
    const origin = form.getBoundingClientRect();
    const shown = [];
    for (const reach of this.reaches) {
      const node = reach.control.node;
      reach.node.hidden = !form.contains(node) || !node.checkVisibility();
      if (reach.node.hidden) continue;
      const box = node.getBoundingClientRect();
      const drawn = { x0: (box.left - origin.left) / scale, y0: (box.top - origin.top) / scale,
                      x1: (box.right - origin.left) / scale, y1: (box.bottom - origin.top) / scale };
      const grow = (lo, hi) => { const more = Math.max(0, least - (hi - lo)) / 2; return [lo - more, hi + more]; };
      const [x0, x1] = grow(drawn.x0, drawn.x1);
      const [y0, y1] = grow(drawn.y0, drawn.y1);
      shown.push({ node: reach.node, drawn, reach: { x0, y0, x1, y1 } });
    }
    for (let i = 0; i < shown.length; ++i) {
      for (let j = i + 1; j < shown.length; ++j) TarnivelReaches.apart(shown[i], shown[j]);
    }
    // Never past the viewport: a finger cannot reach there, and the page would scroll.
    const view = { x0: -origin.left / scale, y0: -origin.top / scale,
                   x1: (document.documentElement.clientWidth - origin.left) / scale,
                   y1: (document.documentElement.clientHeight - origin.top) / scale };
    for (const { node, reach } of shown) {
      const x0 = Math.max(reach.x0, view.x0), y0 = Math.max(reach.y0, view.y0);
      node.style.left = x0 + "px";
      node.style.top = y0 + "px";
      node.style.width = Math.max(0, Math.min(reach.x1, view.x1) - x0) + "px";
      node.style.height = Math.max(0, Math.min(reach.y1, view.y1) - y0) + "px";
    }
  }

  // Two reaches that overlap part halfway between their controls, along the axis on
  // which the controls lie furthest apart; what each loses it gains on its far side.
  static apart(a, b) {
    const r = a.reach, q = b.reach;
    if (r.x1 <= q.x0 || q.x1 <= r.x0 || r.y1 <= q.y0 || q.y1 <= r.y0) return;
    const gapX = Math.max(b.drawn.x0 - a.drawn.x1, a.drawn.x0 - b.drawn.x1);
    const gapY = Math.max(b.drawn.y0 - a.drawn.y1, a.drawn.y0 - b.drawn.y1);
    const [lo, hi] = gapY >= gapX ? ["y0", "y1"] : ["x0", "x1"];
    const [first, second] = a.drawn[lo] <= b.drawn[lo] ? [a, b] : [b, a];
    const middle = (first.drawn[hi] + second.drawn[lo]) / 2;
    const over = first.reach[hi] - middle;
    if (over > 0) {
      first.reach[hi] = middle;
      first.reach[lo] -= over;
    }
    const under = middle - second.reach[lo];
    if (under > 0) {
      second.reach[lo] = middle;
      second.reach[hi] += under;
    }
  }
}

TarnivelReaches.TARGET = 44;
