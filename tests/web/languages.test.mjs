// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's language: chosen by the same rule as the window's (the cases are shared with
// tests/presentation/language_choice_test.cpp), ?lang= in the address first, and its own
// texts in the chosen language.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";

const { TarnivelLanguages } = createRequire(import.meta.url)("../../src/web/languages.js");

const catalogues = {
  cs: { name: "Čeština", texts: {} },
  de: { name: "Deutsch", texts: { "Jazyk": "Sprache" } },
  en: { name: "English", texts: { "Jazyk": "Language" } },
  sk: { name: "Slovenčina", texts: { "Jazyk": "Jazyk" } },
};
const languages = new TarnivelLanguages(catalogues);

test("the first preferred language with a catalogue, else Czech", () => {
  const cases = readFileSync(new URL("../presentation/language_choice_cases.txt", import.meta.url), "utf8");
  let count = 0;
  for (const line of cases.split("\n")) {
    if (!line || line.startsWith("#")) continue;
    const [preferences, code] = line.split("->").map((part) => part.trim());
    assert.equal(languages.choose(preferences ? preferences.split(/\s+/) : []), code, line);
    ++count;
  }
  assert.ok(count > 10);
});

test("?lang= in the address wins when it names a catalogue", () => {
  assert.equal(languages.start("?lang=sk", ["de-DE"]), "sk");
  assert.equal(languages.start("?scale=2&lang=en", ["de-DE"]), "en");
  assert.equal(languages.start("?lang=xx", ["de-DE"]), "de");
  assert.equal(languages.start("?lang=EN", []), "cs");
  assert.equal(languages.start("", ["en-GB"]), "en");
  assert.equal(languages.start("", undefined), "cs");
});

test("texts and names in a language, Czech where there is no translation", () => {
  assert.equal(languages.text("de", "Jazyk"), "Sprache");
  assert.equal(languages.text("cs", "Jazyk"), "Jazyk");
  assert.equal(languages.text("de", "Nic"), "Nic");
  assert.equal(languages.text("xx", "Jazyk"), "Jazyk");
  assert.deepEqual(languages.codes.map((code) => languages.name(code)), ["Čeština", "Deutsch", "English", "Slovenčina"]);
});
