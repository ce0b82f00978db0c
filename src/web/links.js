// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Links that open a lesson: the page's address may ask for a state,
//   ?effect=pv|el&level=0|1|2&paused=1&speed=1|2|4&labels=1&explain=1&lang=CODE
// which the page reaches after its start through the same actions as a click, a slider
// move and the toolbar's choices. A value the page does not know is left out with a
// warning on the console; the page starts as it would without it. "Sdílet odkaz" gives
// the link of the state on show: the device's share sheet where the browser has one,
// else the clipboard, with a note on the page that says it worked (or shows the link).
"use strict";

class TarnivelLinks {
  // The lesson `search` asks for: {effect, level, paused, slowdown, labels, explanation},
  // null where it asks
  // for nothing (or for something unknown: `warn` is told). The language is the
  // languages' (TarnivelLanguages.start); a code it does not know is warned of here.
  static read(search, languageCodes, warn = (text) => console.warn(text)) {
    const asked = new URLSearchParams(search || "");
    const lesson = { effect: null, level: null, paused: null, slowdown: null, labels: null, explanation: null };
    const take = (name, values, set) => {
      const value = asked.get(name);
      if (value === null) return;
      if (values.includes(value)) {
        set(value);
      } else {
        warn(`Tarnivel: ${name}=${value} is ignored (${name} takes ${values.join(", ")})`);
      }
    };
    take("effect", TarnivelLinks.effects, (value) => { lesson.effect = TarnivelLinks.effects.indexOf(value); });
    take("level", ["0", "1", "2"], (value) => { lesson.level = Number(value); });
    take("paused", ["0", "1"], (value) => { lesson.paused = value === "1"; });
    take("speed", ["1", "2", "4"], (value) => { lesson.slowdown = Number(value); });
    take("labels", ["0", "1"], (value) => { lesson.labels = value === "1"; });
    take("explain", ["0", "1"], (value) => { lesson.explanation = value === "1"; });
    take("lang", languageCodes, () => {});
    return lesson;
  }

  // The link of a state: `address` (the page's own, without its query) with the effect,
  // the level, the pause, the speed, the labels and the explanation where they differ from
  // the start, and the language.
  static write(address, { effect, level, paused, slowdown, language, labels, explanation }) {
    const query = new URLSearchParams();
    query.set("effect", TarnivelLinks.effects[effect]);
    query.set("level", String(level));
    if (paused) query.set("paused", "1");
    if (slowdown !== 1) query.set("speed", String(slowdown));
    if (labels) query.set("labels", "1");
    if (explanation) query.set("explain", "1");
    query.set("lang", language);
    return address.split(/[?#]/)[0] + "?" + query.toString();
  }

  // Hands `link` on: the share sheet where there is one (a user who closes it has
  // decided), else the clipboard. `note(text)` shows the outcome in the words of `texts`
  // (the core's page texts: linkCopied, linkNotCopied).
  static share(link, title, texts, note) {
    const copied = () => note(texts.linkCopied);
    const shown = () => note(texts.linkNotCopied.replace("{1}", link));
    if (typeof navigator.share === "function") {
      navigator.share({ title, url: link }).catch((error) => {
        if (!error || error.name !== "AbortError") TarnivelLinks.copy(link).then(copied, shown);
      });
    } else {
      TarnivelLinks.copy(link).then(copied, shown);
    }
  }

  static copy(text) {
    if (navigator.clipboard && typeof navigator.clipboard.writeText === "function") {
      return navigator.clipboard.writeText(text);
    }
    return Promise.reject(new Error("no clipboard"));
  }
}

// The effects by their number in the core (0 photovoltaic, 1 electroluminescence).
TarnivelLinks.effects = ["pv", "el"];

if (typeof module !== "undefined" && module.exports) module.exports = { TarnivelLinks };
