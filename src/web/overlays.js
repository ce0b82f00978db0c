// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page shows over and under the form when asked ("Popisky", "Vysvětlení"): the
// labels on the diagram, drawn on a canvas of their own over the scene at the whole scale
// the form is drawn at (so they stay crisp), and the explanation of the state on show in
// a strip under the form, a polite live region that a screen reader reads when it
// changes. The core places both, as display lists (tarnivel_display_list), which this
// draws with the page's adapter (display_painter.js), and only once the core runs. With both off nothing of it is on the page but the
// empty live region. Whether each is on is the core's (its switches).
"use strict";

class TarnivelOverlays {
  // `form`: the form's node; `strip`: the explanation's node in it; `before`: the node the
  // labels' canvas goes in front of (the scene's sharp canvas, so that it lies over it).
  constructor(form, strip, before) {
    this.form = form;
    this.strip = strip;
    this.before = before;
    this.labels = false;
    this.explanation = false;
    this.core = null;
    this.painter = null;   // the display lists' adapter, once the core runs
    this.scale = 1;        // device pixels per form pixel of the labels' canvas
    this.canvas = null;    // the labels' canvas, while they are on
    this.drawn = "";       // the labels' list last drawn, as the core gave it
    this.told = "";        // the explanation on show
    this.height = 0;       // the strip's height in form pixels while it is on, from the core
  }

  // Shows the labels and the explanation as the core's switches are; returns whether the
  // strip under the form came or went (the form then fits anew).
  show(labels, explanation) {
    if (labels !== this.labels) this.setLabels(labels);
    const strip = explanation !== this.explanation;
    if (strip) this.setExplanation(explanation);
    return strip;
  }

  // The core runs: from now on the overlays on show are drawn (at the next update, once
  // the core speaks the language on show).
  start(core) {
    this.core = core;
    this.painter = new TarnivelDisplayPainter(core);
    this.showStrip();
  }

  setLabels(on) {
    this.labels = on;
    if (!on && this.canvas) {
      this.canvas.remove();
      this.canvas = null;
      this.drawn = "";
    }
    this.update();
  }

  setExplanation(on) {
    this.explanation = on;
    this.showStrip();
    this.update();
  }

  showStrip() {
    if (this.core) this.height = this.explanation ? this.stripList().items[0].fill[3] : 0;
    // Off, the live region stays on the page, empty, so that a screen reader hears the
    // explanation when it is switched on.
    if (!this.stripHeight()) {
      this.strip.replaceChildren();
      this.strip.removeAttribute("style");
      this.told = "";
    }
  }

  // The strip's height in form pixels, 0 while it is not on show; the fit counts it.
  stripHeight() {
    return this.core && this.explanation ? this.height : 0;
  }

  // The labels' canvas at `scale` device pixels a form pixel (a whole number).
  setScale(scale) {
    this.scale = Math.max(1, Math.round(scale));
    this.update();
  }

  // Draws what changed since the last call: after every event, a change of language or
  // of scale.
  update() {
    if (!this.core) return;
    if (this.explanation) this.explain();
    if (this.labels) this.draw();
  }

  // The explanation's strip at scale 1, in form pixels: its ground, then one text a line.
  stripList() {
    return this.painter.list(TarnivelDisplayPainter.explanation, 1);
  }

  // The strip's text as real text (for a screen reader and for selecting it), placed and
  // sized as the core placed its lines: each line a block of its own, read as one text,
  // the lines joined by the spaces they were wrapped at.
  explain() {
    const [ground, ...lines] = this.stripList().items;
    const text = lines.map((line) => line.text).join(" ");
    if (text === this.told) return;
    this.told = text;
    const style = this.strip.style;
    style.top = this.form.style.height;
    style.width = this.form.style.width;
    style.height = ground.fill[3] + "px";
    if (lines.length) {
      const [left, top, , lineHeight] = lines[0].box;
      style.padding = `${top - ground.fill[1]}px ${left}px`;
      style.lineHeight = lineHeight + "px";
      style.setProperty("--strip-pixels", lines[0].pixels + "px");   // a phone's own size wins
    }
    this.strip.replaceChildren();
    lines.forEach((line, i) => {
      if (i) this.strip.append(" ");
      this.strip.appendChild(document.createElement("span")).textContent = line.text;
    });
  }

  draw() {
    const json = this.painter.text(TarnivelDisplayPainter.labels, this.scale);
    if (json === this.drawn) return;
    this.drawn = json;
    if (!this.canvas) {
      this.canvas = document.createElement("canvas");
      this.canvas.id = "labels";
      this.canvas.setAttribute("aria-hidden", "true");
      this.form.insertBefore(this.canvas, this.before.nextSibling);
    }
    const canvas = this.canvas;
    const k = this.scale;
    canvas.style.width = this.form.style.width;
    canvas.style.height = this.form.style.height;
    canvas.width = parseFloat(this.form.style.width) * k;
    canvas.height = parseFloat(this.form.style.height) * k;
    this.painter.draw(canvas.getContext("2d"), JSON.parse(json));
  }

  // What the saved picture shows over and under the scene at scale 1: the lists of the
  // overlays on show, the labels first.
  pictureLists() {
    if (!this.core) return [];
    const lists = [];
    if (this.labels) lists.push(this.painter.list(TarnivelDisplayPainter.labels, 1));
    if (this.explanation) lists.push(this.stripList());
    return lists;
  }
}
