// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's HTML controls over the scene's canvas, for page.js: a <button> for each
// effect button, a <label> for each label, an <input type="range"> for each slider and a
// <div> for each panel that holds them, built as the core lists them (tarnivel_controls)
// and mirrored from how it says they look (tarnivel_looks): places, colours, pressed
// states, captions, values, their words for screen readers, and the scene's description
// on the canvas. A press or a slider's move goes to `act`; what it does is the core's.
"use strict";

class TarnivelFormControls {
  // `act(name, value)`: hands an action to the core; `answers`: a TarnivelAnswers.
  constructor(form, canvas, answers, act) {
    this.form = form;
    this.canvas = canvas;
    this.answers = answers;
    this.act = act;
    this.list = [];          // in the core's order: {kind, node, effect, room, ...}
    this.description = "";
    this.panel = null;       // the control panel: the panel of the effect buttons
    this.cover = null;       // the form's white over the panel's place, on a phone
    this.fonts = null;       // the captions' fonts, the core's: {button, label}
    this.textColor = "";
  }

  // The HTML controls over the canvas, as the core lists them (`layout`).
  build(layout) {
    const controls = this.list;
    for (const c of layout.controls) {
      let node;
      const control = { kind: c.kind, effect: c.effect, room: c.room };
      if (c.kind === "panel") {
        node = document.createElement("div");
        node.className = "panel";
        node.style.setProperty("--bevel", c.bevel + "px");
      } else if (c.kind === "button") {
        node = document.createElement("button");
        node.type = "button";
        node.className = "effect";
        node.style.setProperty("--bevel", c.bevel + "px");
        node.textContent = c.caption;
        node.addEventListener("click", (event) => {
          // The second press of a double click is not a second click.
          if (event.detail <= 1) this.act("choose-effect", c.effect);
        });
      } else if (c.kind === "label") {
        // Its colour is its panel's, which shows through: an opaque background of its own
        // would change how the browser smooths the text.
        node = document.createElement("label");
        node.className = "caption";
      } else if (c.kind === "slider") {
        node = document.createElement("input");
        node.type = "range";
        node.min = String(c.min);
        node.max = String(c.max);
        node.step = "1";
        node.value = String(c.min);
        node.setAttribute("aria-label", c.name);
        node.addEventListener("input", () => this.act("set-level", Number(node.value)));
      } else {
        continue;
      }
      node.id = c.id;
      node.style.width = c.width + "px";
      node.style.height = c.height + "px";
      node.style.left = c.left + "px";
      node.style.top = c.top + "px";
      control.node = node;
      control.box = c;
      controls.push(control);
      (c.parent >= 0 && controls[c.parent] ? controls[c.parent].node : this.form).appendChild(node);
    }
    layout.controls.forEach((c, i) => {
      if (c.kind === "slider" && controls[c.label]) controls[c.label].node.htmlFor = controls[i].node.id;
      if (c.kind === "label") document.documentElement.style.setProperty("--panel-face", c.color);
    });
    const panel = controls.find((control) => control.kind === "button").node.parentNode;
    const cover = document.createElement("div");
    cover.id = "panel-cover";
    cover.hidden = true;
    for (const side of ["left", "top", "width", "height"]) cover.style[side] = panel.style[side];
    panel.parentNode.insertBefore(cover, panel);
    this.panel = panel;
    this.cover = cover;
    this.fonts = layout.fonts;
    this.textColor = layout.text;
    this.form.style.color = layout.text;
    document.documentElement.style.setProperty("--button-face", layout.buttonFace);
  }

  // Every control as the core says it looks now; `finger`: laid out for a finger
  // (phone.js), at the phone's own sizes.
  mirror(finger) {
    const looks = this.answers.looks();
    const captioned = [];
    looks.controls.forEach((look, i) => {
      const control = this.list[i];
      if (!control) return;
      control.look = look;
      const node = control.node;
      node.style.left = look.left + "px";
      node.style.top = look.top + "px";
      node.hidden = !look.shown;
      if (control.kind === "button") {
        node.style.backgroundColor = look.color;
        node.dataset.bevel = look.bevel;
        node.setAttribute("aria-pressed", look.pressed ? "true" : "false");
        if (node.textContent !== look.caption) node.textContent = look.caption;
        if (look.shown) captioned.push({ control, i, look });
      } else if (control.kind === "label") {
        if (node.textContent !== look.caption) node.textContent = look.caption;
        if (look.shown) captioned.push({ control, i, look });
      } else if (control.kind === "slider") {
        const value = String(look.value);
        if (node.value !== value) node.value = value;
        node.setAttribute("aria-valuetext", look.valueText);
        if (node.getAttribute("aria-label") !== look.name) node.setAttribute("aria-label", look.name);
      }
    });
    this.fitCaptions(captioned, finger);
    if (looks.description !== this.description) {
      this.description = looks.description;
      this.canvas.setAttribute("aria-label", looks.description);
    }
  }

  // The captions on show (`captioned`: {control, i, look}) fitted to their rooms and
  // placed. A caption that in the font the browser actually gives (a missing family's
  // substitute) is wider than its room is drawn at the next smaller size that fits; a
  // label's caption too long for its panel (in another language) starts further left,
  // where the core says. Each is measured again only when its caption or its font
  // changes. Every read is kept apart from every write, so that the browser lays the
  // form out once, not once a control; and a caption the layout shows on one line well
  // within its room is taken as it is, without its computed style or a measure.
  fitCaptions(captioned, finger) {
    const fonts = document.documentElement.style;
    const changed = [];
    for (const entry of captioned) {
      const { control, look } = entry;
      const key = finger ? null : look.caption + "\n" + fonts.getPropertyValue(`--${control.kind}-font`);
      if (!finger && control.fitted === key) continue;
      control.fitted = key;
      control.node.style.fontSize = "";
      if (finger) control.measured = null;
      else changed.push(entry);
    }
    const scale = Number(this.form.dataset.scale || 1);
    const roomy = changed.map(({ control }) => TarnivelFormControls.fitsOnOneLine(control.node, control.room - 0.5, scale));
    changed.forEach(({ control, look }, n) => {
      if (roomy[n]) {
        control.fontSize = "";
        return;
      }
      const style = getComputedStyle(control.node);
      const pixels = tarnivelFittingFontSize(style, look.caption, control.room);
      control.fontSize = pixels === parseFloat(style.fontSize) ? "" : pixels + "px";
    });
    for (const { control } of changed) if (control.fontSize) control.node.style.fontSize = control.fontSize;
    if (finger) return;
    const labels = captioned.filter(({ control }) => control.kind === "label");
    for (const { control, i, look } of labels) {
      if (control.measured === look.caption + control.fontSize) continue;
      control.measured = look.caption + control.fontSize;
      control.shift = this.answers.captionLeft(i, control.node.offsetWidth) - look.left;
    }
    for (const { control, look } of labels) if (control.shift) control.node.style.left = look.left + control.shift + "px";
  }

  // Whether the browser lays `node`'s caption out on one line at most `room` form pixels
  // wide, the form drawn at `scale` CSS pixels a form pixel; not known (false) where the
  // page is not laid out (a frame that is not displayed).
  static fitsOnOneLine(node, room, scale) {
    const range = document.createRange();
    range.selectNodeContents(node);
    const lines = range.getClientRects();
    return lines.length === 1 && lines[0].width > 0 && lines[0].width / scale <= room;
  }

  focusShownSlider() {
    const slider = this.list.find((control) => control.kind === "slider" && !control.node.hidden);
    if (slider) slider.node.focus({ preventScroll: true });
  }
}
