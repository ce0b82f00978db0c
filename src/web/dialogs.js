// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's two modal dialogs (shell.html), for page.js: "O programu" with its caption
// and text in the language on show, and the error box, which shows a toolkit error once
// the event that raised it is done with, one at a time, and a start that failed. A modal
// dialog keeps the focus within it and Escape closes it; while one is open the keys are
// its own.
"use strict";

class TarnivelAboutBox {
  constructor(node) {
    this.node = node;
  }

  get open() {
    return this.node.open;
  }

  show(caption, text) {
    this.node.querySelector("#about-title").textContent = caption;
    this.node.querySelector("#about-text").textContent = text;
    if (!this.node.open) this.node.showModal();
  }
}

class TarnivelErrorBox {
  // `closed()`: the box was closed (the page mirrors its controls again).
  constructor(node, closed) {
    this.node = node;
    this.message = node.querySelector("#error-message");
    this.waiting = [];
    node.addEventListener("close", () => {
      closed();
      this.showWaiting();
    });
  }

  get open() {
    return this.node.open;
  }

  // A message for the box once the event is done with (showWaiting).
  add(message) {
    this.waiting.push(message);
  }

  showWaiting() {
    if (this.waiting.length === 0 || this.node.open) return;
    this.show(this.waiting.shift());
  }

  // Its OK takes the focus; not by `autofocus`, which a page in another site's frame
  // may not use (Chromium refuses it there, with an error on the console).
  show(message) {
    this.message.textContent = message;
    if (this.node.open) return;
    this.node.showModal();
    this.node.querySelector("button").focus();
  }
}
