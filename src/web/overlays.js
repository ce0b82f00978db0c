// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page shows over and under the form when asked ("Popisky", "Vysvětlení"): the
// labels on the diagram, drawn on a canvas of their own over the scene at the whole scale
// the form is drawn at (so they stay crisp), and the explanation of the state on show in
// a strip under the form, a polite live region that a screen reader reads when it
// changes. The core places both (tarnivel_labels, tarnivel_explanation); this only draws
// them, and only once the core runs. With both off nothing of it is on the page but the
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
    this.scale = 1;        // device pixels per form pixel of the labels' canvas
    this.canvas = null;    // the labels' canvas, while they are on
    this.drawn = "";       // the labels last drawn, as the core gave them, and their scale
    this.told = "";        // the explanation on show
    this.height = 0;       // the strip's height in form pixels while it is on, from the core
    this.sprites = new Map();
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
    if (this.core) this.height = this.explanation ? this.read(this.core._tarnivel_explanation()).height : 0;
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

  read(pointer) {
    return JSON.parse(this.core.UTF8ToString(pointer));
  }

  // Each line of the core's wrapping a block of its own; read as one text, the lines
  // joined by the spaces they were wrapped at.
  explain() {
    const explanation = this.read(this.core._tarnivel_explanation());
    if (explanation.text === this.told) return;
    this.told = explanation.text;
    const style = this.strip.style;
    style.top = this.form.style.height;
    style.width = this.form.style.width;
    style.height = explanation.height + "px";
    style.padding = explanation.margin + "px";
    style.lineHeight = explanation.lineHeight + "px";
    this.strip.replaceChildren();
    explanation.lines.forEach((line, i) => {
      if (i) this.strip.append(" ");
      this.strip.appendChild(document.createElement("span")).textContent = line;
    });
  }

  draw() {
    const json = this.core.UTF8ToString(this.core._tarnivel_labels(this.scale));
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
    this.drawLabels(canvas.getContext("2d"), JSON.parse(json));
  }

  // The labels the core placed (`labels`, tarnivel_labels at the context's scale) onto
  // `context`: each text inside its box, which the core keeps clear of everything that
  // moves, the legend's sprites, the bracket.
  drawLabels(context, labels) {
    context.imageSmoothingEnabled = false;
    context.fillStyle = "#000";
    context.textAlign = "left";
    const family = `"${labels.family}", ${getComputedStyle(document.documentElement).getPropertyValue("--form-fallback")}`;
    for (const t of labels.texts) {
      context.save();
      context.beginPath();
      context.rect(...t.box);
      context.clip();
      context.font = `bold ${t.pixels}px ${family}`;
      context.fillText(t.text, t.left, t.baseline);
      if (t.subscript) {
        context.font = `bold ${t.subPixels}px ${family}`;
        context.fillText(t.subscript, t.subLeft, t.subBaseline);
      }
      context.restore();
    }
    for (const sprite of labels.sprites) context.drawImage(this.sprite(sprite), ...sprite.rect);
    if (labels.bracket) {
      const [left, top, width, height] = labels.bracket;
      const deep = Math.max(1, Math.floor(height / 6));   // one form pixel
      context.fillRect(left, top, width, deep);
      context.fillRect(left, top, deep, height);
      context.fillRect(left + width - deep, top, deep, height);
    }
  }

  // A legend's sprite as the scene shows it, its see-through colour left out.
  sprite({ picture, width, height }) {
    let image = this.sprites.get(picture);
    if (!image) {
      image = document.createElement("canvas");
      image.width = width;
      image.height = height;
      const pixels = new Uint8ClampedArray(this.core.HEAPU8.buffer, this.core._tarnivel_sprite(picture), width * height * 4);
      image.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      this.sprites.set(picture, image);
    }
    return image;
  }
}
