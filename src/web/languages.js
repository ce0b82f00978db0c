// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's languages: which one it speaks and its own texts in it. The captions,
// accessible names, the scene's description and the page's words around the form come
// from the core; the texts here are the languages' names and the messages when the core
// cannot start, taken from the catalogues at build time
// (tarnivelCatalogues, written from po/*.po). The choice follows the core's rule: the
// first preferred language with a catalogue, its language and region before its
// language alone, else Czech.
"use strict";

class TarnivelLanguages {
  constructor(catalogues) {
    this.catalogues = catalogues;
    this.codes = Object.keys(catalogues).sort();
  }

  // The catalogue code a tag such as "sk-SK", "de" or "pt_BR" asks for, or "".
  ofTag(tag) {
    const [language = "", region = ""] = String(tag).split(/[.@]/)[0].split(/[-_]/);
    const lower = language.toLowerCase();
    if (!lower || lower === "c" || lower === "posix") return "";
    const regional = lower + "_" + region.toUpperCase();
    if (region && this.codes.includes(regional)) return regional;
    return this.codes.includes(lower) ? lower : "";
  }

  // The first preference with a catalogue, else the source language.
  choose(preferences) {
    for (const tag of preferences || []) {
      const code = this.ofTag(tag);
      if (code) return code;
    }
    return "cs";
  }

  // The language the page starts in: ?lang=CODE in its address when it names a
  // catalogue, else the browser's preferred languages.
  start(search, preferences) {
    const asked = new URLSearchParams(search || "").get("lang");
    if (asked !== null && this.codes.includes(asked)) return asked;
    return this.choose(preferences);
  }

  // A text of the page in a language: its Czech words translated, or the Czech words.
  text(code, czech) {
    const catalogue = this.catalogues[code];
    return (catalogue && catalogue.texts[czech]) || czech;
  }

  // A language's name in itself: "Čeština", "English".
  name(code) {
    return this.catalogues[code] ? this.catalogues[code].name : code;
  }
}

if (typeof module !== "undefined" && module.exports) module.exports = { TarnivelLanguages };
