// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page of Tarnivel: a translator between the browser and the core. It builds real
// HTML controls over the scene canvas as the core lists them, turns every click, key and
// timer tick into one call of the core (which runs it through the model's dispatcher
// and hands each strip it composed to paint()), mirrors the controls and the scene's
// description as the core gives them, scales the form by the core's fit, shows toolkit
// errors in a modal dialog, speaks the language chosen (languages.js) and offers
// window.tarnivel for automation. What a control is, what it says in each language,
// what a key means and which scale fits are the core's answers (its presentation
// floor); the page only maps them to HTML. Its first frame shows the form at start as
// the core answered when the page was written (tarnivelStartForm, see start_form.mjs);
// the core, unpacked and compiled after that frame, then takes over, and what was done
// in the meantime waits for it.
"use strict";

(function () {
  const canvas = document.getElementById("scene");
  const context = canvas.getContext("2d", { alpha: false });
  // The scene at a sharp fractional scale (fit.js).
  const sharp = new TarnivelSharp(canvas, document.getElementById("sharp"));
  const form = document.getElementById("form");
  const stage = document.getElementById("stage");
  const dialog = document.getElementById("error");
  const dialogMessage = document.getElementById("error-message");
  const toolbar = document.getElementById("toolbar");
  const about = new TarnivelAboutBox(document.getElementById("about-box"));   // about.js
  const paceMark = document.getElementById("pace-mark");
  const announcement = document.getElementById("announcement");
  const heading = document.getElementById("heading");
  const shareNote = document.getElementById("share-note");
  // The labels over the scene and the explanation under the form (overlays.js).
  const overlays = new TarnivelOverlays(form, document.getElementById("explanation"), sharp.node);

  // The language: ?lang= in the address, else the browser's preferred languages, else
  // Czech; the choice in the page switches at once.
  const languages = new TarnivelLanguages(tarnivelCatalogues);
  let language = languages.start(window.location.search, navigator.languages);
  const tr = (czech) => languages.text(language, czech);

  // The form's size until the core says it (the canvas is made at that size).
  let W = canvas.width;
  let H = canvas.height;

  const startForm = tarnivelStartForm;
  let core = null;        // the WebAssembly module, once it runs
  const waiting = [];     // what the user did before the core ran, for it to do
  const Action = Object.fromEntries(startForm.actions.map((name, i) => [name, i]));   // name -> number
  const controls = [];    // in the core's order: {kind, node, ...}
  const errors = [];      // toolkit errors waiting for the dialog
  let description = "";

  // How long the ticks took (handler, compose, canvas update), in ms; see tickTimes().
  const tickTimes = new Float64Array(512);
  let tickCount = 0;

  const scheduler = new TarnivelTimers((id) => {
    const started = performance.now();
    core._tarnivel_tick(id);
    afterEvent(false);
    tickTimes[tickCount++ % tickTimes.length] = performance.now() - started;
  });

  // ---- the canvas

  // A strip the core composed, RGBA in its memory, goes on the canvas at (left, top).
  function paint(pointer, left, top, width, height) {
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), left, top);
    sharp.enlarge(left, top, width, height, pixels);
  }

  // ---- the controls

  function fromCore(pointer) {
    return JSON.parse(core.UTF8ToString(pointer));
  }

  // The core's answers, or before it runs those it gave when the page was written.
  const looksNow = () => (core ? fromCore(core._tarnivel_looks()) : startForm.languages[language].looks);
  const paceNow = () => (core ? fromCore(core._tarnivel_pace()) : startForm.languages[language].pace);

  function mirror() {
    const looks = looksNow();
    const captioned = [];
    looks.controls.forEach((look, i) => {
      const control = controls[i];
      if (!control) return;
      const node = control.node;
      node.style.left = look.left + "px";
      node.style.top = look.top + "px";
      node.hidden = !look.shown;
      if (control.kind === "button") {
        node.style.backgroundColor = look.color;
        node.dataset.bevel = look.bevel;
        node.setAttribute("aria-pressed", look.pressed ? "true" : "false");
        if (node.textContent !== look.caption) node.textContent = look.caption;
        if (look.shown) captioned.push({ control, i, look });
      } else if (control.kind === "label") {
        if (node.textContent !== look.caption) node.textContent = look.caption;
        if (look.shown) captioned.push({ control, i, look });
      } else if (control.kind === "slider") {
        const value = String(look.value);
        if (node.value !== value) node.value = value;
        node.setAttribute("aria-valuetext", look.valueText);
        if (node.getAttribute("aria-label") !== look.name) node.setAttribute("aria-label", look.name);
      }
    });
    fitCaptions(captioned);
    describe(looks.description);
    reaches.place();
    overlays.update();
  }

  // The captions on show (`captioned`: {control, i, look}) fitted to their rooms and
  // placed. A caption that in the font the browser actually gives (a missing family's
  // substitute) is wider than its room is drawn at the next smaller size that fits; a
  // label's caption too long for its panel (in another language) starts further left,
  // where the core says. Each is measured again only when its caption or its font
  // changes. Every read is kept apart from every write, so that the browser lays the
  // form out once, not once a control; and a caption the layout shows on one line well
  // within its room is taken as it is, without its computed style or a measure.
  function fitCaptions(captioned) {
    const finger = Boolean(phone && phone.mode);   // laid out for a finger, at its own sizes
    const fonts = document.documentElement.style;
    const changed = [];
    for (const entry of captioned) {
      const { control, look } = entry;
      const key = finger ? null : look.caption + "\n" + fonts.getPropertyValue(`--${control.kind}-font`);
      if (!finger && control.fitted === key) continue;
      control.fitted = key;
      control.node.style.fontSize = "";
      if (finger) control.measured = null;
      else changed.push(entry);
    }
    const scale = Number(form.dataset.scale || 1);
    const roomy = changed.map(({ control }) => fitsOnOneLine(control.node, control.room - 0.5, scale));
    changed.forEach(({ control, look }, n) => {
      if (roomy[n]) {
        control.fontSize = "";
        return;
      }
      const style = getComputedStyle(control.node);
      const pixels = tarnivelFittingFontSize(style, look.caption, control.room);
      control.fontSize = pixels === parseFloat(style.fontSize) ? "" : pixels + "px";
    });
    for (const { control } of changed) if (control.fontSize) control.node.style.fontSize = control.fontSize;
    if (finger) return;
    const labels = captioned.filter(({ control }) => control.kind === "label");
    for (const { control, i, look } of labels) {
      if (control.measured === look.caption + control.fontSize) continue;
      control.measured = look.caption + control.fontSize;
      control.shift = captionLeft(i, control.node.offsetWidth) - look.left;
    }
    for (const { control, look } of labels) if (control.shift) control.node.style.left = look.left + control.shift + "px";
  }

  // Whether the browser lays `node`'s caption out on one line at most `room` form pixels
  // wide, the form drawn at `scale` CSS pixels a form pixel; not known (false) where the
  // page is not laid out (a frame that is not displayed).
  function fitsOnOneLine(node, room, scale) {
    const range = document.createRange();
    range.selectNodeContents(node);
    const lines = range.getClientRects();
    return lines.length === 1 && lines[0].width > 0 && lines[0].width / scale <= room;
  }

  // The core's CaptionLeft, or before it runs its answer for that width when the page
  // was written.
  function captionLeft(i, width) {
    if (core) return core._tarnivel_caption_left(i, width);
    const lefts = startForm.captionLefts[i];
    return lefts[Math.min(width, lefts.length - 1)];
  }

  function describe(text) {
    if (text === description) return;
    description = text;
    canvas.setAttribute("aria-label", text);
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

  // The HTML controls over the canvas, as the core lists them.
  function build(layout) {
    for (const c of layout.controls) {
      let node;
      const control = { kind: c.kind, effect: c.effect, room: c.room };
      if (c.kind === "panel") {
        node = document.createElement("div");
        node.className = "panel";
        node.style.setProperty("--bevel", c.bevel + "px");
      } else if (c.kind === "button") {
        node = document.createElement("button");
        node.type = "button";
        node.className = "effect";
        node.style.setProperty("--bevel", c.bevel + "px");
        node.textContent = c.caption;
        node.addEventListener("click", (event) => {
          // The second press of a double click is not a second click.
          if (event.detail > 1) return;
          dispatch(() => core._tarnivel_act(Action["choose-effect"], c.effect));
          // After a press, by mouse or key, the slider on show has the focus, so that
          // the arrows move it at once.
          whenRunning(focusShownSlider);
        });
      } else if (c.kind === "label") {
        // Its colour is its panel's, which shows through: an opaque background of its own
        // would change how the browser smooths the text.
        node = document.createElement("label");
        node.className = "caption";
      } else if (c.kind === "slider") {
        node = document.createElement("input");
        node.type = "range";
        node.min = String(c.min);
        node.max = String(c.max);
        node.step = "1";
        node.value = String(c.min);
        node.setAttribute("aria-label", c.name);
        node.addEventListener("input", () => {
          const level = Number(node.value);
          dispatch(() => core._tarnivel_act(Action["set-level"], level));
        });
      } else {
        continue;
      }
      node.id = c.id;
      node.style.width = c.width + "px";
      node.style.height = c.height + "px";
      node.style.left = c.left + "px";
      node.style.top = c.top + "px";
      control.node = node;
      controls.push(control);
      (c.parent >= 0 && controls[c.parent] ? controls[c.parent].node : form).appendChild(node);
    }
    layout.controls.forEach((c, i) => {
      if (c.kind === "slider" && controls[c.label]) controls[c.label].node.htmlFor = controls[i].node.id;
      if (c.kind === "label") document.documentElement.style.setProperty("--panel-face", c.color);
    });
    // The control panel: the panel of the effect buttons, which leaves the form on a phone.
    const panel = controls.find((control) => control.kind === "button").node.parentNode;
    const cover = document.createElement("div");
    cover.id = "panel-cover";
    cover.hidden = true;
    for (const side of ["left", "top", "width", "height"]) cover.style[side] = panel.style[side];
    panel.parentNode.insertBefore(cover, panel);
    phone = new TarnivelPhone(panel, document.getElementById("phone"), cover);
    form.style.color = layout.text;
    document.documentElement.style.setProperty("--button-face", layout.buttonFace);
  }

  function focusShownSlider() {
    const slider = controls.find((control) => control.kind === "slider" && !control.node.hidden);
    if (slider) slider.node.focus({ preventScroll: true });
  }

  // A key means what the core says it means on the page; keys it gives no meaning are
  // the browser's. A slider's step goes to the core at once, so the position reached is
  // one change, as a drag's is.
  function onKey(event) {
    if (!core || dialog.open || about.open) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    const onSlider = event.target instanceof HTMLInputElement && event.target.type === "range";
    const action = withText(keyName(event), (pointer, length) => core._tarnivel_key(pointer, length, modifiers, onSlider ? 1 : 0));
    if (action === Action.none) return;
    const value = core._tarnivel_key_value();
    event.preventDefault();
    if (event.repeat && core._tarnivel_ignores_repeat(action)) return;   // holding P pauses once
    perform(action, value);
  }

  // What a key or a toolbar button asks for: the teacher's and the page's own, or the
  // model's through the core.
  function perform(action, value) {
    if (teacherActions.has(action)) {
      teach(action);
    } else if (action === Action["share-link"]) {
      shareLink();
    } else if (action === Action["toggle-full-screen"]) {
      toggleFullScreen();
    } else if (action === Action["leave-full-screen"]) {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    } else if (action === Action["save-picture"]) {
      whenRunning(savePicture);
    } else if (action === Action.about) {
      about.show(paceNow());
    } else if (action === Action["toggle-labels"]) {
      showOverlays({ labels: !overlays.labels }, true);
    } else if (action === Action["toggle-explanation"]) {
      showOverlays({ explanation: !overlays.explanation }, true);
    } else {
      dispatch(() => core._tarnivel_act(action, value));
    }
  }

  // The canvas as it is, one pixel a form pixel, downloaded as a PNG named by the state.
  function savePicture() {
    const name = core.UTF8ToString(core._tarnivel_picture_name());
    canvas.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, "image/png");
  }

  // The key's name for the core: the character it types; on a layout without Latin
  // letters the key where P is gives P, so that the pause works on every layout.
  function keyName(event) {
    const key = event.key;
    if (event.code === "KeyP" && [...key].length === 1 && /\p{L}/u.test(key) && !/[a-z]/i.test(key)) return "p";
    return key;
  }

  // ---- the teacher's controls: pause, one step, slow motion (the core keeps the state)

  const teacherActions = new Set(TarnivelToolbar.teachers.map((name) => Action[name]));
  let toolbarParts = null;   // a TarnivelToolbar, built with the first frame
  let phone = null;          // a TarnivelPhone, built with the controls
  // On a screen with a finger, each effect button and slider takes a tap or a drag on at
  // least 44 x 44 CSS pixels (reaches.js).
  const reaches = new TarnivelReaches(form, sharp.node, (slider, value) => {
    slider.value = String(value);
    dispatch(() => core._tarnivel_act(Action["set-level"], value));
  });

  function buildToolbar() {
    toolbarParts = new TarnivelToolbar(toolbar, languages, paceNow(), {
      perform: (name) => perform(Action[name], 0),
      setSlowdown: (slowdown) => whenRunning(() => {
        core._tarnivel_set_slowdown(slowdown);
        showPace();
      }),
      setLanguage: showLanguage,
    });
  }

  function teach(action) {
    whenRunning(() => {
      dispatch(() => core._tarnivel_act(action, 0));
      showPace();
    });
  }

  // The teacher's time as the page shows it; `announce` tells a screen reader what the
  // last action changed (not after a mere change of language).
  function showPace(announce = true) {
    const pace = paceNow();
    toolbarParts.showPace(pace);
    paceMark.textContent = pace.words;
    document.title = pace.title;
    mirror();
    if (!announce) return;
    // The same words twice are still a change for a screen reader.
    const told = pace.announced;
    announcement.textContent = told && told === announcement.textContent ? told + "\u00a0" : told;
  }

  // ---- links that open a lesson (links.js): the state a link asks for is reached once
  // the core runs, through the same actions as the user's; "Sdílet odkaz" hands on the
  // link of the state on show.

  function openLesson({ effect, level, paused, slowdown, labels, explanation }) {
    const kept = TarnivelOverlays.remembered();
    showOverlays({ labels: labels ?? kept.labels, explanation: explanation ?? kept.explanation });
    if (effect !== null) dispatch(() => core._tarnivel_act(Action["choose-effect"], effect));
    if (level !== null) dispatch(() => core._tarnivel_act(Action["set-level"], level));
    whenRunning(() => {
      if (slowdown !== null) core._tarnivel_set_slowdown(slowdown);
      if (paused && !paceNow().paused) core._tarnivel_act(Action["toggle-pause"], 0);
      showPace(false);
      if (document.activeElement === document.body || document.activeElement.type === "range") focusShownSlider();
    });
  }

  let noteTimer = 0;
  function shareLink() {
    const looks = looksNow().controls;
    const chosen = controls.findIndex((control, i) => control.kind === "button" && looks[i].pressed);
    const slider = controls.find((control) => control.kind === "slider" && !control.node.hidden);
    const pace = paceNow();
    const link = TarnivelLinks.write(window.location.href, { effect: chosen >= 0 ? controls[chosen].effect : 0,
      level: slider ? Number(slider.node.value) : 0, paused: pace.paused, slowdown: pace.slowdown, language,
      labels: overlays.labels, explanation: overlays.explanation });
    TarnivelLinks.share(link, document.title, startForm.languages[language].texts, (text) => {
      shareNote.textContent = text;
      shareNote.hidden = false;
      clearTimeout(noteTimer);
      noteTimer = setTimeout(() => { shareNote.hidden = true; }, 6000);
    });
  }

  // ---- events

  function dispatch(event) {
    whenRunning(() => {
      event();
      afterEvent(true);
    });
  }

  // Before the core runs (a tenth of a second or so after the first frame), what the
  // user does waits for it, in order.
  function whenRunning(action) {
    if (core) action(); else waiting.push(action);
  }

  function afterEvent(byUser) {
    if (byUser || core._tarnivel_controls_changed()) mirror(); else if (overlays.labels) overlays.update();
    showErrors();
  }

  // The labels and the explanation on or off, the toolbar's switches pressed or not; a
  // choice of the user's is remembered.
  function showOverlays(choice, remember = false) {
    if (overlays.choose(choice, remember)) fit();
    toolbarParts.showSwitches(overlays);
  }

  function showErrors() {
    if (errors.length === 0 || dialog.open) return;
    dialogMessage.textContent = errors.shift();
    openDialog();
  }

  // Its OK takes the focus; not by `autofocus`, which a page in another site's frame
  // may not use (Chromium refuses it there, with an error on the console).
  function openDialog() {
    dialog.showModal();
    dialog.querySelector("button").focus();
  }

  dialog.addEventListener("close", () => {
    mirror();
    showErrors();
  });

  // ---- presentation: the core's fit plan in device pixels, centred: a whole scale,
  // crisp, or where that would leave much of the screen empty, drawn at the next whole
  // scale and reduced smoothly (sharp); below one device pixel per pixel the form scaled
  // down to fit, smooth. The toolbar keeps its corner; where it would cover the form, the
  // form sits above it.

  function fit() {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    const mode = phone.mode;
    phone.show("");
    let place = placeIn(viewWidth, viewHeight, ratio);
    const bar = toolbar.getBoundingClientRect();
    const covered = bar.width > 0 && bar.left < place.left + place.width && bar.top < place.top + place.height;
    if (covered) place = placeIn(viewWidth, Math.max(1, bar.top - 8), ratio);
    // Below its own size the form is laid out for a finger (phone.js), the picture as
    // large as the rest allows.
    if (place.scale < 1 - 1e-9) {
      phone.show("under");
      const barTop = toolbar.hidden ? viewHeight : toolbar.getBoundingClientRect().top;
      place = phone.arrange(viewWidth, barTop, (width, height) => placeIn(width, height, ratio, true));
    }
    form.style.transform = "scale(" + place.scale + ")";
    form.style.left = place.left + "px";
    form.style.top = place.top + "px";
    stage.style.width = viewWidth + "px";
    stage.style.height = viewHeight + "px";
    form.dataset.scale = String(place.scale);
    if (place.crisp) delete form.dataset.smooth; else form.dataset.smooth = "";
    sharp.drawAt(place.drawnAt);
    overlays.setScale(place.drawnAt || (place.crisp ? place.scale * ratio : 1));
    // Into the phone's layout or out of it, the captions are sized and placed anew.
    if (phone.mode !== mode) mirror(); else reaches.place();
  }

  // The form's height with the explanation's strip, where it is on show under the form
  // (on a phone it is under the panel); the core's plan counts it.
  const formHeight = () => H + (phone.mode ? 0 : overlays.stripHeight());

  // The core's fit plan for a room of device pixels, {scale, width, height}, or before it
  // runs the one it recorded (fit.js).
  function fitPlan(deviceWidth, deviceHeight) {
    if (core) {
      core._tarnivel_show_explanation_strip(formHeight() > H ? 1 : 0);
      const [scale, width, height] = new Int32Array(core.HEAPU8.buffer, core._tarnivel_fit_plan(deviceWidth, deviceHeight, 0, 0), 3);
      return { scale, width, height };
    }
    return tarnivelRecordedPlan(startForm.fitPlans, deviceWidth, deviceHeight, W, H);
  }

  // The form's scale (CSS pixels per form pixel) and place in a room of CSS pixels at
  // the top left of the viewport. With `largest`, as large as fits: the core's plan where
  // it fills the room (the sharp one, or a whole scale that does), else scaled smoothly.
  function placeIn(roomWidth, roomHeight, ratio, largest = false) {
    const H = formHeight();
    const deviceWidth = Math.floor(roomWidth * ratio + 1e-6);
    const deviceHeight = Math.floor(roomHeight * ratio + 1e-6);
    const plan = fitPlan(deviceWidth, deviceHeight);
    const fills = plan.width + 1 >= Math.floor(W * Math.min(deviceWidth / W, deviceHeight / H));
    if (plan.scale >= 1 && (!largest || fills)) {
      const scale = plan.width / W / ratio;
      const reduced = plan.width !== W * plan.scale;
      return { scale, crisp: true, drawnAt: reduced ? plan.scale : 0, width: W * scale, height: H * scale,
               left: tarnivelCentred(deviceWidth, plan.width, ratio), top: tarnivelCentred(deviceHeight, plan.height, ratio) };
    }
    const scale = Math.min(roomWidth / W, roomHeight / H);
    return { scale, crisp: false, drawnAt: 0, width: W * scale, height: H * scale,
             left: Math.max(0, Math.floor((roomWidth - W * scale) / 2)), top: Math.max(0, Math.floor((roomHeight - H * scale) / 2)) };
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // ---- the language

  // The page's own texts, <html lang>, and, once the core runs, every word it gives.
  function showLanguage(code) {
    language = code;
    document.documentElement.lang = code;
    heading.textContent = startForm.languages[code].texts.heading;
    toolbarParts.showLanguage(code);
    if (core) withText(code, (pointer, length) => core._tarnivel_set_language(pointer, length));
    toolbarParts.name(paceNow());
    showPace(false);
  }

  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", () => {
    toolbarParts.showFullScreen(Boolean(document.fullscreenElement));
    fit();
  });
  document.addEventListener("keydown", onKey);

  // ---- automation

  function needCore() {
    if (!core) throw new Error("Tarnivel is not ready yet: await window.tarnivel.ready");
    return core;
  }

  function withText(text, call) {
    const m = needCore();
    const size = m.lengthBytesUTF8(text) + 1;
    const pointer = m._malloc(size);
    try {
      m.stringToUTF8(text, pointer, size);
      return call(pointer, size - 1);
    } finally {
      m._free(pointer);
    }
  }

  let ready;
  const tarnivel = {
    ready: new Promise((resolve) => { ready = resolve; }),
    // Runs a driver script on a fresh model with a virtual clock, as tarnivel-script does.
    runScript(text) {
      const status = withText(String(text), (pointer, length) => core._tarnivel_run_script(pointer, length));
      return {
        out: core.UTF8ToString(core._tarnivel_script_out(), core._tarnivel_script_out_length()),
        err: core.UTF8ToString(core._tarnivel_script_err(), core._tarnivel_script_err_length()),
        status,
      };
    },
    // How the form is shown in a room of device pixels: {scale, width, height}, the
    // core's answer, or before it runs the page's from what the core recorded.
    fitPlan: (width, height) => fitPlan(width, height),
    // The labels of the state on show as the core places them at a whole `scale`: texts
    // with their boxes, the legend's sprites, the bracket (device pixels at that scale).
    labels(scale = 1) {
      return JSON.parse(needCore().UTF8ToString(core._tarnivel_labels(scale)));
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

  // A start that failed: the message in the dialog, and the form, which cannot work
  // without the core, no longer takes input.
  function fail(message) {
    if (!core) {
      form.inert = true;
      if (toolbarParts) toolbarParts.hideTeacher();
    }
    dialogMessage.textContent = message;
    if (!dialog.open) openDialog();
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
        reportError: (message) => errors.push(message),
      }).then(resolve, reject);
    }))).then((module) => {
      performance.mark("tarnivel-instantiated");
      module._tarnivel_start();
      core = module;
      performance.mark("tarnivel-started");
      overlays.start(core);
      showLanguage(language);
      fit();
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
  const atStart = startForm.languages[language];
  size(atStart.controls);
  build(atStart.controls);
  reaches.build(controls);
  buildToolbar();
  phone.carry(toolbarParts.switches(), document.getElementById("explanation"));
  toolbarParts.showFullScreen(false);
  toolbar.hidden = false;
  showLanguage(language);
  fit();
  tarnivelDrawStartPicture(context, startForm.picture);
  sharp.enlarge(0, 0, W, H);
  performance.mark("tarnivel-shown");
  // Once that frame is out (at once in a hidden tab, which draws no frame): the keyboard
  // focus on the slider on show, as in the window; the switches the page's storage
  // remembers and the lesson its link asks for; then the core is unpacked and compiled,
  // once the page is read to its end (the core's script comes after this one). Each
  // would cost the first frame without showing in it (the focus a layout of the page, the
  // storage a call to the browser); a remembered switch is shown pressed a frame later.
  let afterFirstFrameDone = false;
  const afterFirstFrame = () => {
    if (afterFirstFrameDone) return;
    afterFirstFrameDone = true;
    if (document.activeElement === document.body) focusShownSlider();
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
