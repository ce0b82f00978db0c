// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page of Tarnivel: a translator between the browser and the core's session. It
// builds real HTML controls over the scene canvas as the core lists them
// (form_controls.js), places the form by the core's fit (stage.js), and hands everything
// the user does to the core whole: a press, a slider's move, a key, a toolbar button, the
// speed, the language, the lesson of its link, each timer's tick. The session decides
// what that does; what it needs of the browser comes back as calls of Module.page
// (session_platform.js), and each strip of the scene it composed as paint(). Its first
// frame shows the form at start as the core answered when the page was written
// (tarnivelStartForm, see start_form.mjs); the core, unpacked and compiled after that
// frame, then takes over, and what was done in the meantime waits for it. It offers
// window.tarnivel for automation.
"use strict";

(function () {
  const canvas = document.getElementById("scene");
  const context = canvas.getContext("2d", { alpha: false });
  // The scene at a sharp fractional scale (fit.js).
  const sharp = new TarnivelSharp(canvas, document.getElementById("sharp"));
  const form = document.getElementById("form");
  const toolbar = document.getElementById("toolbar");
  const heading = document.getElementById("heading");
  // The labels over the scene and the explanation under the form (overlays.js).
  const overlays = new TarnivelOverlays(form, document.getElementById("explanation"), sharp.node);

  // The language: ?lang= in the address, else the browser's preferred languages, else
  // Czech; the choice in the page switches at once.
  const languages = new TarnivelLanguages(tarnivelCatalogues);
  const startForm = tarnivelStartForm;
  const answers = new TarnivelAnswers(startForm, languages.start(window.location.search, navigator.languages));
  const tr = (czech) => languages.text(answers.language, czech);

  // The form's size until the core says it (the canvas is made at that size).
  let W = canvas.width;
  let H = canvas.height;

  let core = null;        // the WebAssembly module, once it runs
  const waiting = [];     // what the user did before the core ran, for it to do
  const Action = Object.fromEntries(startForm.actions.map((name, i) => [name, i]));   // name -> number

  // Before the core runs (a tenth of a second or so after the first frame), what the
  // user does waits for it, in order.
  function whenRunning(action) {
    if (core) action(); else waiting.push(action);
  }

  // An action, by its name, for the core to carry out.
  function act(name, value = 0) {
    whenRunning(() => core._tarnivel_act(Action[name], value));
  }

  const controls = new TarnivelFormControls(form, canvas, answers, act);
  const errors = new TarnivelErrorBox(document.getElementById("error"), () => mirror());
  const about = new TarnivelAboutBox(document.getElementById("about-box"));
  let toolbarParts = null;   // a TarnivelToolbar, built with the first frame
  let phone = null;          // a TarnivelPhone, built with the controls
  let stage = null;          // a TarnivelStage, likewise
  // On a screen with a finger, each effect button and slider takes a tap or a drag on at
  // least 44 x 44 CSS pixels (reaches.js).
  const reaches = new TarnivelReaches(form, sharp.node, (slider, value) => {
    slider.value = String(value);
    act("set-level", value);
  });

  function mirror() {
    controls.mirror(Boolean(phone && phone.mode));
    reaches.place();
    overlays.update();
  }

  // What the core's session asks of the page.
  const parts = {
    answers, controls, overlays, errors, about, mirror, scene: canvas, stage: null,
    toolbar: () => toolbarParts,
    language: () => answers.language,
    announcement: document.getElementById("announcement"),
    paceMark: new TarnivelPaceMark(document.getElementById("pace-mark")),
    shareNote: document.getElementById("share-note"),
  };
  const platform = new TarnivelPlatform(parts);

  // How long the ticks took (handler, compose, canvas update), in ms; see tickTimes().
  const tickTimes = new Float64Array(512);
  let tickCount = 0;

  const scheduler = new TarnivelTimers((id) => {
    const started = performance.now();
    core._tarnivel_tick(id);
    tickTimes[tickCount++ % tickTimes.length] = performance.now() - started;
  });

  // A strip the core composed, RGBA in its memory, goes on the canvas at (left, top).
  function paint(pointer, left, top, width, height) {
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), left, top);
    sharp.enlarge(left, top, width, height, pixels);
  }

  // The form's size from the core's list of controls: the canvas first, alone.
  function size(layout) {
    W = layout.width;
    H = layout.height;
    for (const node of [form, canvas, sharp.node]) {
      node.style.width = W + "px";
      node.style.height = H + "px";
    }
    if (canvas.width !== W) canvas.width = W;
    if (canvas.height !== H) canvas.height = H;
    // The captions' fonts, the core's; the toolbar speaks in the label's.
    for (const [kind, font] of Object.entries(layout.fonts)) {
      document.documentElement.style.setProperty("--" + kind + "-font",
        (font.bold ? "bold " : "") + font.pixels + "px \"" + font.family + "\", var(--form-fallback)");
    }
  }

  // ---- keys: what a key means on the page is the core's; keys it gives no meaning are
  // the browser's. A slider's step goes to the core at once, so the position reached is
  // one change, as a drag's is.

  function onKey(event) {
    if (!core || errors.open || about.open) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    const onSlider = event.target instanceof HTMLInputElement && event.target.type === "range";
    const meant = answers.withText(keyName(event), (pointer, length) =>
      core._tarnivel_press_key(pointer, length, modifiers, onSlider ? 1 : 0, event.repeat ? 1 : 0));
    if (meant) event.preventDefault();
  }

  // The key's name for the core: the character it types; on a layout without Latin
  // letters the key where P is gives P, so that the pause works on every layout.
  function keyName(event) {
    const key = event.key;
    if (event.code === "KeyP" && [...key].length === 1 && /\p{L}/u.test(key) && !/[a-z]/i.test(key)) return "p";
    return key;
  }

  function buildToolbar() {
    toolbarParts = new TarnivelToolbar(toolbar, languages, answers.toolbar(), {
      perform: (name) => act(name),
      setSlowdown: (slowdown) => whenRunning(() => core._tarnivel_set_slowdown(slowdown)),
      setLanguage: showLanguage,
    });
  }

  // The page's own texts and <html lang> at once; every other word is the core's, which
  // shows them itself once it runs (before, the ones it recorded).
  function showLanguage(code) {
    answers.language = code;
    document.documentElement.lang = code;
    heading.textContent = answers.texts().heading;
    toolbarParts.showLanguage(code);
    if (core) {
      answers.withText(code, (pointer, length) => core._tarnivel_set_language(pointer, length));
      return;
    }
    const words = answers.toolbar();
    toolbarParts.name(words);
    toolbarParts.showPace(words);
    parts.paceMark.show(words.words, null);
    document.title = words.title;
    mirror();
  }

  // After each fit: into the phone's layout or out of it, the captions are sized and
  // placed anew; the reaches and the mark follow the form.
  function placed(laidOutAnew) {
    if (laidOutAnew) mirror(); else reaches.place();
    parts.paceMark.place(stage.place);
  }

  // The lesson the page's link asks for (links.js), for the core to open once it runs.
  function openLesson(lesson) {
    const asked = (value) => (value === null ? -1 : Number(value));
    whenRunning(() => core._tarnivel_open_lesson(asked(lesson.effect), asked(lesson.level), asked(lesson.paused),
                                                 asked(lesson.slowdown), asked(lesson.labels), asked(lesson.explanation)));
  }

  window.addEventListener("resize", () => stage.fit());
  document.addEventListener("fullscreenchange", () => {
    toolbarParts.showFullScreen(Boolean(document.fullscreenElement));
    stage.fit();
  });
  document.addEventListener("keydown", onKey);

  // ---- automation

  function needCore() {
    if (!core) throw new Error("Tarnivel is not ready yet: await window.tarnivel.ready");
    return core;
  }

  let ready;
  const tarnivel = {
    ready: new Promise((resolve) => { ready = resolve; }),
    // Runs a driver script on a fresh model with a virtual clock, as tarnivel-script does.
    runScript(text) {
      const status = answers.withText(String(text), (pointer, length) => core._tarnivel_run_script(pointer, length));
      return {
        out: core.UTF8ToString(core._tarnivel_script_out(), core._tarnivel_script_out_length()),
        err: core.UTF8ToString(core._tarnivel_script_err(), core._tarnivel_script_err_length()),
        status,
      };
    },
    // How the form is shown in a room of device pixels: {scale, width, height}, the
    // core's answer, or before it runs the page's from what the core recorded.
    fitPlan: (width, height) => stage.fitPlan(width, height),
    // A display list of the state on show as the core makes it at a whole `scale` (device
    // pixels at that scale): `which` "labels" or "explanation" (display_painter.js).
    displayList(which, scale = 1) {
      needCore();
      return overlays.painter.list(TarnivelDisplayPainter[which], scale);
    },
    // The state block of the model on screen.
    state() {
      return needCore().UTF8ToString(core._tarnivel_state());
    },
    // The bytes of the core's memory (the wasm heap with the frame and the pictures).
    memory() {
      return { wasm: needCore().HEAPU8.byteLength };
    },
    // How long each tick since the last call took (handler, compose, canvas update), ms;
    // the last 512 at most.
    tickTimes() {
      const n = Math.min(tickCount, tickTimes.length);
      tickCount = 0;
      return Array.from(tickTimes.subarray(0, n));
    },
    firstFrame: null,
  };
  window.tarnivel = tarnivel;

  // A start that failed: the message in the dialog, and the form and the toolbar's
  // actions, which cannot work without the core, no longer take input.
  function fail(message) {
    if (!core) {
      form.inert = true;
      if (toolbarParts) toolbarParts.hideActions();
    }
    errors.show(message);
  }

  // The core takes over the form: it starts, speaks the language on show, paints its own
  // first picture (the one on show) and does what the user did meanwhile.
  function startCore() {
    const compiling = tarnivelUnpackCore(document.getElementById("core-wasm"));
    if (!compiling) {
      fail(tr("Tento prohlížeč je příliš starý: Tarnivel potřebuje WebAssembly a DecompressionStream (Chrome, Edge nebo Firefox z roku 2023 a novější, Safari 16.4 a novější)."));
      return;
    }
    compiling.then((compiled) => (performance.mark("tarnivel-compiled"), new Promise((resolve, reject) => {
      createTarnivel({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
          return {};
        },
        timers: scheduler,
        paint,
        page: platform,
      }).then(resolve, reject);
    }))).then((module) => {
      performance.mark("tarnivel-instantiated");
      module._tarnivel_start();
      core = module;
      answers.run(core);
      performance.mark("tarnivel-started");
      overlays.start(core);
      parts.paceMark.core = core;
      showLanguage(answers.language);
      stage.fit();
      core._tarnivel_paint_all();
      performance.mark("tarnivel-painted");
      for (const action of waiting.splice(0)) action();
      if (core.addChecks) core.addChecks(tarnivel);   // the checks build's own (checks.js)
      ready();
    }).catch((error) => fail(tr("Tarnivel se nepodařilo spustit: {1}").replace("{1}", String(error))));
  }

  // The whole form in the first frame, placed once: the canvas, the HTML controls over
  // it and the toolbar beside it (hidden in the HTML until now, so that the half-parsed
  // page's first render lays out none of its text), all from the form at start.
  const atStart = answers.recorded();
  size(atStart.controls);
  controls.build(atStart.controls);
  phone = new TarnivelPhone(controls.panel, document.getElementById("phone"), controls.cover);
  stage = parts.stage = new TarnivelStage({ form, stage: document.getElementById("stage"), toolbar, sharp, phone,
                                            overlays, answers, width: W, height: H }, placed);
  reaches.build(controls.list);
  buildToolbar();
  phone.carry(toolbarParts.switches(), document.getElementById("explanation"));
  toolbarParts.showFullScreen(false);
  toolbar.hidden = false;
  showLanguage(answers.language);
  stage.fit();
  tarnivelDrawStartPicture(context, startForm.picture);
  sharp.enlarge(0, 0, W, H);
  performance.mark("tarnivel-shown");
  // Once that frame is out (at once in a hidden tab, which draws no frame): the keyboard
  // focus on the slider on show, as in the window; the lesson its link asks for (with
  // the switches the page's storage remembers, read by the core as it opens it); then
  // the core is unpacked and compiled, once the page is read to its end (the core's
  // script comes after this one). The focus would cost the first frame a layout of the
  // page without showing in it.
  let afterFirstFrameDone = false;
  const afterFirstFrame = () => {
    if (afterFirstFrameDone) return;
    afterFirstFrameDone = true;
    if (document.activeElement === document.body) controls.focusShownSlider();
    openLesson(TarnivelLinks.read(window.location.search, languages.codes));
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", startCore, { once: true });
    else startCore();
  };
  requestAnimationFrame(() => {
    tarnivel.firstFrame = performance.now();
    setTimeout(afterFirstFrame);
  });
  if (document.visibilityState === "hidden") afterFirstFrame();
})();
