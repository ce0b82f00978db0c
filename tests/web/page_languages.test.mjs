// The page in other languages, in Debian's Chromium: ?lang= in the address, the
// browser's preferred languages, the language choice beside the full-screen button;
// the captions, names and description come from the core, the page's own texts from the
// catalogues, <html lang> follows, and a switch changes texts only.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { canvasPixels, launch, openPage } from "./support.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const words = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  photovoltaic: document.getElementById("Panel2").textContent,
  electroluminescence: document.getElementById("Panel3").textContent,
  light: document.getElementById("Label1").textContent,
  lightName: document.getElementById("ScrollBar1").getAttribute("aria-label"),
  scene: document.getElementById("scene").getAttribute("aria-label"),
  fullScreen: document.getElementById("fullscreen").textContent,
  choice: document.getElementById("language").value,
  choiceLabel: document.getElementById("language-label").textContent,
}));

const czech = {
  lang: "cs", photovoltaic: "fotovoltaický jev", electroluminescence: "elektroluminiscenční jev",
  light: "osvětlení: 0", lightName: "osvětlení", scene: "Fotovoltaický jev, osvětlení 0, animace stojí.",
  fullScreen: "Celá obrazovka (F)", choice: "cs", choiceLabel: "Jazyk",
};
const english = {
  lang: "en", photovoltaic: "photovoltaic effect", electroluminescence: "electroluminescence",
  light: "illumination: 0", lightName: "illumination", scene: "Photovoltaic effect, illumination 0, animation stopped.",
  fullScreen: "Full screen (F)", choice: "en", choiceLabel: "Language",
};
const slovak = {
  lang: "sk", photovoltaic: "fotovoltický jav", electroluminescence: "elektroluminiscenčný jav",
  light: "osvetlenie: 0", lightName: "osvetlenie", scene: "Fotovoltický jav, osvetlenie 0, animácia stojí.",
  fullScreen: "Celá obrazovka (F)", choice: "sk", choiceLabel: "Jazyk",
};
const german = {
  lang: "de", photovoltaic: "photovoltaischer Effekt", electroluminescence: "Elektrolumineszenz",
  light: "Beleuchtung: 0", lightName: "Beleuchtung", scene: "Photovoltaischer Effekt, Beleuchtung 0, Animation steht still.",
  fullScreen: "Vollbild (F)", choice: "de", choiceLabel: "Sprache",
};

describe("the page's language", () => {
  const cases = [
    ["a browser preferring Czech", { locale: "cs-CZ" }, czech],
    ["?lang=sk", { query: "?lang=sk" }, slovak],
    ["?lang=en in a German browser", { locale: "de-DE", query: "?lang=en" }, english],
    ["a German browser", { locale: "de-DE" }, german],
    ["a British browser", { locale: "en-GB" }, english],
    ["a French browser", { locale: "fr-FR" }, czech],
    ["?lang=xx in a Slovak browser", { locale: "sk-SK", query: "?lang=xx" }, slovak],
  ];
  for (const [what, options, expected] of cases) {
    test(`${what}: ${expected.lang}`, async () => {
      const { page, context, seen } = await openPage(browser, options);
      assert.deepEqual(await words(page), expected);
      assert.deepEqual(seen.errors, []);
      await context.close();
    });
  }

  test("the choice switches at once, texts only, and back gives the same page", async () => {
    const { page, context, seen } = await openPage(browser);
    await page.keyboard.press("ArrowRight");
    await page.clock.runFor(730);
    const state = await page.evaluate(() => window.tarnivel.state());
    const pixels = await canvasPixels(page);
    await page.selectOption("#language", "en");
    assert.deepEqual(await words(page), {
      ...english, light: "illumination: 1", scene: "Photovoltaic effect, illumination 1, animation running.",
    });
    assert.equal(await page.getByRole("slider", { name: "illumination", exact: true }).getAttribute("aria-valuetext"), "1");
    assert.equal(await page.evaluate(() => window.tarnivel.state()), state, "the model is untouched");
    assert.ok(pixels.equals(await canvasPixels(page)), "the scene is untouched");
    // The animation runs on in the new language.
    await page.clock.runFor(100);
    assert.notEqual(await page.evaluate(() => window.tarnivel.state()), state);
    await page.selectOption("#language", "cs");
    assert.deepEqual(await words(page), {
      ...czech, light: "osvětlení: 1", scene: "Fotovoltaický jev, osvětlení 1, animace běží.",
    });
    assert.deepEqual(seen.errors, []);
    await context.close();
  });

  // Every caption on show lies within the control panel's bevel, at every voltage.
  test("a long caption moves left to stay inside its panel", async () => {
    const { page, context } = await openPage(browser, { query: "?lang=de" });
    await page.click("#Panel3");
    const voltage = page.locator("#ScrollBar2");
    await voltage.focus();
    for (const expected of ["Spannung: 0 V", "Spannung: 1,7 V", "Spannung: 1,9 V"]) {
      const box = await page.evaluate(() => {
        const label = document.getElementById("Label2");
        return { text: label.textContent, left: label.offsetLeft, right: label.offsetLeft + label.offsetWidth,
                 panel: label.parentElement.offsetWidth };
      });
      assert.equal(box.text, expected);
      assert.ok(box.left >= 1 && box.right <= box.panel - 1, `${expected}: ${box.left}..${box.right} in ${box.panel}`);
      await page.keyboard.press("ArrowUp");
    }
    await context.close();
  });

  test("the toolbar, the title and the announcements follow the language", async () => {
    const { page, context } = await openPage(browser, { query: "?lang=de" });
    const toolbar = () => page.evaluate(() => ({
      name: document.getElementById("toolbar").getAttribute("aria-label"),
      pause: document.getElementById("pause").textContent,
      step: document.getElementById("step").textContent,
      speeds: [...document.getElementById("speed").options].map((option) => option.textContent),
      title: document.title,
    }));
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("p");
    assert.deepEqual(await toolbar(), {
      name: "Steuerung der Animation", pause: "Anhalten (P)", step: "Schritt (.)",
      speeds: ["Geschwindigkeit 1x", "Geschwindigkeit 1/2x", "Geschwindigkeit 1/4x"], title: "Tarnivel – angehalten",
    });
    assert.equal(await page.locator("#announcement").textContent(), "Animation angehalten.");
    assert.equal(await page.locator("#scene").getAttribute("aria-label"),
                 "Photovoltaischer Effekt, Beleuchtung 1, Animation angehalten.");
    await page.selectOption("#language", "sk");
    assert.deepEqual(await toolbar(), {
      name: "Ovládanie animácie", pause: "Pozastaviť (P)", step: "Krok (.)",
      speeds: ["Rýchlosť 1x", "Rýchlosť 1/2x", "Rýchlosť 1/4x"], title: "Tarnivel – pozastavené",
    });
    assert.equal(await page.locator("#announcement").textContent(), "Animation angehalten.", "a switch tells nothing new");
    await context.close();
  });

  test("a toolkit error speaks the language on show", async () => {
    const { page, context } = await openPage(browser, { query: "?lang=de" });
    await page.evaluate(() => window.tarnivel.failNextTimerStarts(1));
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.locator("#error-message").textContent(), "Nicht genügend Timer verfügbar");
    await context.close();
  });
});
