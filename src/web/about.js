// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's "O programu", for page.js: the modal dialog (shell.html's about-box) with
// the caption and the text in the language on show, as the core gives them or, before it
// runs, as it recorded them. The modal dialog keeps the focus within it and Escape
// closes it.
"use strict";

class TarnivelAboutBox {
  constructor(node) {
    this.node = node;
  }

  get open() {
    return this.node.open;
  }

  // `words`: the page's words ({aboutCaption, about, ...}) in the language on show.
  show(words) {
    this.node.querySelector("#about-title").textContent = words.aboutCaption;
    this.node.querySelector("#about-text").textContent = words.about;
    if (!this.node.open) this.node.showModal();
  }
}
