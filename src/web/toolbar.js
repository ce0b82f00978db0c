// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's toolbar, built from the teacher's menu for the page as the core gives it
// (presentation/menu.h: the pause and step buttons, the speed choice, the switches of the
// labels and the explanation, the language choice,
// the full-screen button, the picture's download and "O programu", each caption with its key): the page's own counterpart of
// the window's context menu. It only builds and names the parts and shows what the core
// says; a part's action goes to `on`, for the core to do.
"use strict";

class TarnivelToolbar {
  // `on`: {perform(actionName), setSlowdown(slowdown), setLanguage(code)}.
  constructor(node, languages, words, on) {
    this.node = node;
    this.parts = {};   // the entry's action or item -> its node
    for (const entry of words.menu) {
      const name = TarnivelToolbar.nameOf(entry);
      let part;
      if (entry.item === "command") {
        part = this.add("button");
        part.type = "button";
        if (entry.action === "toggle-pause" || entry.checkable) part.setAttribute("aria-pressed", "false");
        part.addEventListener("click", () => on.perform(entry.action));
      } else if (entry.item === "speeds") {
        part = this.add("select");
        for (const speed of words.speeds) this.option(part, String(speed.slowdown));
        part.addEventListener("change", () => on.setSlowdown(Number(part.value)));
      } else if (entry.item === "languages") {
        const label = this.add("label");
        label.id = "language-label";
        label.className = "unseen";
        label.htmlFor = TarnivelToolbar.ids.languages;
        this.parts.languageLabel = label;
        part = this.add("select");
        for (const code of languages.codes) {
          const option = this.option(part, code);
          option.lang = code;
          option.textContent = languages.name(code);
        }
        part.addEventListener("change", () => on.setLanguage(part.value));
      } else {
        continue;
      }
      part.id = TarnivelToolbar.ids[name] || name;
      if (entry.keys) part.setAttribute("aria-keyshortcuts", entry.keys);
      // Every action is the core's: it goes if the core cannot start (the languages stay).
      if (entry.item !== "languages") part.dataset.action = "";
      this.parts[name] = part;
    }
  }

  add(tag) {
    return this.node.appendChild(document.createElement(tag));
  }

  option(select, value) {
    const option = select.appendChild(document.createElement("option"));
    option.value = value;
    return option;
  }

  // Every word in the language on show (the parts are built without words: the page names
  // them in the language it shows first).
  name(words) {
    this.node.setAttribute("aria-label", words.toolbar);
    for (const entry of words.menu) {
      const part = this.parts[TarnivelToolbar.nameOf(entry)];
      if (entry.item === "speeds") {
        part.setAttribute("aria-label", entry.caption);
        words.speeds.forEach((speed, i) => { part.options[i].textContent = speed.caption; });
      } else if (entry.item === "languages") {
        this.parts.languageLabel.textContent = entry.caption;
      } else if (part) {
        // The key hint "(P)" is left out on a phone, which has no keys (page.css).
        const hint = entry.keys && ` (${entry.keys})`;
        if (hint && entry.caption.endsWith(hint)) {
          part.textContent = entry.caption.slice(0, -hint.length);
          const span = part.appendChild(document.createElement("span"));
          span.className = "key-hint";
          span.textContent = hint;
        } else {
          part.textContent = entry.caption;
        }
      }
    }
  }

  // The teacher's time: the pause pressed, the speed chosen.
  showPace(pace) {
    this.parts["toggle-pause"].setAttribute("aria-pressed", pace.paused ? "true" : "false");
    this.parts.speeds.value = String(pace.slowdown);
  }

  // The switches of the labels and the explanation, which a phone puts elsewhere.
  switches() {
    return [this.parts["toggle-labels"], this.parts["toggle-explanation"]];
  }

  // The labels and the explanation switched on or off.
  showSwitches({ labels, explanation }) {
    this.parts["toggle-labels"].setAttribute("aria-pressed", String(labels));
    this.parts["toggle-explanation"].setAttribute("aria-pressed", String(explanation));
  }

  showLanguage(code) {
    if (this.parts.languages.value !== code) this.parts.languages.value = code;
  }

  // In full screen only the teacher's controls stay. A frame that does not allow full
  // screen gets no button for it.
  showFullScreen(on) {
    for (const name of ["save-picture", "languages", "languageLabel", "about"]) this.parts[name].hidden = on;
    this.parts["toggle-full-screen"].hidden = on || !document.fullscreenEnabled;
  }

  hideActions() {
    for (const part of this.node.querySelectorAll("[data-action]")) part.hidden = true;
  }

  static nameOf(entry) {
    return entry.item === "command" ? entry.action : entry.item;
  }
}

// The page's ids of the parts (the tests and the style know them by these).
TarnivelToolbar.ids = { "toggle-pause": "pause", step: "step", "toggle-full-screen": "fullscreen", speeds: "speed",
                        languages: "language", "save-picture": "save-picture" };
