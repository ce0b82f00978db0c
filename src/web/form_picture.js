// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the whole form as the page shows it, one pixel a form pixel, for the
// toolbar's "Uložit obrázek": the scene's canvas as it is; over it the control panel as
// the page's style draws its HTML (the bevels of the panel and the buttons, the buttons'
// faces, the captions in the page's fonts at the sizes and places they were fitted to,
// the slider's track and thumb at its value); the labels on the diagram as the core
// places them at scale 1; and under it the explanation's strip, its lines as the core
// wrapped them (both the core's display lists, drawn by display_painter.js). Nothing
// beside the form (the toolbar, the pause mark) is in it.
"use strict";

class TarnivelFormPicture {
  // `parts`: {scene: the scene's canvas, controls: a TarnivelFormControls, overlays: a
  // TarnivelOverlays (with the core)}; returns a canvas.
  static draw({ scene, controls, overlays }) {
    const W = scene.width;
    const H = scene.height;
    // The labels and the strip as the core's display lists at scale 1 (the strip's items
    // lie under the form, from row H on), drawn by the page's one adapter.
    const lists = overlays.pictureLists();
    const bottom = Math.max(H, ...lists.flatMap((list) => list.items.map((item) => {
      const [, top, , height] = item.fill || item.box || item.rect;
      return top + height;
    })));
    const picture = document.createElement("canvas");
    picture.width = W;
    picture.height = bottom;
    const context = picture.getContext("2d", { alpha: false });
    context.fillStyle = "#fff";
    context.fillRect(0, 0, picture.width, picture.height);
    context.drawImage(scene, 0, 0);
    const fallback = getComputedStyle(document.documentElement).getPropertyValue("--form-fallback");
    const font = (kind, size) => {
      const f = controls.fonts[kind];
      return `${f.bold ? "bold " : ""}${size || f.pixels + "px"} "${f.family}", ${fallback}`;
    };
    TarnivelFormPicture.drawControls(context, controls, font);
    for (const list of lists) overlays.painter.draw(context, list);
    return picture;
  }

  // The controls on show, parents first, each at its place in the form.
  static drawControls(context, controls, font) {
    const at = [];
    controls.list.forEach((control, i) => {
      const { box, look } = control;
      const parent = box.parent >= 0 ? at[box.parent] : { left: 0, top: 0, shown: true };
      const place = { left: parent.left + look.left, top: parent.top + look.top, shown: parent.shown && look.shown };
      at[i] = place;
      if (!place.shown) return;
      const { left, top } = place;
      const { width, height } = box;
      if (control.kind === "panel") {
        TarnivelFormPicture.bevel(context, left, top, width, height, box.bevel, "raised");
      } else if (control.kind === "button") {
        context.fillStyle = look.color;
        context.fillRect(left, top, width, height);
        TarnivelFormPicture.bevel(context, left, top, width, height, box.bevel, look.bevel);
        // Centred, as a button lays out its one line (line-height 1).
        context.font = font("button", control.fontSize);
        context.fillStyle = controls.textColor;
        context.textAlign = "center";
        const { ascent, descent } = TarnivelFormPicture.metrics(context);
        context.fillText(look.caption, left + width / 2, top + height / 2 + (ascent - descent) / 2);
      } else if (control.kind === "label") {
        // Where fitCaptions put it, its line 19 pixels high (page.css).
        context.font = font("label", control.fontSize);
        context.fillStyle = controls.textColor;
        context.textAlign = "left";
        const { ascent, descent } = TarnivelFormPicture.metrics(context);
        context.fillText(look.caption, left + (control.shift || 0), top + (19 - ascent - descent) / 2 + ascent);
      } else if (control.kind === "slider") {
        TarnivelFormPicture.slider(context, left, top, width, height, (look.value - box.min) / (box.max - box.min),
                                   getComputedStyle(control.node).accentColor);
      }
    });
  }

  // The font's ascent and descent in pixels, as the layout places a line by them.
  static metrics(context) {
    const m = context.measureText("Hg");
    return m.fontBoundingBoxAscent === undefined
      ? { ascent: m.actualBoundingBoxAscent, descent: m.actualBoundingBoxDescent }
      : { ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent };
  }

  // A bevel as page.css draws it with two inset shadows: `bevel` pixels along the top and
  // left in the first colour, over the right and bottom ones in the second.
  static bevel(context, left, top, width, height, bevel, kind) {
    if (!bevel || (kind !== "raised" && kind !== "lowered")) return;
    const [first, second] = kind === "raised" ? ["#fff", "#808080"] : ["#808080", "#fff"];
    context.fillStyle = second;
    context.fillRect(left + width - bevel, top, bevel, height);
    context.fillRect(left, top + height - bevel, width, bevel);
    context.fillStyle = first;
    context.fillRect(left, top, width, bevel);
    context.fillRect(left, top, bevel, height);
  }

  // The range input: a rounded track, filled in the accent colour up to the thumb, and
  // the round thumb at `at` (0 to 1) of the way.
  static slider(context, left, top, width, height, at, accent) {
    const colour = !accent || accent === "auto" ? "#0075ff" : accent;
    const radius = Math.max(2, Math.min(8, height / 2 - 1));
    const middle = top + height / 2;
    const x0 = left + radius;
    const x = x0 + (width - 2 * radius) * Math.min(1, Math.max(0, at));
    const track = (from, to, fill) => {
      context.fillStyle = fill;
      context.beginPath();
      context.roundRect(from, middle - 2, Math.max(0, to - from), 4, 2);
      context.fill();
    };
    track(left + 1, left + width - 1, "#c8c8c8");
    track(left + 1, x, colour);
    context.fillStyle = colour;
    context.beginPath();
    context.arc(x, middle, radius, 0, 2 * Math.PI);
    context.fill();
  }

  // Downloads `picture` as a PNG named `name`.
  static download(picture, name) {
    picture.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, "image/png");
  }
}
