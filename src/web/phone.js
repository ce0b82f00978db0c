// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Phones and other small screens: where the whole form would be drawn below its own size
// (less than one CSS pixel a form pixel), its controls are laid out for a finger instead
// of being shrunk with it. The control panel with its effect buttons, label and slider
// leaves the form for a panel of the page's own, under the picture or beside it,
// whichever leaves the larger picture (under it on a phone held upright, beside it on one
// held sideways); its captions are read at 15 to 16 CSS pixels and every target is at
// least 44 x 44 CSS pixels as drawn. The picture is drawn as large as the rest of the
// screen allows, smooth, and where the control panel was, the picture shows the form's
// white (the panel is no longer there). The explanation, which would be too small to read
// under the picture, follows the panel at the panel's size; upright, where the toolbar
// has room for two rows only, the switches of the labels and the explanation join the
// panel too. From one CSS pixel a form pixel up nothing of this applies and the page is
// as it always was.
"use strict";

class TarnivelPhone {
  // `panel`: the control panel's node in the form; `host`: where it goes on a phone;
  // `cover`: the white over its place in the picture.
  constructor(panel, host, cover) {
    this.panel = panel;
    this.home = panel.parentNode;
    this.next = panel.nextSibling;
    this.host = host;
    this.cover = cover;
    this.mode = "";
    this.row = document.createElement("div");   // what joins the panel from the toolbar
    this.row.className = "switches";
    this.switches = [];
    this.strip = null;
  }

  // The toolbar's switches and the explanation's strip, which join the panel on a phone,
  // and where they go back to.
  carry(switches, strip) {
    const next = switches[switches.length - 1].nextSibling;
    this.switches = switches.map((node) => ({ node, home: node.parentNode, next }));
    this.strip = { node: strip, home: strip.parentNode, next: strip.nextSibling };
  }

  static put({ node, home, next }, into) {
    if (into) {
      if (node.parentNode !== into) into.appendChild(node);
    } else if (node.parentNode !== home) {
      home.insertBefore(node, next);
    }
  }

  // Lays the page out for `mode`: "" (the form as it is), "under" or "beside".
  show(mode) {
    if (mode === this.mode) return;
    this.mode = mode;
    const root = document.documentElement;
    // A control that leaves the document for a moment loses the focus: it gets it back.
    const focused = document.activeElement;
    if (mode) {
      root.dataset.phone = mode;
      if (this.panel.parentNode !== this.host) this.host.append(this.panel, this.row);
    } else {
      delete root.dataset.phone;
      if (this.panel.parentNode !== this.home) this.home.insertBefore(this.panel, this.next);
      this.row.remove();
    }
    for (const place of this.switches) TarnivelPhone.put(place, mode === "under" ? this.row : null);
    if (this.strip) TarnivelPhone.put(this.strip, mode ? this.host : null);
    this.cover.hidden = !mode;
    if (focused && focused !== document.body && document.activeElement !== focused) focused.focus({ preventScroll: true });
  }

  // The form's place on a phone with the toolbar's top at `barTop`: the panel under or
  // beside the picture, whichever leaves the larger picture. `placeIn(width, height)`
  // places the form in a room at the top left of the viewport. Sets the mode; returns
  // the place.
  arrange(viewWidth, barTop, placeIn) {
    const gap = 8;
    let best = null;
    for (const mode of ["under", "beside"]) {
      this.show(mode);
      const panel = this.host.getBoundingClientRect();
      const place = mode === "under"
        ? placeIn(viewWidth, Math.max(1, barTop - 2 * gap - panel.height))
        : placeIn(Math.max(1, viewWidth - panel.width), Math.max(1, barTop - gap));
      if (!best || place.scale > best.place.scale + 1e-9) best = { mode, place };
    }
    this.show(best.mode);
    const place = best.place;
    if (best.mode === "under") {
      place.top = 0;
      this.host.style.top = place.height + gap + "px";
      this.host.style.height = "";
    } else {
      this.host.style.top = "0px";
      this.host.style.height = Math.max(0, barTop - gap) + "px";
    }
    return place;
  }
}
