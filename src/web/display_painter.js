// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's one adapter for the presentation floor's display lists (display_list.h):
// what lies over and beside the scene (the labels, the explanation's strip) as filled
// rectangles, whole runs of text and the scene's own sprites, drawn onto a canvas 2D
// context. The core places everything; this only maps a list to the canvas, with the
// page's fonts: the form's caption font (the list's `family`, then the page's
// fallbacks) for captions, the browser's sans serif for the pace mark.
"use strict";

class TarnivelDisplayPainter {
  constructor(core) {
    this.core = core;
    this.sprites = new Map();   // picture number -> its canvas
  }

  // The list `which` (TarnivelDisplayPainter.labels or .explanation) of the state on show
  // at a whole `scale`, as the core's JSON text (tarnivel_display_list).
  text(which, scale) {
    return this.core.UTF8ToString(this.core._tarnivel_display_list(which, scale));
  }

  list(which, scale) {
    return JSON.parse(this.text(which, scale));
  }

  // Draws `list` onto `context` in its order. Each drawing sets the context's state it
  // relies on (a context keeps its alignment, font and fill from the last drawing).
  draw(context, { family, items }) {
    const caption = `"${family}", ${getComputedStyle(document.documentElement).getPropertyValue("--form-fallback")}`;
    context.imageSmoothingEnabled = false;
    context.textAlign = "left";
    context.textBaseline = "alphabetic";
    for (const item of items) {
      if (item.fill) {
        context.fillStyle = item.color;
        context.fillRect(...item.fill);
      } else if (item.sprite) {
        context.drawImage(this.sprite(item), ...item.rect);
      } else {
        // A whole run from its left on its baseline (a browser's own spacing keeps the
        // words whole), inking nothing outside its box.
        context.save();
        context.beginPath();
        context.rect(...item.box);
        context.clip();
        context.font = item.font === "caption" ? `bold ${item.pixels}px ${caption}` : `${item.pixels}px sans-serif`;
        context.fillStyle = item.color;
        context.fillText(item.text, item.left, item.baseline);
        context.restore();
      }
    }
  }

  // A sprite as the scene shows it, its see-through colour left out.
  sprite({ sprite: picture, width, height }) {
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

// The lists the core makes (tarnivel_display_list's `which`).
TarnivelDisplayPainter.labels = 0;
TarnivelDisplayPainter.explanation = 1;
