// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the form goes on the screen, for page.js: the core's fit plan in device pixels,
// centred: a whole scale, crisp, or where that would leave much of the screen empty,
// drawn at the next whole scale and reduced smoothly (fit.js's sharp canvas); below one
// device pixel per pixel the form laid out for a finger (phone.js), the picture as large
// as the rest allows, or scaled down to fit, smooth. The toolbar keeps its corner; where
// it would cover the form, the form sits above it. The explanation's strip under the
// form is part of the form's height, except on a phone, where it follows the panel.
"use strict";

class TarnivelStage {
  // `parts`: {form, stage, toolbar, sharp, phone, overlays, answers, width, height};
  // `placed(laidOutAnew)` is called after each fit, with true when the phone's layout came
  // or went (the captions are then fitted anew).
  constructor(parts, placed) {
    Object.assign(this, parts);
    this.placed = placed;
    this.place = null;   // the form's place on the screen (CSS pixels), its strip included
  }

  // The form's height with the explanation's strip, where it is on show under the form.
  formHeight() {
    return this.height + (this.phone.mode ? 0 : this.overlays.stripHeight());
  }

  fit() {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    const phone = this.phone;
    const mode = phone.mode;
    phone.show("");
    let place = this.placeIn(viewWidth, viewHeight, ratio);
    const bar = this.toolbar.getBoundingClientRect();
    const covered = bar.width > 0 && bar.left < place.left + place.width && bar.top < place.top + place.height;
    if (covered) place = this.placeIn(viewWidth, Math.max(1, bar.top - 8), ratio);
    if (place.scale < 1 - 1e-9) {
      phone.show("under");
      const barTop = this.toolbar.hidden ? viewHeight : this.toolbar.getBoundingClientRect().top;
      place = phone.arrange(viewWidth, barTop, (width, height) => this.placeIn(width, height, ratio, true));
    }
    const form = this.form;
    form.style.transform = "scale(" + place.scale + ")";
    form.style.left = place.left + "px";
    form.style.top = place.top + "px";
    this.stage.style.width = viewWidth + "px";
    this.stage.style.height = viewHeight + "px";
    form.dataset.scale = String(place.scale);
    if (place.crisp) delete form.dataset.smooth; else form.dataset.smooth = "";
    this.sharp.drawAt(place.drawnAt);
    this.overlays.setScale(place.drawnAt || (place.crisp ? place.scale * ratio : 1));
    this.place = place;
    this.placed(phone.mode !== mode);
  }

  // The core's fit plan for a room of device pixels, {scale, width, height}.
  fitPlan(deviceWidth, deviceHeight) {
    const height = this.formHeight();
    return this.answers.fitPlan(deviceWidth, deviceHeight, height > this.height, this.width, height);
  }

  // The form's scale (CSS pixels per form pixel) and place in a room of CSS pixels at
  // the top left of the viewport. With `largest`, as large as fits: the core's plan where
  // it fills the room (the sharp one, or a whole scale that does), else scaled smoothly.
  placeIn(roomWidth, roomHeight, ratio, largest = false) {
    const W = this.width;
    const H = this.formHeight();
    const deviceWidth = Math.floor(roomWidth * ratio + 1e-6);
    const deviceHeight = Math.floor(roomHeight * ratio + 1e-6);
    const plan = this.fitPlan(deviceWidth, deviceHeight);
    const fills = plan.width + 1 >= Math.floor(W * Math.min(deviceWidth / W, deviceHeight / H));
    if (plan.scale >= 1 && (!largest || fills)) {
      const scale = plan.width / W / ratio;
      const reduced = plan.width !== W * plan.scale;
      return { scale, crisp: true, drawnAt: reduced ? plan.scale : 0, width: W * scale, height: H * scale,
               left: tarnivelCentred(deviceWidth, plan.width, ratio), top: tarnivelCentred(deviceHeight, plan.height, ratio) };
    }
    const scale = Math.min(roomWidth / W, roomHeight / H);
    return { scale, crisp: false, drawnAt: 0, width: W * scale, height: H * scale,
             left: Math.max(0, Math.floor((roomWidth - W * scale) / 2)), top: Math.max(0, Math.floor((roomHeight - H * scale) / 2)) };
  }
}
