// The page in other languages, in each browser: ?lang= in the address, the browser's
// preferred languages, the language choice in the toolbar; the captions, names and
// description come from the core, the page's own texts from the catalogues, <html lang>
// follows, and a switch changes texts only.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { engines } from "./browsers.mjs";
import { canvasPixels } from "./support.mjs";

const words = (tab) => tab.evaluate(() => ({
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

// The user picks a language from the page's own choice.
const choose = (tab, code) => tab.evaluate((c) => {
  const choice = document.getElementById("language");
  choice.value = c;
  choice.dispatchEvent(new Event("change", { bubbles: true }));
}, code);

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

for (const engine of engines) {
  describe(`${engine.name}: the page's language`, () => {
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(async () => { await browser?.close(); });

    const cases = [
      ["a browser preferring Czech", {}, czech],
      ["?lang=sk", { query: "?lang=sk" }, slovak],
      ["?lang=en in a German browser", { languages: ["de-DE", "de"], query: "?lang=en" }, english],
      ["a German browser", { languages: ["de-DE", "de"] }, german],
      ["a browser preferring French, then British English", { languages: ["fr-FR", "en-GB"] }, english],
      ["a French browser", { languages: ["fr-FR", "fr"] }, czech],
      ["?lang=xx in a Slovak browser", { languages: ["sk-SK"], query: "?lang=xx" }, slovak],
    ];
    for (const [what, options, expected] of cases) {
      test(`${what}: ${expected.lang}`, async () => {
        const tab = await browser.open(options);
        assert.deepEqual(await words(tab), expected);
        assert.deepEqual(tab.seen.errors, []);
        await tab.close();
      });
    }

    test("the choice switches at once, texts only, and back gives the same page", async () => {
      const tab = await browser.open();
      await tab.focus("#ScrollBar1");
      await tab.press("ArrowRight");
      await tab.runFor(730);
      const state = await tab.state();
      const pixels = await canvasPixels(tab);
      await choose(tab, "en");
      assert.deepEqual(await words(tab), {
        ...english, light: "illumination: 1", scene: "Photovoltaic effect, illumination 1, animation running.",
      });
      assert.equal(await tab.attribute("#ScrollBar1", "aria-valuetext"), "1");
      assert.equal(await tab.state(), state, "the model is untouched");
      assert.ok(pixels.equals(await canvasPixels(tab)), "the scene is untouched");
      // The animation runs on in the new language.
      await tab.runFor(100);
      assert.notEqual(await tab.state(), state);
      await choose(tab, "cs");
      assert.deepEqual(await words(tab), {
        ...czech, light: "osvětlení: 1", scene: "Fotovoltaický jev, osvětlení 1, animace běží.",
      });
      assert.deepEqual(tab.seen.errors, []);
      await tab.close();
    });

    // Every caption on show lies within the control panel's bevel, at every voltage.
    test("a long caption moves left to stay inside its panel", async () => {
      const tab = await browser.open({ query: "?lang=de" });
      await tab.click("#Panel3");
      await tab.focus("#ScrollBar2");
      for (const expected of ["Spannung: 0 V", "Spannung: 1,7 V", "Spannung: 1,9 V"]) {
        const box = await tab.evaluate(() => {
          const label = document.getElementById("Label2");
          return { text: label.textContent, left: label.offsetLeft, right: label.offsetLeft + label.offsetWidth,
                   panel: label.parentElement.offsetWidth };
        });
        assert.equal(box.text, expected);
        assert.ok(box.left >= 1 && box.right <= box.panel - 1, `${expected}: ${box.left}..${box.right} in ${box.panel}`);
        await tab.press("ArrowUp");
      }
      await tab.close();
    });

    test("the toolbar, the title and the announcements follow the language", async () => {
      const tab = await browser.open({ query: "?lang=de" });
      const toolbar = () => tab.evaluate(() => ({
        name: document.getElementById("toolbar").getAttribute("aria-label"),
        pause: document.getElementById("pause").textContent,
        step: document.getElementById("step").textContent,
        speeds: [...document.getElementById("speed").options].map((option) => option.textContent),
        title: document.title,
      }));
      await tab.focus("#ScrollBar1");
      await tab.press("ArrowRight");
      await tab.press("p");
      assert.deepEqual(await toolbar(), {
        name: "Steuerung der Animation", pause: "Anhalten (P)", step: "Schritt (.)",
        speeds: ["Geschwindigkeit 1x", "Geschwindigkeit 1/2x", "Geschwindigkeit 1/4x"], title: "Tarnivel – angehalten",
      });
      assert.equal((await tab.text("#announcement")).trim(), "Animation angehalten.");
      assert.equal(await tab.attribute("#scene", "aria-label"), "Photovoltaischer Effekt, Beleuchtung 1, Animation angehalten.");
      await choose(tab, "sk");
      assert.deepEqual(await toolbar(), {
        name: "Ovládanie animácie", pause: "Pozastaviť (P)", step: "Krok (.)",
        speeds: ["Rýchlosť 1x", "Rýchlosť 1/2x", "Rýchlosť 1/4x"], title: "Tarnivel – pozastavené",
      });
      assert.equal((await tab.text("#announcement")).trim(), "Animation angehalten.", "a switch tells nothing new");
      await tab.close();
    });

    test("a toolkit error speaks the language on show", async () => {
      const tab = await browser.open({ name: "tarnivel-checks.html", query: "?lang=de" });
      await tab.evaluate(() => window.tarnivel.failNextTimerStarts(1));
      await tab.focus("#ScrollBar1");
      await tab.press("ArrowRight");
      assert.equal(await tab.text("#error-message"), "Nicht genügend Timer verfügbar");
      await tab.close();
    });
  });
}
