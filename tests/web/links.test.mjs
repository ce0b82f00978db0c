// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Links that open a lesson, read and written without a browser: every parameter, a
// table of values the page does not know (each left out with one warning), and the link
// of a state read back as that state.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";
import { languageCodes } from "./support.mjs";

const { TarnivelLinks } = createRequire(import.meta.url)("../../src/web/links.js");
const codes = languageCodes;

function read(search) {
  const warnings = [];
  return { lesson: TarnivelLinks.read(search, codes, (text) => warnings.push(text)), warnings };
}

test("every parameter of a link", () => {
  const none = { effect: null, level: null, paused: null, slowdown: null, labels: null, explanation: null };
  const cases = [
    ["", none],
    ["?effect=pv", { ...none, effect: 0 }],
    ["?effect=el", { ...none, effect: 1 }],
    ["?level=0", { ...none, level: 0 }],
    ["?level=2", { ...none, level: 2 }],
    ["?paused=1", { ...none, paused: true }],
    ["?paused=0", { ...none, paused: false }],
    ["?speed=1", { ...none, slowdown: 1 }],
    ["?speed=4", { ...none, slowdown: 4 }],
    ["?labels=1&explain=0", { ...none, labels: true, explanation: false }],
    ["?explain=1", { ...none, explanation: true }],
    ["?effect=el&level=1&paused=1&speed=2&lang=de&utm_source=x", { ...none, effect: 1, level: 1, paused: true, slowdown: 2 }],
  ];
  for (const [search, lesson] of cases) assert.deepEqual(read(search), { lesson, warnings: [] }, search);
});

test("values the page does not know are left out, each with a warning", () => {
  const cases = [
    ["?effect=PV", "effect=PV", {}],
    ["?effect=", "effect=", {}],
    ["?effect=led&level=1", "effect=led", { level: 1 }],
    ["?level=3", "level=3", {}],
    ["?level=-1", "level=-1", {}],
    ["?level=1.0", "level=1.0", {}],
    ["?level=%E2%80%8B1", "level=\u200b1", {}],
    ["?paused=yes", "paused=yes", {}],
    ["?speed=3&effect=el", "speed=3", { effect: 1 }],
    ["?speed=0.5", "speed=0.5", {}],
    ["?lang=xx", "lang=xx", {}],
    ["?lang=EN", "lang=EN", {}],
    ["?labels=on&explain=1", "labels=on", { explanation: true }],
    ["?explain=true", "explain=true", {}],
  ];
  for (const [search, named, set] of cases) {
    const { lesson, warnings } = read(search);
    assert.deepEqual(lesson, { effect: null, level: null, paused: null, slowdown: null, labels: null, explanation: null, ...set }, search);
    assert.equal(warnings.length, 1, search);
    assert.match(warnings[0], new RegExp(`^Tarnivel: ${named.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")} is ignored \\(`), search);
  }
});

test("the link of a state opens that state", () => {
  const address = "file:///home/teacher/tarnivel.html?effect=pv#top";
  const states = [
    { effect: 0, level: 0, paused: false, slowdown: 1, language: "cs" },
    { effect: 1, level: 2, paused: true, slowdown: 4, language: "en", labels: true },
    { effect: 0, level: 1, paused: false, slowdown: 2, language: "sk", labels: true, explanation: true },
  ];
  for (const state of states) {
    const link = TarnivelLinks.write(address, state);
    assert.ok(link.startsWith("file:///home/teacher/tarnivel.html?effect="), link);
    const { lesson, warnings } = read(new URL(link).search);
    assert.deepEqual(warnings, []);
    assert.deepEqual(lesson, { effect: state.effect, level: state.level, paused: state.paused || null, slowdown: state.slowdown === 1 ? null : state.slowdown,
                               labels: state.labels || null, explanation: state.explanation || null });
    assert.equal(new URL(link).searchParams.get("lang"), state.language);
  }
  assert.equal(TarnivelLinks.write("https://example.org/t.html", states[1]),
               "https://example.org/t.html?effect=el&level=2&paused=1&speed=4&labels=1&lang=en");
});
